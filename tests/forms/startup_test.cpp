// The splash and the main menu: the start-up sequence and the menu's twelve click areas.
#include "assets.h"
#include "guidetest.h"
#include "utf8.h"

#include <QApplication>
#include <QTimer>

namespace vostrel::test {
namespace {

using namespace vostrel::forms;

// Makes the splash's five-second timer tick now.
void tickSplashTimer(Form *splash)
{
    // The timer is looked up by the name the splash's layout gives it, so a renamed layout control
    // makes this lookup fail instead of the test hanging on a timer it cannot reach.
    auto *timer = splash->findChild<QTimer *>(toQString(load::timer.name));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 5000);
    EXPECT_TRUE(timer->isActive());
    // Restarting with a zero interval makes the timeout fire on the next pass of the event loop
    // instead of after five seconds; the checks above first confirm it was the running five-second
    // timer.
    timer->start(0);
}

TEST_F(Guide, StartShowsTheSplashAloneThenItsTimerReplacesItByTheMenu)
{
    registry.start();
    // A QPointer becomes null once the splash is deleted, and the wait below relies on that; a raw
    // pointer would dangle.
    QPointer<Form> splash = registry.window(Load);
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
    for (const FormSpec *form : forms::table())
        EXPECT_EQ(loaded(*form), form == &Load) << "only the splash is built at start: " << form->name;
    EXPECT_EQ(splash->size(), QSize(640, 479));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    // A splash-type window gets no taskbar button, unlike the menu further down.
    EXPECT_EQ(splash->windowType(), Qt::SplashScreen) << "no taskbar button";
    // The picture is one row taller than the window: its last row is cut off.
    const QImage art = loadPicture("load/SplashArt.jpg");
    // The grab is converted to RGB32 before being compared pixel by pixel with the picture's top
    // 640 x 479 rows.
    EXPECT_EQ(splash->grab().toImage().convertToFormat(QImage::Format_RGB32), art.copy(0, 0, 640, 479));

    tickSplashTimer(splash);
    // The event loop runs until the tick has unloaded and deleted the splash, which also brings
    // the menu up.
    ASSERT_TRUE(waitFor([&] { return splash.isNull(); }));
    Form *menu = registry.window(Vostrel);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(menu));
    EXPECT_FALSE(loaded(Load));
    // Unloading the splash does not end the program, because the menu is already up by then.
    EXPECT_FALSE(registry.hasEnded());
}

TEST_F(Guide, TheMenuIsItsPictureCutToTheWindow)
{
    Form *menu = show(Vostrel);
    // The menu is 640 x 466 while its picture is taller, so the compare below uses only the
    // picture's top 466 rows.
    EXPECT_EQ(menu->size(), QSize(640, 466));
    EXPECT_EQ(menu->windowTitle(), "Zivizerozo Zavev Vostrel");
    EXPECT_TRUE(menu->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_NE(menu->windowType(), Qt::SplashScreen) << "the menu has a taskbar button";
    const QImage art = loadPicture("vostrel/MenuArt.gif");
    EXPECT_EQ(menu->grab().toImage().convertToFormat(QImage::Format_RGB32), art.copy(0, 0, 640, 466))
        << "the click areas draw nothing over the picture";
}

TEST_F(Guide, EachMenuAreaShowsItsFormAndTheMenuStays)
{
    // Each page's caption as the guide has always titled it (the walkthrough's spelling included).
    const struct {
        QPoint centre;
        const FormSpec *form;
        const char *caption;
    } areas[] = {
        {{112, 236}, &Features, "Vostrel: Features"},   {{528, 236}, &Cheats, "Vostrel: Cheats"},
        {{112, 288}, &Clothing, "Vostrel: Clothing"},   {{528, 288}, &Weapons, "Vostrel: Weapons"},
        {{112, 340}, &Eating, "Vostrel: Eating"},       {{528, 340}, &Walkthrough, "Vostrel: Walktrough-Guide"},
        {{112, 388}, &Gangs, "Vostrel: Gangs"},         {{528, 388}, &Vehicles, "Vostrel: Vehicles"},
        {{112, 440}, &Locations, "Vostrel: Locations"}, {{528, 436}, &Overview, "Vostrel: Overview"},
    };
    Form *menu = show(Vostrel);
    for (const auto &area : areas) {
        SCOPED_TRACE(area.form->name);
        // These centres are the same points the pages test uses for each page's menu area.
        clickAt(menu, area.centre);
        Form *page = registry.window(*area.form);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(page));
        EXPECT_EQ(page->windowTitle(), QString::fromLatin1(area.caption));
        EXPECT_TRUE(menu->isVisible());

        // A second click only brings the open page to the front.
        QApplication::setActiveWindow(menu);
        clickAt(menu, area.centre);
        // Getting the same pointer back shows the second click built no new window.
        EXPECT_EQ(registry.window(*area.form), page);
        EXPECT_TRUE(QTest::qWaitForWindowActive(page));
    }
}

TEST_F(Guide, ClicksOutsideTheAreasDoNothing)
{
    Form *menu = show(Vostrel);
    // On the map, between the columns, in the gaps between buttons, beside Exit.
    for (QPoint p : {QPoint(320, 100), QPoint(220, 236), QPoint(420, 300), QPoint(112, 261), QPoint(320, 415),
                     QPoint(228, 440), QPoint(636, 462)})
        clickAt(menu, p);
    // Every click fell outside the areas, so the menu is still the only loaded form.
    for (const FormSpec *form : forms::table())
        EXPECT_EQ(loaded(*form), form == &Vostrel) << form->name;
    EXPECT_FALSE(registry.hasEnded());
}

TEST_F(Guide, ExitEndsTheProgramAndClosesEveryWindow)
{
    Form *menu = show(Vostrel);
    Form *cheats = show(Cheats);
    Form *gangs = show(Gangs);
    // This point lies on the Exit label, and ending through it gives exit code 0.
    clickAt(menu, {324, 440});
    EXPECT_TRUE(registry.hasEnded());
    EXPECT_EQ(registry.exitCode(), 0);
    for (Form *window : {menu, cheats, gangs})
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
}

TEST_F(Guide, TheSplashLinkOpensOneAboutWindowAndItOutlivesTheSplash)
{
    registry.start();
    Form *splash = registry.window(Load);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
    // Hot spot (12, 1) is the hand cursor's, the same one the pictures test checks.
    EXPECT_EQ(splash->childAt(20, 462)->cursor().hotSpot(), QPoint(12, 1)) << "the hand pointer";

    clickAt(splash, {20, 462});
    Form *about = registry.window(Quillon);
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(about));
    EXPECT_TRUE(splash->isVisible()) << "the splash stays";
    QApplication::setActiveWindow(splash);
    // A second point on the splash's bottom line should reach the existing about window rather
    // than a new one.
    clickAt(splash, {200, 470});
    EXPECT_EQ(registry.window(Quillon), about) << "one about window, brought to the front";
    EXPECT_TRUE(QTest::qWaitForWindowActive(about));

    tickSplashTimer(splash);
    // Here the splash is a raw pointer, so unloading is observed through the registry, and the
    // pointer is not touched again after the wait.
    ASSERT_TRUE(waitFor([&] { return !loaded(Load); }));
    EXPECT_EQ(registry.window(Quillon), about);
    EXPECT_TRUE(about->isVisible());
    // The about window opened from the splash stays open, and the menu still comes up in front of
    // it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(registry.window(Vostrel))) << "the menu opens in front";
}

} // namespace
} // namespace vostrel::test
