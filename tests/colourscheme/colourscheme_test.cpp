// The guide in the desktop's colour scheme, as a reader sees it: a stand-in settings portal on a
// private session bus says what the desktop prefers, and the guide's own windows are grabbed and
// measured. What shows text (the text panels, the find bar, the find window, the about window's
// own page) turns dark and back while it is open; pictures, form backgrounds and the menu's focus
// ring stay exactly as they are; text reads at 4.5:1 or more in both schemes.
#include "aboutpage.h"
#include "contrast.h"
#include "controls.h"
#include "darkcolours.h"
#include "desktopbus.h"
#include "find.h"
#include "findbar.h"
#include "findwindow.h"
#include "guidetest.h"
#include "identity.h"
#include "utf8.h"
#include "webbrowser.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleHints>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

namespace vostrel::test {
namespace {

using namespace vostrel::forms;

[[maybe_unused]] const auto *const kBus = ::testing::AddGlobalTestEnvironment(new PrivateSessionBus);

QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The ground of some pixels: their most common colour.
QRgb groundOf(const std::vector<QRgb> &pixels)
{
    std::map<QRgb, int> counts;
    for (QRgb pixel : pixels)
        ++counts[pixel];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto &a, const auto &b) { return a.second < b.second; });
    return most == counts.end() ? 0 : most->first;
}

std::vector<QRgb> pixelsOf(const QImage &image)
{
    std::vector<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(image.pixel(x, y) | 0xff000000);
    }
    return pixels;
}

QRgb groundOf(QWidget *widget)
{
    return groundOf(pixelsOf(grabbed(widget)));
}

// What differs from a ground: the ink of letters (or of a glyph) drawn on it, with its smoothed
// edges. The cores are the tenth of the ink that contrasts most with the ground; their contrast is
// the ink's. Too few pixels of ink are no letters at all.
struct Ink {
    std::size_t pixels = 0;
    double contrast = 1;
};

Ink inkOn(const std::vector<QRgb> &pixels, QRgb ground)
{
    std::vector<double> ratios;
    for (QRgb pixel : pixels) {
        const double ratio = contrast(pixel, ground);
        if (ratio >= 1.1)
            ratios.push_back(ratio);
    }
    Ink ink{ratios.size(), 1};
    if (ratios.empty())
        return ink;
    const auto core = ratios.begin() + long(ratios.size() / 10);
    std::nth_element(ratios.begin(), core, ratios.end(), std::greater<>());
    ink.contrast = *core;
    return ink;
}

// A few letters of a 12-pixel font, smoothed, ink some dozens of pixels; a caret alone, 14.
constexpr std::size_t kFewestLetterPixels = 30;

// How the text of a widget reads: its letters against its ground, inside `inset` pixels of frame.
// Measured with the focus elsewhere, the find bars closed and nothing selected or marked, so that
// only letters differ from the ground: a caret, a focus frame, a mark or a chosen row would
// otherwise pass for text.
double textContrast(QWidget *widget, int inset = 0)
{
    settle(); // laid out for what it says now
    const QImage image = grabbed(widget);
    const std::vector<QRgb> pixels = pixelsOf(image.copy(image.rect().adjusted(inset, inset, -inset, -inset)));
    const Ink ink = inkOn(pixels, groundOf(pixels));
    return ink.pixels >= kFewestLetterPixels ? ink.contrast : 1;
}

// A line edit's frame, which the letters are measured inside.
constexpr int kFieldFrame = 3;

// The pixels in which two grabs of the same widget differ, as they were and as they are.
struct Change {
    std::vector<QRgb> before;
    std::vector<QRgb> after;
};

Change changeBetween(const QImage &before, const QImage &after)
{
    Change change;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y) {
        for (int x = 0; x < std::min(before.width(), after.width()); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                change.before.push_back(before.pixel(x, y));
                change.after.push_back(after.pixel(x, y));
            }
        }
    }
    return change;
}

// How many changed pixels contrast at least 3:1 with what they were.
int standingOut(const Change &change)
{
    int count = 0;
    for (std::size_t i = 0; i < change.before.size(); ++i)
        count += contrast(change.before[i], change.after[i]) >= 3.0 ? 1 : 0;
    return count;
}

bool isDarkGround(QWidget *widget)
{
    return QColor(groundOf(widget)).lightness() < 80;
}

// A dark theme of the application's own, as a dark Qt or GTK theme gives one.
QPalette darkTheme()
{
    QPalette palette;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, QColor(53, 53, 53));
    palette.setColor(QPalette::Base, QColor(25, 25, 25));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, QColor(240, 240, 240));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, QColor(0, 0, 0));
    return palette;
}

