// The guide without a mouse, on the real windows: the menu's buttons walked with Tab and the
// arrows, pressed with Enter or Space and ringed where the focus is; the splash skipped; pages
// and the about window closed with Escape or Ctrl+W.
#include "assets.h"
#include "contrast.h"
#include "guidetest.h"
#include "keyboard.h"
#include "utf8.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

namespace vostrel::test {
namespace {

using namespace vostrel::forms;

// The menu's buttons as they read, with the control under each.
const std::pair<const char *, const ControlSpec *> kReadingOrder[] = {
    {"Features", &menu::features},   {"Clothing", &menu::clothing},
    {"Eating", &menu::eating},       {"Gangs", &menu::gangs},
    {"Locations", &menu::locations}, {"Zavev", &menu::zavev},
    {"Exit", &menu::exit},           {"Cheats", &menu::cheats},
    {"Weapons", &menu::weapons},     {"Walkthrough-Guide", &menu::walkthrough},
    {"Vehicles", &menu::vehicles},   {"Overview", &menu::overview},
};

// Finds the word in kReadingOrder and returns the window's widget for that control; a word not in
// the list throws, so a misspelt entry in a test table fails at once instead of handing back a
// null widget.
QWidget *button(Form *window, const char *word)
{
    for (const auto &[name, control] : kReadingOrder) {
        if (qstrcmp(name, word) == 0)
            return window->widgetOf(*control);
    }
    throw std::runtime_error(std::string("no menu button ") + word);
}

// Maps the focused widget back to its control and that control back to its word; "(none)" stands
// for any focus that is none of the menu's twelve buttons, including no focus at all.
QString focusedWord(Form *window)
{
    const ControlSpec *focused = window->controlOf(window->focusWidget());
    for (const auto &[name, control] : kReadingOrder) {
        if (focused == control)
            return QString::fromLatin1(name);
    }
    return QStringLiteral("(none)");
}

// Sends the key to the widget's QWindow rather than to a widget, so it goes through the window's
// own focus and shortcut handling as real typing does; k is an int so that brace lists of Qt::Key
// values can loop through it.
void key(QWidget *window, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->windowHandle(), Qt::Key(k), modifiers);
}

// The menu as it first shows: exactly its picture.
QImage menuArt()
{
    // Cut to 640 x 466 so it has the size of the grabbed menu, which the equality checks need;
    // converted to RGB32, as grabbed() is, so the two compare pixel for pixel.
    return loadPicture("vostrel/MenuArt.gif").copy(0, 0, 640, 466).convertToFormat(QImage::Format_RGB32);
}

QImage grabbed(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(Guide, TheMenuOpensWithNoFocusThenTabWalksTheButtonsInReadingOrder)
{
    Form *menu = show(Vostrel);
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
    EXPECT_EQ(focusedWord(menu), "(none)");
    // Before any key the grab must equal the bare picture: a ring drawn on first show would change
    // pixels here.
    EXPECT_EQ(grabbed(menu), menuArt()) << "no ring before a key asks for one";

    QStringList walked;
    // Thirteen presses for twelve buttons: the thirteenth must wrap from Overview back to
    // Features.
    for (int i = 0; i < 13; ++i) {
        key(menu, Qt::Key_Tab);
        walked << focusedWord(menu);
    }
    QStringList expected;
    for (const auto &entry : kReadingOrder)
        expected << QString::fromLatin1(entry.first);
    EXPECT_EQ(walked, expected + QStringList{"Features"}) << "and round again";

    QStringList back;
    // Twelve Shift+Tab presses from Features run the list backwards, Overview first, and end on
    // Features again, which the check after the loop confirms.
    for (int i = 0; i < 12; ++i) {
        key(menu, Qt::Key_Backtab, Qt::ShiftModifier);
        back << focusedWord(menu);
    }
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(back, expected);
    EXPECT_EQ(QApplication::focusWidget(), button(menu, "Features"));
    // Walking must open nothing: only the menu itself may be loaded afterwards.
    for (const FormSpec *form : forms::table())
        EXPECT_EQ(loaded(*form), form == &Vostrel) << "walking presses nothing: " << form->name;
}

TEST_F(Guide, TheFirstArrowFocusesFeaturesThenArrowsMoveToTheNearestLevelButton)
{
    // A window other than the menu stays open, so closing the menu between rounds does not end the
    // program.
    show(Cheats); // keeps the program running while the menu is closed and opened afresh
    // Each arrow is the first key of a freshly shown menu, so every arrow is checked as the one
    // that brings focus to Features.
    for (int arrow : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        Form *menu = show(Vostrel);
        key(menu, arrow);
        EXPECT_EQ(focusedWord(menu), "Features") << "first key " << arrow;
        menu->close();
    }

    // From a button, an arrow moves to the nearest button that way; where none lies that way,
    // focus stays, as with Features Up or Left. Example: Features with Right goes to Cheats.
    const struct {
        const char *from;
        int arrow;
        const char *to;
    } moves[] = {
        {"Features", Qt::Key_Right, "Cheats"}, {"Features", Qt::Key_Down, "Clothing"},
        {"Features", Qt::Key_Up, "Features"},  {"Features", Qt::Key_Left, "Features"},
        {"Weapons", Qt::Key_Left, "Clothing"}, {"Eating", Qt::Key_Right, "Walkthrough-Guide"},
        {"Gangs", Qt::Key_Right, "Zavev"},     {"Zavev", Qt::Key_Right, "Vehicles"},
        {"Zavev", Qt::Key_Left, "Gangs"},      {"Zavev", Qt::Key_Down, "Exit"},
        {"Zavev", Qt::Key_Up, "Zavev"},        {"Exit", Qt::Key_Up, "Zavev"},
        {"Exit", Qt::Key_Left, "Locations"},   {"Exit", Qt::Key_Right, "Overview"},
        {"Locations", Qt::Key_Right, "Exit"},  {"Locations", Qt::Key_Up, "Gangs"},
        {"Overview", Qt::Key_Up, "Vehicles"},  {"Overview", Qt::Key_Down, "Overview"},
        {"Cheats", Qt::Key_Down, "Weapons"},   {"Walkthrough-Guide", Qt::Key_Left, "Eating"},
    };
    Form *menu = show(Vostrel);
    for (const auto &move : moves) {
        // Focus is set directly before each move, so each row is checked on its own and does not
        // depend on where the last move ended.
        button(menu, move.from)->setFocus(Qt::OtherFocusReason);
        key(menu, move.arrow);
        EXPECT_EQ(focusedWord(menu), move.to) << move.from << " with key " << move.arrow;
    }
}

TEST_F(Guide, EnterAndSpacePressTheFocusedButton)
{
    const struct {
        const char *word;
        int key;
        const FormSpec *opens;
    } presses[] = {
        {"Weapons", Qt::Key_Return, &Weapons},
        {"Cheats", Qt::Key_Space, &Cheats},
        {"Gangs", Qt::Key_Enter, &Gangs},
        {"Walkthrough-Guide", Qt::Key_Return, &Walkthrough},
    };
    Form *menu = show(Vostrel);
    // Return and Space with nothing focused: the following loop checks that neither opened any
    // page.
    key(menu, Qt::Key_Return);
    key(menu, Qt::Key_Space);
    for (const FormSpec *form : forms::table())
        EXPECT_EQ(loaded(*form), form == &Vostrel) << "with no button focused: " << form->name;

    for (const auto &p : presses) {
        // Each press opens a page that takes activation, so the menu is made active again before
        // the next button is focused.
        menu->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
        button(menu, p.word)->setFocus(Qt::OtherFocusReason);
        // handlersRun counts handler calls; exactly one more shows that the key ran the button's
        // handler once and not twice.
        const quint64 before = registry.handlersRun();
        key(menu, p.key);
        ASSERT_TRUE(loaded(*p.opens)) << p.word;
        EXPECT_EQ(registry.handlersRun(), before + 1) << p.word;
        EXPECT_TRUE(QTest::qWaitForWindowActive(registry.window(*p.opens))) << p.word;
    }

    menu->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
    // Exit pressed with Space must end the program, not merely close the menu.
    button(menu, "Exit")->setFocus(Qt::OtherFocusReason);
    key(menu, Qt::Key_Space);
    EXPECT_TRUE(registry.hasEnded());
}

TEST_F(Guide, AMouseClickNeitherFocusesNorRingsAButton)
{
    Form *menu = show(Vostrel);
    // The point lies in the Features area, since the next line requires that page to have opened.
    clickAt(menu, {112, 236});
    ASSERT_TRUE(loaded(Features));
    menu->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
    EXPECT_EQ(focusedWord(menu), "(none)");
    EXPECT_EQ(grabbed(menu), menuArt());
}

// The ring meets the focus appearance of WCAG 2.2: its pixels that contrast at least 3:1 with
// what they cover outnumber a 2 pixel thick line round the button. It reaches at most 3 pixels
// beyond the button's edge: neighbouring buttons lie 7 pixels apart, so the ring never touches
// another button, and the word on its own button is untouched.
TEST_F(Guide, TheFocusRingStandsOutAroundEachButtonAndCoversNoWord)
{
    // Neighbouring buttons lie 7 pixels apart, so a ring reaching 3 pixels out cannot touch the
    // next button.
    constexpr int kReach = 3;
    Form *menu = show(Vostrel);
    const QImage art = menuArt();
    for (const auto &[word, control] : kReadingOrder) {
        SCOPED_TRACE(word);
        QWidget *target = button(menu, word);
        target->setFocus(Qt::TabFocusReason);
        const QImage focused = grabbed(menu);
        const QRect area = target->geometry();
        const QRect reach = area.adjusted(-kReach, -kReach, kReach, kReach);
        // Six pixels in from each edge stands for the button's word; any pixel that changes there
        // counts as covering it.
        const QRect inner = area.adjusted(6, 6, -6, -6);
        std::vector<QRect> others;
        for (const auto &entry : kReadingOrder) {
            if (entry.second != control)
                others.push_back(menu->widgetOf(*entry.second)->geometry());
        }
        int contrasting = 0;
        int strays = 0;
        int overWord = 0;
        int overOthers = 0;
        for (int y = 0; y < art.height(); ++y) {
            for (int x = 0; x < art.width(); ++x) {
                const QRgb before = art.pixel(x, y), after = focused.pixel(x, y);
                if (before == after)
                    continue;
                // Each pixel that changes with the focus is sorted: outside the reach, over the
                // word, or over another button; each of those must stay at zero.
                strays += reach.contains(x, y) ? 0 : 1;
                overWord += inner.contains(x, y) ? 1 : 0;
                overOthers += int(std::count_if(others.begin(), others.end(),
                                                [&](const QRect &other) { return other.contains(x, y); }));
                contrasting += contrast(before, after) >= 3.0 ? 1 : 0;
            }
        }
        // A 2 pixel line round the button has 2 x perimeter pixels, 2 x 2 x (w + h). Example: a
        // 100 x 30 button needs 520 contrasting pixels.
        EXPECT_GE(contrasting, 2 * 2 * (area.width() + area.height()));
        EXPECT_EQ(strays, 0);
        EXPECT_EQ(overWord, 0);
        EXPECT_EQ(overOthers, 0);
    }
    // Focus leaving the window takes the ring with it.
    Form *page = show(Overview);
    ASSERT_TRUE(QTest::qWaitForWindowActive(page));
    EXPECT_EQ(grabbed(menu), art);
}

TEST_F(Guide, EnterSpaceOrEscapeSkipTheSplashAsItsTimerWould)
{
    // A page stays open so that unloading the menu at the end of each round does not end the
    // program.
    show(Cheats); // keeps the program running while the menu is closed between rounds
    for (int k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
        SCOPED_TRACE(k);
        registry.Show(Load);
        // QPointer turns null once the splash is deleted, which the check after settle() relies
        // on.
        QPointer<Form> splash = registry.window(Load);
        ASSERT_NE(splash, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(splash));
        QPointer<QTimer> timer = splash->findChild<QTimer *>(toQString(load::timer.name));
        ASSERT_TRUE(timer && timer->isActive());

        // Neither Tab nor a letter skips the splash: the splash is still loaded and the menu is
        // not.
        key(splash, Qt::Key_Tab); // any other key waits
        key(splash, Qt::Key_A);
        EXPECT_TRUE(loaded(Load));
        EXPECT_FALSE(loaded(Vostrel));

        const quint64 before = registry.handlersRun();
        key(splash, k);
        // A skipping key runs the same handler the timer would, once, and stops the timer so it
        // cannot run it a second time.
        EXPECT_EQ(registry.handlersRun(), before + 1) << "the timer's handler, once";
        EXPECT_FALSE(loaded(Load));
        ASSERT_TRUE(loaded(Vostrel));
        EXPECT_TRUE(registry.window(Vostrel)->isVisible());
        EXPECT_TRUE(!timer || !timer->isActive()) << "the timer never ticks";
        settle();
        EXPECT_TRUE(splash.isNull());
        EXPECT_TRUE(timer.isNull());
        // The menu is unloaded so the next round starts with only the splash and can check again
        // that the menu is not yet loaded.
        registry.Unload(Vostrel);
    }
}

TEST_F(Guide, EscapeAndCtrlWCloseEachPageAndTheAboutWindow)
{
    // Quillon is listed first, then every FixedSingle form except Quillon; the count of 11 catches
    // a form added to or dropped from that border.
    std::vector<const FormSpec *> windows{&Quillon};
    for (const FormSpec *form : forms::table()) {
        if (form->border == Border::FixedSingle && form != &Quillon)
            windows.push_back(form);
    }
    ASSERT_EQ(windows.size(), 11u);
    Form *menu = show(Vostrel);
    for (const FormSpec *form : windows) {
        // Each window is shown afresh for each of the two keys, since the first key closes it.
        for (const auto &[k, modifiers] :
             {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_W, Qt::ControlModifier}}) {
            SCOPED_TRACE(std::string(form->name) + (k == Qt::Key_W ? " Ctrl+W" : " Escape"));
            Form *window = show(*form);
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            key(window, k, modifiers);
            EXPECT_FALSE(loaded(*form));
            EXPECT_TRUE(loaded(Vostrel));
            EXPECT_TRUE(menu->isVisible());
        }
    }
    // Closing pages leaves the menu open, so the program must still be running.
    EXPECT_FALSE(registry.hasEnded());
}

// The search's find bar claims Escape while it is open (accepting the ShortcutOverride): then
// Escape is the bar's, and only the next one closes the page.
TEST_F(Guide, AFieldThatClaimsEscapeKeepsItsPageOpen)
{
    show(Vostrel);
    Form *page = show(Cheats);
    auto *field = new QLineEdit(page);
    field->setGeometry(300, 300, 200, 24);
    field->show();
    // While the field is visible it accepts the ShortcutOverride, so Escape reaches it as a
    // KeyPress instead of acting as the page's close key; the KeyPress hides the field, and once
    // hidden it no longer claims Escape.
    struct ClaimsEscape final : QObject {
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *edit = qobject_cast<QLineEdit *>(watched);
            // The filter is installed only on the field; any other object's events pass through
            // untouched.
            if (!edit)
                return false; // going
            if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
                && edit->isVisible()) {
                event->accept();
                return true;
            }
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
                edit->hide();
                return true;
            }
            return false;
        }
    } claims;
    field->installEventFilter(&claims);
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);

    // The first Escape only hides the field and leaves the page loaded; the second, with the field
    // hidden, closes the page.
    key(page, Qt::Key_Escape);
    EXPECT_TRUE(loaded(Cheats));
    EXPECT_FALSE(field->isVisible()) << "the field had the key";
    key(page, Qt::Key_Escape);
    EXPECT_FALSE(loaded(Cheats));
}

