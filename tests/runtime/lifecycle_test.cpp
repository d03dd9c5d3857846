// The registry's promises: one window per form, Show and Unload from inside handlers, the close
// box, End, and the program ending by itself when the last form goes.
#include "guitest.h"
#include "testforms.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vostrel::test {
namespace {

// Declared ahead because the handlers below refer to forms defined further down: showPage needs
// kPage, and the splash timer needs kHome and kSplash itself.
extern const FormSpec kHome;
extern const FormSpec kPage;
extern const FormSpec kSplash;

// logClick takes the name as a template argument, so it lives in a named array; its entry appears
// in the log as "click:ShowPage".
constexpr char kShowPage[] = "ShowPage";
void showPage(Form &me)
{
    logClick<kShowPage>(me);
    // Show is called from inside a click handler. Once Page exists, this call builds nothing and
    // only brings Page to the front.
    me.registry().Show(kPage);
}

// Home is 100 by 50, so ShowPage covers x 0 to 49 and Exit covers x 50 to 99. A click at (10, 10)
// reaches ShowPage and one at (60, 10) reaches Exit.
constexpr ControlSpec kHomeControls[] = {
    {.name = "ShowPage", .kind = ControlKind::Image, .rect = {0, 0, 50, 50}, .onClick = showPage},
    {.name = "Exit", .kind = ControlKind::Image, .rect = {50, 0, 50, 50}, .onClick = endProgram},
};
constexpr auto kHomeControlTable = inOrder(kHomeControls);
constexpr FormSpec kHome{.name = "Home",
                         .caption = "Home",
                         .clientWidth = 100,
                         .clientHeight = 50,
                         .border = Border::None,
                         .controls = kHomeControlTable,
                         .onLoad = logLoad};

// Close covers (0, 0) to (40, 30), so a click at (5, 5) unloads the page. Text1 is only 40 high,
// so the text overflows it and its scroll bar has a range to move through.
constexpr ControlSpec kPageControls[] = {
    {.name = "Close",
     .kind = ControlKind::Image,
     .rect = {0, 0, 40, 30},
     .picture = "test/pattern-40x30.jpg",
     .onClick = unloadSelf},
    {.name = "Text1",
     .kind = ControlKind::TextBox,
     .rect = {0, 40, 120, 40},
     .text = "test/text.txt",
     .font = &kPanelFont},
};
constexpr auto kPageControlTable = inOrder(kPageControls);
constexpr FormSpec kPage{.name = "Page",
                         .caption = "Page",
                         .clientWidth = 120,
                         .clientHeight = 80,
                         .maxButton = false,
                         .minButton = false,
                         .controls = kPageControlTable,
                         .onLoad = logLoad};

// Like the guide's splash: its timer shows Home, then unloads the splash.
constexpr ControlSpec kSplashControls[] = {
    {.name = "Timer1",
     .kind = ControlKind::Timer,
     .interval = 30,
     .onTimer =
         [](Form &me) {
             // Home is shown before Splash is unloaded, so a form stays loaded throughout.
             // Unloading the last form would end the program, and the watcher expects show:Home
             // before hide:Splash.
             eventLog().push_back("timer:Splash");
             me.registry().Show(kHome);
             me.registry().Unload(kSplash);
         }},
};
constexpr auto kSplashControlTable = inOrder(kSplashControls);
constexpr FormSpec kSplash{.name = "Splash",
                           .clientWidth = 60,
                           .clientHeight = 40,
                           .border = Border::None,
                           .showInTaskbar = false,
                           .controls = kSplashControlTable};

// start() builds the first entry, Splash, which is why the splash test finds Splash's window right
// after start().
constexpr const FormSpec *kTable[] = {&kSplash, &kHome, &kPage};

class Lifecycle : public ::testing::Test
{
protected:
    void SetUp() override { eventLog().clear(); }
    // Shows the form and waits until its window is exposed on screen. If no window was built, it
    // records a failure and returns null.
    Form *shown(const FormSpec &spec)
    {
        registry.Show(spec);
        Form *window = registry.window(spec);
        EXPECT_NE(window, nullptr);
        if (window) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }
    FormRegistry registry{kTable};
};

TEST_F(Lifecycle, ShowBuildsOnceThenOnlyBringsToFront)
{
    Form *home = shown(kHome);
    Form *page = shown(kPage);
    auto *bar = page->findChild<QPlainTextEdit *>("Text1")->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // The scroll bar is moved to its end so the test can check that a second Show keeps the
    // existing window's state.
    bar->setValue(bar->maximum());
    // Home is made active first, so that Page becoming active again can only come from the second
    // Show.
    QApplication::setActiveWindow(home);

    clickAt(home, {10, 10}); // Show(Page) again, from a handler
    EXPECT_EQ(registry.window(kPage), page) << "nothing is rebuilt";
    EXPECT_EQ(bar->value(), bar->maximum()) << "the scroll position stays";
    EXPECT_TRUE(QTest::qWaitForWindowActive(page));
    EXPECT_EQ(eventLog(), (std::vector<std::string>{"load:Home", "load:Page", "click:ShowPage"}))
        << "the load handler runs once per load";
}

TEST_F(Lifecycle, UnloadFromItsOwnHandlerDestroysTheWindowAndAReloadStartsAfresh)
{
    shown(kHome);
    QPointer<Form> page = shown(kPage);
    QPointer<QWidget> picture = page->findChild<QWidget *>("Close");
    auto *bar = page->findChild<QPlainTextEdit *>("Text1")->verticalScrollBar();
    bar->setValue(bar->maximum());

    clickAt(page, {5, 5}); // the page's own Close picture
    EXPECT_EQ(registry.window(kPage), nullptr);
    // Right after Unload the window may already be gone or only hidden. settle() then gives its
    // destruction time to finish.
    EXPECT_TRUE(page.isNull() || !page->isVisible());
    settle();
    EXPECT_TRUE(page.isNull()) << "the window is destroyed";
    EXPECT_TRUE(picture.isNull()) << "and its controls with it";
    EXPECT_FALSE(registry.hasEnded()) << "Home is still loaded";

    Form *again = shown(kPage);
    // The rebuilt window starts scrolled to the top, because nothing carries over from the
    // destroyed one.
    EXPECT_EQ(again->findChild<QPlainTextEdit *>("Text1")->verticalScrollBar()->value(), 0);
    EXPECT_EQ(eventLog(), (std::vector<std::string>{"load:Home", "load:Page", "load:Page"}));
}

TEST_F(Lifecycle, TheCloseBoxUnloadsAndTheLastFormEndsTheProgram)
{
    QPointer<Form> home = shown(kHome);
    QPointer<Form> page = shown(kPage);
    // close() takes the close-box path, which unloads the form like Unload does.
    home->close();
    EXPECT_EQ(registry.window(kHome), nullptr);
    EXPECT_EQ(registry.window(kPage), page.data()) << "closing one window leaves the others";
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(registry.hasEnded());

    // Page is the last loaded form, so closing it ends the program with status 0.
    page->close();
    EXPECT_TRUE(registry.hasEnded());
    EXPECT_EQ(registry.exitCode(), 0);
    settle();
    EXPECT_TRUE(home.isNull());
    EXPECT_TRUE(page.isNull());
}

TEST_F(Lifecycle, EndHidesEveryWindowAndNoHandlerRunsAfterIt)
{
    Form *home = shown(kHome);
    Form *page = shown(kPage);
    clickAt(home, {60, 10}); // Exit
    EXPECT_TRUE(registry.hasEnded());
    EXPECT_EQ(registry.exitCode(), 0);
    EXPECT_FALSE(home->isVisible());
    EXPECT_FALSE(page->isVisible());

    // Whatever arrives afterwards runs nothing.
    eventLog().clear();
    // Every route tried after End (a dispatched handler, Show and Unload) is expected to log
    // nothing and build no window.
    home->dispatch(showPage);
    registry.Show(kSplash);
    registry.Unload(kPage);
    EXPECT_TRUE(eventLog().empty());
    EXPECT_EQ(registry.window(kSplash), nullptr);
}

TEST_F(Lifecycle, TheSplashTimerShowsTheNextFormBeforeItGoesAndTicksOnce)
{
    // Record the order in which the two windows appear and disappear.
    struct Watcher : QObject {
        std::vector<std::string> seen;
        bool eventFilter(QObject *object, QEvent *event) override
        {
            if (object->isWidgetType() && static_cast<QWidget *>(object)->isWindow()
                && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
                seen.push_back((event->type() == QEvent::Show ? "show:" : "hide:")
                               + object->objectName().toStdString());
            return false;
        }
    } watcher;
    qApp->installEventFilter(&watcher);
    registry.start();
    ASSERT_NE(registry.window(kSplash), nullptr);
    EXPECT_TRUE(waitFor([&] { return registry.window(kHome) != nullptr; }));
    // 150 ms is five 30 ms intervals. A timer still ticking after Splash unloaded would log more
    // than once.
    QTest::qWait(150); // several more intervals: the timer went with its form
    qApp->removeEventFilter(&watcher);

    EXPECT_EQ(registry.window(kSplash), nullptr);
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"show:Splash", "show:Home", "hide:Splash"}));
    EXPECT_EQ(std::count(eventLog().begin(), eventLog().end(), "timer:Splash"), 1);
}

TEST(ProgramRun, EndsWhenTheLastFormUnloadsItself)
{
    // A splash whose timer only unloads it: run() must come back with status 0.
    static constexpr ControlSpec controls[] = {
        {.name = "Timer1", .kind = ControlKind::Timer, .interval = 10, .onTimer = unloadSelf},
    };
    static constexpr auto controlTable = inOrder(controls);
    static constexpr FormSpec only{.name = "Only", .clientWidth = 20, .clientHeight = 20, .controls = controlTable};
    static constexpr const FormSpec *table[] = {&only};
    FormRegistry registry(table);
    // After ten seconds, exit(99) makes the event loop return 99. A run() that never ends by
    // itself then fails the check instead of hanging the test.
    QTimer watchdog;
    watchdog.callOnTimeout([] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    EXPECT_EQ(registry.run(), 0);
}

} // namespace
} // namespace vostrel::test