TextPanel *panelOf(Form *form, std::size_t index = 0)
{
    std::vector<TextPanel *> panels;
    for (const ControlSpec *control : form->spec().controls) {
        if (control->kind == ControlKind::TextBox)
            panels.push_back(&form->control<TextPanel>(*control));
    }
    return index < panels.size() ? panels[index] : nullptr;
}

QLineEdit *fieldOf(QWidget *findWidget)
{
    return findWidget->findChild<QLineEdit *>(QStringLiteral("FindField"));
}

QLabel *statusOf(QWidget *findWidget)
{
    return findWidget->findChild<QLabel *>(QStringLiteral("FindStatus"));
}

// How a scroll bar looks: its groove and how its handle stands out from it.
struct ScrollBarLook {
    QRgb groove = 0;
    double handleContrast = 1; // of the handle's edge and face with the groove
};

ScrollBarLook lookOf(QScrollBar *bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    option.subControls = QStyle::SC_All;
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QImage image = grabbed(bar);
    ScrollBarLook look;
    look.groove = groundOf(pixelsOf(image));
    look.handleContrast = inkOn(pixelsOf(image.copy(handle)), look.groove).contrast;
    return look;
}

// The find bar's own ground, dark in the dark scheme, and its buttons: the arrows stand out from
// it at 3:1 or more, as a control's marks must, and the close button's cross, a letter, at 4.5:1.
void findBarGroundAndButtons(FindBar *bar, bool dark, std::vector<std::pair<std::string, double>> &readings)
{
    const QImage image = grabbed(bar);
    const QRgb ground = image.pixel(image.width() / 2, 1);
    if (dark) {
        EXPECT_LT(QColor(ground).lightness(), 80) << "the find bar's ground";
    }
    for (QToolButton *button : bar->findChildren<QToolButton *>()) {
        const std::string what = "find bar button " + button->accessibleName().toStdString();
        const std::vector<QRgb> pixels = pixelsOf(grabbed(button));
        const Ink ink = inkOn(pixels, groundOf(pixels));
        readings.emplace_back(what, ink.contrast);
        EXPECT_GE(ink.pixels, 10u) << what << ": nothing drawn";
        EXPECT_GE(ink.contrast, button->arrowType() == Qt::NoArrow ? 4.5 : 3.0) << what;
    }
}

// The guide with every feature, its carets steady for the grabs; the application palette is
// as it was after each test.
class Scheme : public Guide
{
protected:
    Scheme() { QGuiApplication::styleHints()->setCursorFlashTime(0); } // the caret stays, for grabs
    ~Scheme() override { QApplication::setPalette(m_applicationPalette); }

    // The find bar of a panel, open with words typed into it.
    static FindBar *openFindBar(TextPanel *panel, const QString &words)
    {
        FindBar &bar = FindBar::on(panel);
        bar.open();
        QTest::keyClicks(fieldOf(&bar), words);
        return &bar;
    }

    // The menu's find window, open with words in its field, the words not selected.
    static FindWindow *openFindWindow(Form *menu, const QString &words)
    {
        FindWindow &window = find::showFindWindow(*menu, words);
        fieldOf(&window)->deselect();
        return &window;
    }

    // What shows text in a page and its open find bars, and in the find window: each widget by
    // name, with the role of its ground.
    struct Shown {
        std::string name;
        QWidget *widget;
        QPalette::ColorRole ground;
    };
    static std::vector<Shown> textShowing(Form *page, FindWindow *find)
    {
        std::vector<Shown> shown;
        for (std::size_t i = 0; TextPanel *panel = panelOf(page, i); ++i) {
            const std::string name = std::string(page->spec().name) + " panel " + std::to_string(i);
            shown.push_back({name, panel->viewport(), QPalette::Base});
            if (FindBar *bar = FindBar::of(panel)) {
                shown.push_back({name + " find field", fieldOf(bar), QPalette::Base});
                shown.push_back({name + " find status", statusOf(bar), QPalette::Window});
            }
        }
        if (find) {
            shown.push_back({"find window field", fieldOf(find), QPalette::Base});
            shown.push_back({"find window list", find->findChild<QListView *>()->viewport(), QPalette::Base});
            shown.push_back({"find window status", statusOf(find), QPalette::Window});
        }
        return shown;
    }

