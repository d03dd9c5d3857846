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
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleHints>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <algorithm>
#include <iostream>
#include <map>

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

// The contrast with the ground that the strongest few pixels (the cores of the letters, not one
// stray dot) reach.
double strongest(const std::vector<QRgb> &pixels, QRgb ground, std::size_t few = 12)
{
    std::vector<double> ratios;
    for (QRgb pixel : pixels)
        ratios.push_back(contrast(pixel, ground));
    if (ratios.size() < few)
        return 1;
    std::nth_element(ratios.begin(), ratios.begin() + long(few - 1), ratios.end(), std::greater<>());
    return ratios[few - 1];
}

// How the text of a widget reads: its letters against its ground.
double textContrast(QWidget *widget)
{
    const std::vector<QRgb> pixels = pixelsOf(grabbed(widget));
    return strongest(pixels, groundOf(pixels));
}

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
    for (const auto &[name, widget, groundRole] : textShowing(page, find)) {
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
        EXPECT_GE(textContrast(widget), 4.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WhatTheDesktopSays, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Scheme, EveryOpenPanelFindBarAndFindWindowTurnsDarkWithinASecondAndBackOnLight)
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

    QElapsedTimer clock;
    clock.start();
    portal.set(QStringLiteral("1"));
    EXPECT_TRUE(waitFor(allDark, 1000));
    std::cout << "turned dark after " << clock.elapsed() << " ms\n";
    for (const auto &[name, widget, ground] : widgets) {
        EXPECT_TRUE(isDarkGround(widget)) << name;
        EXPECT_GE(textContrast(widget), 4.5) << name;
    }

    clock.restart();
    portal.set(QStringLiteral("2"));
    EXPECT_TRUE(waitFor(allAsBefore, 1000)) << "light again, exactly as before";
    std::cout << "light again after " << clock.elapsed() << " ms\n";
    for (std::size_t i = 0; i < widgets.size(); ++i)
        EXPECT_EQ(grabbed(widgets[i].widget), light[i]) << widgets[i].name;

    // A window opened after the switch opens in the scheme of the moment.
    portal.set(QStringLiteral("1"));
    ASSERT_TRUE(waitFor(allDark, 1000));
    Form *later = show(Gangs);
    EXPECT_TRUE(isDarkGround(panelOf(later)->viewport()));
}

// A portal slow to answer (one that is still starting) holds a window back for a moment only: the
// page opens in the application's colours, and turns dark when the answer comes.
TEST_F(Scheme, APortalSlowToAnswerHoldsNoWindowBackAndCountsWhenItAnswers)
{
    FakePortal portal(2, QStringLiteral("1"), 3000);
    show(Vostrel);
    Form *page = show(Cheats);
    EXPECT_FALSE(isDarkGround(panelOf(page)->viewport()));
    EXPECT_TRUE(waitFor([&] { return isDarkGround(panelOf(page)->viewport()); }, 10000));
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

    for (const char *scheme : {"2", "1"}) {
        const bool dark = qstrcmp(scheme, "1") == 0;
        SCOPED_TRACE(dark ? "dark" : "light");
        portal.set(QString::fromLatin1(scheme));
        ASSERT_TRUE(waitFor([&] { return isDarkGround(panel->viewport()) == dark; }, 1000));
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
        mark("selected text on the selection", strongest(selected.after, selection), 4.5);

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

        // The find bar: its field and status, its field's focus frame, its marks, no match.
        FindBar *bar = openFindBar(other, QStringLiteral("the"));
        text("find bar field", textContrast(fieldOf(bar)));
        text("find bar status", textContrast(statusOf(bar)));
        const QImage marked = grabbed(other->viewport());
        focusFrame("find bar field", fieldOf(bar), other, groundOf(statusOf(bar)));
        bar->dismiss();
        const Change marks = changeBetween(grabbed(other->viewport()), marked);
        text("text on the find bar's marks", strongest(marks.after, groundOf(marks.after)));
        bar->open();
        QTest::keyClicks(fieldOf(bar), QStringLiteral("zqzq"));
        text("find bar field, no match", textContrast(fieldOf(bar)));
        bar->dismiss();

        // The find window: its field, its rows, the chosen row, its status.
        find->present(QStringLiteral("Alvarenza"));
        fieldOf(find)->deselect();
        ASSERT_TRUE(QTest::qWaitForWindowActive(find));
        QListView *list = find->findChild<QListView *>();
        text("find window field", textContrast(fieldOf(find)));
        text("find window status", textContrast(statusOf(find)));
        focusFrame("find window field", fieldOf(find), find->findChild<QListView *>(), groundOf(statusOf(find)));
        const QImage rows = grabbed(list->viewport());
        const QRect chosen = list->visualRect(list->currentIndex());
        const QRect plain = list->visualRect(list->model()->index(1, 0));
        text("find window row", strongest(pixelsOf(rows.copy(plain)), groundOf(pixelsOf(rows))));
        const std::vector<QRgb> chosenPixels = pixelsOf(rows.copy(chosen));
        mark("chosen row against the list", contrast(groundOf(chosenPixels), groundOf(pixelsOf(rows))), 3.0);
        mark("text of the chosen row", strongest(chosenPixels, groundOf(chosenPixels)), 4.5);
        find->present(QStringLiteral("zqzq"));
        fieldOf(find)->deselect();
        text("find window field, no match", textContrast(fieldOf(find)));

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
    ASSERT_TRUE(waitFor([&] { return isDarkGround(panelOf(registry.window(Cheats))->viewport()); }, 1000));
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
    for (const auto &[scheme, colour] : {std::pair{"1", night}, std::pair{"2", day}}) {
        portal.set(QString::fromLatin1(scheme));
        EXPECT_TRUE(waitFor([&] { return textColour() == colour && page->title() == ownTitle; }, 10000))
            << "scheme " << scheme << ": " << textColour().toStdString();
    }
}

} // namespace
} // namespace vostrel::test