TEST_F(Guide, TabOnAPageGoesOnlyFromPanelToPanel)
{
    for (const FormSpec *form : {&Weapons, &Cheats}) {
        SCOPED_TRACE(form->name);
        Form *page = show(*form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(page));
        std::vector<const ControlSpec *> visited;
        // Four presses show the cycle: on Weapons focus alternates between right and left text, on
        // Cheats it stays on its one text.
        for (int i = 0; i < 4; ++i) {
            key(page, Qt::Key_Tab);
            visited.push_back(page->controlOf(QApplication::focusWidget()));
        }
        using Visits = std::vector<const ControlSpec *>;
        const Visits panels = form == &Weapons
            ? Visits{&weapons::rightText, &weapons::leftText, &weapons::rightText, &weapons::leftText}
            : Visits(4, &cheats::text);
        EXPECT_EQ(visited, panels);
    }
}

// A layout whose keyboard walk lists something that is no click area of the form is a fault of
// the program: showing the form reports it and ends the program, as a missing picture does.
TEST(KeyboardButtons, AButtonThatIsNoImageOrLabelOfTheFormIsReportedWhenTheFormIsShown)
{
    static constexpr ControlSpec area{.name = "Area", .kind = ControlKind::Image, .rect = {0, 0, 20, 20}};
    static constexpr ControlSpec tick{.name = "Tick", .kind = ControlKind::Timer, .interval = 1000};
    static constexpr ControlSpec elsewhere{.name = "Elsewhere", .kind = ControlKind::Image, .rect = {0, 0, 5, 5}};
    // The form's controls are Area and Tick; each walk below is wrong in one way: missing names a
    // control that is not on the form, and timer lists the Timer control, which is no image or
    // label.
    static constexpr const ControlSpec *controls[] = {&area, &tick};
    static constexpr const ControlSpec *missing[] = {&area, &elsewhere};
    static constexpr const ControlSpec *timer[] = {&tick, &area};
    for (const auto &[walk, culprit] :
         {std::pair{std::span(missing), "Elsewhere"}, std::pair{std::span(timer), "Tick"}}) {
        SCOPED_TRACE(culprit);
        const FormSpec form{
            .name = "Walked", .clientWidth = 20, .clientHeight = 20, .controls = controls, .keyboardButtons = walk};
        const FormSpec *table[] = {&form};
        FormRegistry registry(table);
        keyboard::install(registry);
        // Answers the error message box, so showing the faulty form does not wait on a dialog; its
        // text must name both the form and the culprit.
        MessageBoxAnswerer answerer;
        registry.Show(form);
        ASSERT_TRUE(answerer.answered());
        EXPECT_TRUE(answerer.text().contains("Walked")) << answerer.text().toStdString();
        EXPECT_TRUE(answerer.text().contains(culprit)) << answerer.text().toStdString();
        EXPECT_TRUE(registry.hasEnded());
        // After the report the program has ended and the faulty form was never left as a window.
        EXPECT_EQ(registry.window(form), nullptr);
    }
}

} // namespace
} // namespace vostrel::test