    // How the text of each reads, measured as textContrast() asks. First the fields, the statuses
    // and the find window's list: each field with the focus elsewhere and nothing selected in it,
    // the list on a row that is not the chosen one. Then, with the find bars closed (their marks
    // go with them) and nothing selected in the panels, the panels' own letters.
    static std::vector<std::pair<std::string, double>> textContrasts(const std::vector<Shown> &shown)
    {
        std::vector<std::pair<std::string, double>> measured;
        std::vector<const Shown *> panels;
        for (const Shown &each : shown) {
            if (dynamic_cast<TextPanel *>(each.widget->parentWidget())) {
                panels.push_back(&each);
                continue;
            }
            if (auto *field = qobject_cast<QLineEdit *>(each.widget)) {
                field->clearFocus();
                field->deselect();
                measured.emplace_back(each.name, textContrast(field, kFieldFrame));
            } else if (auto *list = qobject_cast<QListView *>(each.widget->parentWidget())) {
                const QImage rows = grabbed(list->viewport());
                const QRect plain = list->visualRect(list->model()->index(list->currentIndex().row() == 0 ? 1 : 0, 0));
                const Ink ink = inkOn(pixelsOf(rows.copy(plain)), groundOf(pixelsOf(rows)));
                measured.emplace_back(each.name, ink.pixels >= kFewestLetterPixels ? ink.contrast : 1);
            } else {
                measured.emplace_back(each.name, textContrast(each.widget));
            }
        }
        for (const Shown *each : panels) {
            auto *panel = static_cast<TextPanel *>(each->widget->parentWidget());
            if (FindBar *bar = FindBar::of(panel))
                bar->dismiss();
            panel->clearFocus();
            selectInPanel(panel, 0, 0);
            measured.emplace_back(each->name, textContrast(each->widget));
        }
        return measured;
    }

private:
    const QPalette m_applicationPalette = QApplication::palette();
};

// What the guide's text shows in, by what the desktop says and the application's palette.
enum class Colours {
    System,     // the application's own, light
    GuidesDark, // the guide's dark colours
    ThemesDark, // the dark theme's own
};

struct Case {
    const char *name;
    int portalVersion; // 0: no portal on the bus
    const char *scheme;
    bool darkTheme;
    Colours expected;
};

const Case kCases[] = {
    {"PrefersDark", 2, "1", false, Colours::GuidesDark},
    {"PrefersDarkReadBeforeVersion2", 1, "1", false, Colours::GuidesDark},
    {"PrefersLight", 2, "2", false, Colours::System},
    {"NoPreference", 2, "0", false, Colours::System},
    {"NoSuchSetting", 2, "unset", false, Colours::System},
    {"NoPortal", 0, "", false, Colours::System},
    // The application palette speaks where the desktop does not; a dark theme stays its own.
    {"NoPortalDarkTheme", 0, "", true, Colours::ThemesDark},
    {"NoPreferenceDarkTheme", 2, "0", true, Colours::ThemesDark},
    {"PrefersDarkOnADarkTheme", 2, "1", true, Colours::ThemesDark},
    {"PrefersLightOnADarkTheme", 2, "2", true, Colours::ThemesDark},
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

class WhatTheDesktopSays : public Scheme, public ::testing::WithParamInterface<Case>
{
};

// Every window with text is built in the scheme's colours, before it is first shown.
TEST_P(WhatTheDesktopSays, DecidesTheColoursOfEveryWindowWithText)
{
    const Case &c = GetParam();
    if (c.darkTheme)
        QApplication::setPalette(darkTheme());
    std::unique_ptr<FakePortal> portal;
    if (c.portalVersion > 0)
        portal = std::make_unique<FakePortal>(c.portalVersion, QString::fromLatin1(c.scheme));

    Form *menu = show(Vostrel);
    Form *page = show(Weapons);
    openFindBar(panelOf(page, 1), QStringLiteral("the"));
    FindWindow *find = openFindWindow(menu, QStringLiteral("Alvarenza"));
    const QPalette application = QApplication::palette();
    const std::vector<Shown> shown = textShowing(page, find);
    for (const auto &[name, widget, groundRole] : shown) {
        SCOPED_TRACE(name);
        const QColor ground = groundOf(widget);
        switch (c.expected) {
        case Colours::System:
        case Colours::ThemesDark:
            EXPECT_EQ(ground, application.color(groundRole)) << ground.name().toStdString();
            break;
        case Colours::GuidesDark:
            EXPECT_EQ(ground, colourscheme::darkColours().color(groundRole)) << ground.name().toStdString();
            EXPECT_LT(ground.lightness(), 80);
            break;
        }
    }
    for (const auto &[name, measured] : textContrasts(shown))
        EXPECT_GE(measured, 4.5) << name;
}

INSTANTIATE_TEST_SUITE_P(Cases, WhatTheDesktopSays, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Scheme, EveryOpenPanelFindBarAndFindWindowTurnsDarkAndBackOnLight)
{
    FakePortal portal(2, QStringLiteral("2"));
    Form *menu = show(Vostrel);
    Form *weapons = show(Weapons);
    Form *cheats = show(Cheats);
    openFindBar(panelOf(cheats), QStringLiteral("the"));
    openFindBar(panelOf(weapons, 0), QStringLiteral("knife"));
    FindWindow *find = openFindWindow(menu, QStringLiteral("Alvarenza"));
    auto widgets = textShowing(weapons, nullptr);
    for (const auto &entry : textShowing(cheats, find))
        widgets.push_back(entry);
    ASSERT_EQ(widgets.size(), 10u);
    settle(); // the find bars laid out for what they say
    std::vector<QImage> light;
    for (const Shown &shown : widgets)
        light.push_back(grabbed(shown.widget));

    const auto allDark = [&] {
        return std::all_of(widgets.begin(), widgets.end(),
                           [](const Shown &shown) { return isDarkGround(shown.widget); });
    };
    const auto allAsBefore = [&] {
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            if (grabbed(widgets[i].widget) != light[i])
                return false;
        }
        return true;
    };
    EXPECT_FALSE(allDark());

    portal.set(QStringLiteral("1"));
    EXPECT_TRUE(waitFor(allDark, 10000));
    for (const auto &[name, widget, ground] : widgets)
        EXPECT_TRUE(isDarkGround(widget)) << name;

    portal.set(QStringLiteral("2"));
    EXPECT_TRUE(waitFor(allAsBefore, 10000)) << "light again, exactly as before";
    for (std::size_t i = 0; i < widgets.size(); ++i)
        EXPECT_EQ(grabbed(widgets[i].widget), light[i]) << widgets[i].name;

    // Dark again, then "no preference": the application's own colours, exactly as before.
    portal.set(QStringLiteral("1"));
    ASSERT_TRUE(waitFor(allDark, 10000));
    portal.set(QStringLiteral("0"));
    EXPECT_TRUE(waitFor(allAsBefore, 10000)) << "no preference is the application's colours";

    // A window opened after the switch opens in the scheme of the moment; every text reads.
    portal.set(QStringLiteral("1"));
    ASSERT_TRUE(waitFor(allDark, 10000));
    Form *later = show(Gangs);
    EXPECT_TRUE(isDarkGround(panelOf(later)->viewport()));
    for (const auto &[name, measured] : textContrasts(widgets))
        EXPECT_GE(measured, 4.5) << name;
}

// A portal slow to answer (one that is still starting) holds a window back for a moment only: the
// page opens in the application's colours, and turns dark when the answer comes. The portal
// answers nothing until the page is open, however long opening it takes.
TEST_F(Scheme, APortalSlowToAnswerHoldsNoWindowBackAndCountsWhenItAnswers)
{
    FakePortal portal(2, QStringLiteral("1"), true);
    show(Vostrel);
    Form *page = show(Cheats);
    EXPECT_FALSE(isDarkGround(panelOf(page)->viewport()));
    portal.answer();
    EXPECT_TRUE(waitFor([&] { return isDarkGround(panelOf(page)->viewport()); }, 10000));
}

// A portal that goes away (the desktop's session restarting it) changes nothing: the guide keeps
// the colours it has, and follows the portal that comes in its place.
TEST_F(Scheme, APortalThatGoesAwayLeavesTheColoursAndTheNextOneIsFollowed)
{
    auto portal = std::make_unique<FakePortal>(2, QStringLiteral("1"));
    show(Vostrel);
    QWidget *panel = panelOf(show(Cheats))->viewport();
    ASSERT_TRUE(waitFor([&] { return isDarkGround(panel); }, 10000));
    const QImage dark = grabbed(panel);

    portal.reset();
    settle();
    QTest::qWait(500);
    EXPECT_EQ(grabbed(panel), dark) << "the portal's going changed the colours";
    Form *later = show(Gangs);
    EXPECT_TRUE(isDarkGround(panelOf(later)->viewport())) << "a window opened without a portal";

    portal = std::make_unique<FakePortal>(2, QStringLiteral("1"));
    portal->set(QStringLiteral("2"));
    EXPECT_TRUE(waitFor([&] { return !isDarkGround(panel); }, 10000)) << "the new portal was not followed";
}

// A theme whose palette changes while the guide runs: a dark theme's colours are its own, whatever
// the desktop prefers; back on a light theme, the desktop's preference for dark counts again.
TEST_F(Scheme, AThemeChangedWhileTheGuideRunsDecidesAgain)
{
    FakePortal portal(2, QStringLiteral("1"));
    show(Vostrel);
    QWidget *panel = panelOf(show(Cheats))->viewport();
    const QPalette light = QApplication::palette();
    ASSERT_TRUE(waitFor([&] { return isDarkGround(panel); }, 10000));
    EXPECT_EQ(QColor(groundOf(panel)), colourscheme::darkColours().color(QPalette::Base));

    QApplication::setPalette(darkTheme());
    EXPECT_TRUE(waitFor([&] { return QColor(groundOf(panel)) == darkTheme().color(QPalette::Base); }, 10000))
        << "the dark theme's own ground: " << QColor(groundOf(panel)).name().toStdString();

    QApplication::setPalette(light);
    EXPECT_TRUE(
        waitFor([&] { return QColor(groundOf(panel)) == colourscheme::darkColours().color(QPalette::Base); }, 10000))
        << "the guide's dark again: " << QColor(groundOf(panel)).name().toStdString();

    portal.set(QStringLiteral("2"));
    EXPECT_TRUE(waitFor([&] { return QColor(groundOf(panel)) == light.color(QPalette::Base); }, 10000));
}

// Text, selections and focus, measured on the grabbed pixels in both schemes. Text reads at 4.5:1
// or more in both. The dark colours are the guide's: there the selection and the focus marks
// stand out at 3:1 or more, and selected text reads at 4.5:1 on its selection. The light colours
// are the system's own and are reported as they are.
TEST_F(Scheme, TextSelectionsAndFocusReadInBothSchemes)
{
    FakePortal portal(2, QStringLiteral("2"));
    Form *menu = show(Vostrel);
    Form *page = show(Weapons);
    FindWindow *find = openFindWindow(menu, QStringLiteral("Alvarenza"));
    TextPanel *panel = panelOf(page);
    TextPanel *other = panelOf(page, 1);
    double lightHandleContrast = 21;

    for (const char *scheme : {"2", "1"}) {
        const bool dark = qstrcmp(scheme, "1") == 0;
        SCOPED_TRACE(dark ? "dark" : "light");
        portal.set(QString::fromLatin1(scheme));
        ASSERT_TRUE(waitFor([&] { return isDarkGround(panel->viewport()) == dark; }, 10000));
        std::vector<std::pair<std::string, double>> readings;
        const auto text = [&](const std::string &what, double measured) {
            readings.emplace_back(what, measured);
            EXPECT_GE(measured, 4.5) << what;
        };
        const auto mark = [&](const std::string &what, double measured, double wanted) {
            readings.emplace_back(what, measured);
            if (dark) {
                EXPECT_GE(measured, wanted) << what;
            }
        };

        // The panel: its text; its caret, the mark of its focus; a selection.
        page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page));
        other->setFocus();
        selectInPanel(panel, 0, 0);
        const QImage unfocused = grabbed(panel->viewport());
        text("panel text", textContrast(panel->viewport()));
        panel->setFocus();
        const Change caret = changeBetween(unfocused, grabbed(panel->viewport()));
        EXPECT_GE(standingOut(caret), 10) << "the caret stands out";
        readings.emplace_back("panel caret pixels at 3:1", standingOut(caret));
        selectInPanel(panel, 0, 120);
        const Change selected = changeBetween(unfocused, grabbed(panel->viewport()));
        const QRgb selection = groundOf(selected.after);
        mark("selection against the panel", contrast(selection, groundOf(selected.before)), 3.0);
        mark("selected text on the selection", inkOn(selected.after, selection).contrast, 4.5);

        // A find field's focus frame: against the field and the ground around it; and how much
        // of the field's edge changes at 3:1 or more when the focus comes.
        const auto focusFrame = [&](const std::string &what, QLineEdit *field, QWidget *elsewhere, QRgb around) {
            const QImage focused = grabbed(field);
            elsewhere->setFocus();
            const QImage unfocused = grabbed(field);
            field->setFocus();
            const Change change = changeBetween(unfocused, focused);
            const QRgb frame = groundOf(change.after);
            const double edge = 2 * (field->width() + field->height()) - 8;
            readings.emplace_back(what + " focus frame against the field",
                                  contrast(frame, groundOf(pixelsOf(unfocused))));
            readings.emplace_back(what + " focus frame against its ground", contrast(frame, around));
            EXPECT_GE(readings.rbegin()[1].second, 3.0) << what;
            EXPECT_GE(readings.rbegin()[0].second, 3.0) << what;
            mark(what + " focus: per cent of the edge changing at 3:1", 100.0 * standingOut(change) / edge, 100.0);
        };

        // A field's letters, with the focus elsewhere and nothing selected: no caret, no frame.
        const auto fieldText = [&](const std::string &what, QLineEdit *field, QWidget *elsewhere) {
            elsewhere->setFocus();
            field->deselect();
            text(what, textContrast(field, kFieldFrame));
        };

        // The find bar: its field and status, its field's focus frame, its marks, no match; its
        // ground and its buttons.
        FindBar *bar = openFindBar(other, QStringLiteral("the"));
        const QImage marked = grabbed(other->viewport());
        focusFrame("find bar field", fieldOf(bar), other, groundOf(statusOf(bar)));
        fieldText("find bar field", fieldOf(bar), panel);
        text("find bar status", textContrast(statusOf(bar)));
        findBarGroundAndButtons(bar, dark, readings);
        bar->dismiss();
        const Change marks = changeBetween(grabbed(other->viewport()), marked);
        text("text on the find bar's marks", inkOn(marks.after, groundOf(marks.after)).contrast);
        bar->open();
        QTest::keyClicks(fieldOf(bar), QStringLiteral("zqzq"));
        fieldText("find bar field, no match", fieldOf(bar), panel);
        bar->dismiss();

        // The panels' scroll bars: dark in the dark scheme, their handles as plain to see as in the
        // light.
        for (TextPanel *each : {panel, other}) {
            const ScrollBarLook look = lookOf(each->verticalScrollBar());
            readings.emplace_back("scroll bar handle against its groove", look.handleContrast);
            readings.emplace_back("scroll bar groove's lightness", QColor(look.groove).lightness());
            if (dark) {
                EXPECT_LT(QColor(look.groove).lightness(), 128) << "the groove turned dark";
                EXPECT_GE(look.handleContrast, lightHandleContrast) << "the handle stands out as in the light";
            } else {
                lightHandleContrast = std::min(lightHandleContrast, look.handleContrast);
            }
        }

        // The find window: its field, its rows, the chosen row, its status; its own ground.
        find->present(QStringLiteral("Alvarenza"));
        fieldOf(find)->deselect();
        ASSERT_TRUE(QTest::qWaitForWindowActive(find));
        QListView *list = find->findChild<QListView *>();
        focusFrame("find window field", fieldOf(find), list, groundOf(statusOf(find)));
        fieldText("find window field", fieldOf(find), list);
        text("find window status", textContrast(statusOf(find)));
        // The window's own ground shows in its margins, round the field, the list and the status.
        const QColor margin = grabbed(find).pixelColor(2, 2);
        EXPECT_EQ(margin, find->palette().color(QPalette::Window));
        if (dark) {
            EXPECT_LT(margin.lightness(), 80) << "the find window's ground";
        }
        const QImage rows = grabbed(list->viewport());
        const QRect chosen = list->visualRect(list->currentIndex());
        const QRect plain = list->visualRect(list->model()->index(1, 0));
        text("find window row", inkOn(pixelsOf(rows.copy(plain)), groundOf(pixelsOf(rows))).contrast);
        const std::vector<QRgb> chosenPixels = pixelsOf(rows.copy(chosen));
        mark("chosen row against the list", contrast(groundOf(chosenPixels), groundOf(pixelsOf(rows))), 3.0);
        mark("text of the chosen row", inkOn(chosenPixels, groundOf(chosenPixels)).contrast, 4.5);
        find->present(QStringLiteral("zqzq"));
        fieldText("find window field, no match", fieldOf(find), list);
        find->present(QStringLiteral("Alvarenza"));

        for (const auto &[what, measured] : readings)
            std::cout << (dark ? "dark  " : "light ") << what << ": " << measured << "\n";
    }
}

// Every window of the guide but what shows text in it (its text panels, its web view), and the
// menu with the ring round its focused button, grabbed in the light scheme and again in the dark:
// the same to the pixel. The ring stands out from the art beneath it in both.
TEST_F(Scheme, PicturesFormBackgroundsAndTheMenusFocusRingStayAsTheyAre)
{
    FakePortal portal(2, QStringLiteral("2"));
    registry.Show(Load);
    registry.window(Load)->findChild<QTimer *>()->stop(); // the splash stays open for the test
    for (const FormSpec *form : forms::table())
        show(*form);
    Form *menu = registry.window(Vostrel);
    QWidget *button = menu->widgetOf(menu::weapons);

    const auto grabs = [&] {
        menu->setFocus(); // no button focused: the menu's picture alone
        std::vector<QImage> images;
        for (const FormSpec *form : forms::table()) {
            QImage image = grabbed(registry.window(*form));
            QPainter painter(&image);
            for (const ControlSpec *control : form->controls) {
                if (control->kind == ControlKind::TextBox || control->kind == ControlKind::WebBrowser)
                    painter.fillRect(control->rect.x, control->rect.y, control->rect.width, control->rect.height,
                                     Qt::magenta);
            }
            images.push_back(image);
        }
        return images;
    };
    const auto ringed = [&] {
        menu->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(menu));
        menu->setFocus();
        const QImage art = grabbed(menu);
        button->setFocus(Qt::TabFocusReason);
        const QImage ring = grabbed(menu);
        const int edge = 2 * 2 * (button->width() + button->height());
        const int contrasting = standingOut(changeBetween(art, ring));
        EXPECT_GE(contrasting, edge) << "pixels of the ring at 3:1 or more with the art beneath";
        std::cout << "focus ring: " << contrasting << " pixels at 3:1 or more with the art, " << edge << " wanted\n";
        return ring;
    };

    const std::vector<QImage> light = grabs();
    const QImage lightRing = ringed();
    portal.set(QStringLiteral("1"));
    ASSERT_TRUE(waitFor([&] { return isDarkGround(panelOf(registry.window(Cheats))->viewport()); }, 10000));
    const std::vector<QImage> dark = grabs();
    const QImage darkRing = ringed();

    for (std::size_t i = 0; i < light.size(); ++i)
        EXPECT_EQ(light[i], dark[i]) << forms::table()[i]->name;
    EXPECT_EQ(lightRing, darkRing);
}

// The about window's own page in the day's colours or the night's, the one the view's palette
// calls for; all its text reads at 4.5:1 or more on the grounds it is shown on.
TEST(AboutPage, ReadsByDayAndByNight)
{
    const auto colours = [](const QPalette &palette) {
        LoadFailure failure;
        failure.palette = palette;
        const QString page = aboutPage(failure);
        const QString root = page.section(QStringLiteral(":root {"), 1).section(u'}', 0, 0);
        std::map<QString, QRgb> found;
        static const QRegularExpression property(QStringLiteral("--([a-z-]+):\\s*(#[0-9a-f]{6});"));
        for (const QRegularExpressionMatch &m : property.globalMatch(root))
            found[m.captured(1)] = QColor(m.captured(2)).rgb();
        return found;
    };
    const auto day = colours(QApplication::palette());
    const auto night = colours(colourscheme::darkColours());
    ASSERT_FALSE(day.empty());
    EXPECT_EQ(day.size(), night.size());
    EXPECT_GT(QColor(day.at("sky-top")).lightness(), 200);
    EXPECT_LT(QColor(night.at("sky-top")).lightness(), 64);

    const std::pair<const char *, const char *> pairs[] = {
        {"text", "sky-top"}, {"text", "sky-bottom"}, {"quiet", "sky-top"},          {"quiet", "sky-bottom"},
        {"gold", "sky-top"}, {"gold", "sky-bottom"}, {"button-text", "button-top"}, {"button-text", "button-bottom"},
    };
    for (const auto *variant : {&day, &night}) {
        for (const auto &[letters, ground] : pairs) {
            const double measured = contrast(variant->at(letters), variant->at(ground));
            EXPECT_GE(measured, 4.5) << letters << " on " << ground;
            std::cout << (variant == &day ? "day   " : "night ") << letters << " on " << ground << ": " << measured
                      << "\n";
        }
    }
}

// Shown while the scheme changes, the about window's own page is made again in the new colours.
// Runs a script in the page and waits for what it gives back.
QVariant evaluated(QWebEnginePage *page, const QString &script)
{
    auto result = std::make_shared<std::optional<QVariant>>();
    page->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                        [result](const QVariant &value) { *result = value; });
    waitFor([&] { return result->has_value(); }, 10000);
    return result->value_or(QVariant());
}

// The view as the engine draws it once it has drawn something other than `before` and then
// stopped changing.
QImage redrawn(QWidget *view, const QImage &before)
{
    QImage now = grabbed(view);
    waitFor(
        [&] {
            now = grabbed(view);
            return now != before;
        },
        10000);
    for (QImage last; now != last;) {
        last = now;
        QTest::qWait(300);
        now = grabbed(view);
    }
    return now;
}

// Letters of the page inside a box, as drawn and as drawn with every letter made transparent: the
// ink is what differs; the letters' colour is the ink's most common colour (their cores); the
// grounds are what lies beneath the ink. `worst` is the contrast of the letters' colour with the
// lightest or darkest of those grounds, the twentieth of them that comes off worst: on a gradient,
// the stretch of ground least like the letters.
struct RenderedText {
    std::size_t pixels = 0;
    QRgb letters = 0;
    double worst = 1;
};

RenderedText renderedText(const QImage &drawn, const QImage &hidden, const QRect &box)
{
    std::vector<QPoint> ink;
    std::map<QRgb, int> counts;
    const QRect area = box.intersected(drawn.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (contrast(drawn.pixel(x, y), hidden.pixel(x, y)) >= 1.1) {
                ink.emplace_back(x, y);
                ++counts[drawn.pixel(x, y)];
            }
        }
    }
    RenderedText text{ink.size()};
    if (ink.empty())
        return text;
    text.letters = std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
                       return a.second < b.second;
                   })->first;
    std::vector<double> ratios;
    for (const QPoint &at : ink)
        ratios.push_back(contrast(text.letters, hidden.pixel(at)));
    const auto worst = ratios.begin() + long(ratios.size() / 20);
    std::nth_element(ratios.begin(), worst, ratios.end());
    text.worst = *worst;
    return text;
}

// Every text of the about window's own page, and its Try again button at rest and under the
// pointer, as the engine draws them: the letters against the grounds they lie on.
void expectTheOwnPageReadsAsDrawn(Form *about, QWebEnginePage *page, const char *scheme)
{
    QWidget *view = about->widgetOf(quillon::webView);
    const auto boxOf = [&](const char *selector) {
        const QVariantList box = evaluated(page,
                                           QStringLiteral("(() => { const r = document.querySelector('%1')"
                                                          ".getBoundingClientRect(); return [r.x, r.y, r.width,"
                                                          " r.height]; })()")
                                               .arg(QLatin1String(selector)))
                                     .toList();
        return box.size() == 4 ? QRect(qRound(box[0].toDouble()), qRound(box[1].toDouble()), qRound(box[2].toDouble()),
                                       qRound(box[3].toDouble()))
                               : QRect();
    };
    // The view as it is drawn, and as it is drawn with every letter made transparent; then with
    // the letters back.
    const auto withAndWithoutLetters = [&](const QImage &before) {
        const QImage drawn = redrawn(view, before);
        evaluated(page,
                  QStringLiteral("document.head.insertAdjacentHTML('beforeend', '<style id=probe>* { color:"
                                 " transparent !important; text-shadow: none !important }</style>')"));
        const QImage hidden = redrawn(view, drawn);
        evaluated(page, QStringLiteral("document.getElementById('probe').remove()"));
        redrawn(view, hidden);
        return std::pair{drawn, hidden};
    };
    const auto expectReads = [&](const char *what, const std::pair<QImage, QImage> &images, const QRect &box) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(view->rect().contains(box)) << "the page shows it whole";
        const RenderedText text = renderedText(images.first, images.second, box);
        std::cout << scheme << " " << what << ": " << text.pixels << " pixels of ink, letters "
                  << QColor(text.letters).name().toStdString() << ", " << text.worst << ":1 at worst\n";
        EXPECT_GE(text.pixels, 100u) << "no letters drawn";
        EXPECT_GE(text.worst, 4.5);
    };

    const auto atRest = withAndWithoutLetters(QImage());
    const std::pair<const char *, const char *> texts[] = {
        {"title", "h1"},         {"version line", ".edition"}, {"why", "#failure"},
        {"Try again", "button"}, {"credits heading", "h2"},    {"credits", ".credits li"},
    };
    for (const auto &[what, selector] : texts)
        expectReads(what, atRest, boxOf(selector));

    // Under the pointer the button is drawn anew.
    const QRect button = boxOf("button");
    QTest::mouseMove(about->windowHandle(), view->mapTo(about, button.center()));
    const auto pointedAt = withAndWithoutLetters(atRest.first);
    QTest::mouseMove(about->windowHandle(), QPoint(about->width() - 2, 2));
    redrawn(view, pointedAt.first);
    expectReads("Try again under the pointer", pointedAt, button);
}

TEST_F(Scheme, TheAboutWindowsOwnPageIsMadeAgainWhenTheSchemeChanges)
{
    identity::applyToApplication(); // the page names the guide, its version and its maker
    FakePortal portal(2, QStringLiteral("2"));
    show(Vostrel);
    Form *about = show(Quillon);
    QWebEnginePage *page = about->control<WebBrowser>(quillon::webView).findChild<QWebEnginePage *>();
    ASSERT_NE(page, nullptr);
    const QString ownTitle = QStringLiteral("%1: %2 %3")
                                 .arg(QString::fromUtf8(identity::Company), QString::fromUtf8(identity::ProductName),
                                      QString::fromUtf8(identity::Version));
    ASSERT_TRUE(waitFor([&] { return page->title() == ownTitle; }, 60000)) << page->title().toStdString();

    // The colour the page's text is drawn in, as the engine has it.
    const auto textColour = [&] {
        auto colour = std::make_shared<QString>();
        page->runJavaScript(QStringLiteral("getComputedStyle(document.body).color"), QWebEngineScript::ApplicationWorld,
                            [colour](const QVariant &result) { *colour = result.toString(); });
        waitFor([&] { return !colour->isEmpty(); }, 10000);
        return *colour;
    };
    const QString day = QStringLiteral("rgb(28, 32, 54)");
    const QString night = QStringLiteral("rgb(214, 220, 232)");
    EXPECT_EQ(textColour(), day);
    expectTheOwnPageReadsAsDrawn(about, page, "day");
    for (const auto &[scheme, colour] : {std::pair{"1", night}, std::pair{"2", day}}) {
        portal.set(QString::fromLatin1(scheme));
        EXPECT_TRUE(waitFor([&] { return textColour() == colour && page->title() == ownTitle; }, 10000))
            << "scheme " << scheme << ": " << textColour().toStdString();
        if (colour == night)
            expectTheOwnPageReadsAsDrawn(about, page, "night");
    }
}

} // namespace
} // namespace vostrel::test
