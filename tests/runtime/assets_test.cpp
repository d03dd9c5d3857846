// A missing or damaged asset must never crash the program or leave a blank window: Show fails,
// the error report names the form and the file, and the program ends with a non-zero status.
#include "assets.h"
#include "guitest.h"
#include "testforms.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <span>
#include <thread>

#include <gtest/gtest.h>

namespace vostrel::test {
namespace {

// One damaged-asset case. The form named "Broken" holds `control` as its only control, and it
// takes `icon` and `backPicture` as its own; empty ones leave the form without an icon or picture.
// `asset` and `reason` must each appear, as substrings, in the message box text.
struct BrokenCase {
    const char *label;
    ControlSpec control;
    const char *asset;              // named in the report
    const char *reason;             // part of the report
    std::string_view icon{};        // the window's icon
    std::string_view backPicture{}; // the window's background picture
};

// A control that needs no asset, for the cases where the form's own icon or picture is broken.
constexpr ControlSpec kBare{.name = "P", .kind = ControlKind::Image, .rect = {0, 0, 40, 30}};

// Cases that break the form's icon or background use kBare, which loads nothing, so the form's own
// asset is the only one that can fail. In the wrong-size case a 40x30 file meets a 41x30
// rectangle, and the report must name the size the layout asked for, "41 x 30".
const BrokenCase kBroken[] = {
    {"truncated JPEG",
     {.name = "P", .kind = ControlKind::Image, .rect = {0, 0, 200, 100}, .picture = "test/truncated.jpg"},
     "test/truncated.jpg",
     "truncated"},
    {"truncated GIF",
     {.name = "P", .kind = ControlKind::Image, .rect = {0, 0, 200, 100}, .picture = "test/truncated.gif"},
     "test/truncated.gif",
     "truncated"},
    {"not a picture",
     {.name = "P", .kind = ControlKind::Image, .rect = {0, 0, 40, 30}, .picture = "test/garbage.jpg"},
     "test/garbage.jpg",
     "not a JPEG"},
    {"missing picture",
     {.name = "P", .kind = ControlKind::Image, .rect = {0, 0, 40, 30}, .picture = "test/absent.jpg"},
     "test/absent.jpg",
     "not found"},
    {"picture of the wrong size",
     {.name = "P", .kind = ControlKind::Image, .rect = {0, 0, 41, 30}, .picture = "test/pattern-40x30.jpg"},
     "test/pattern-40x30.jpg",
     "41 x 30"},
    {"truncated cursor",
     {.name = "P", .kind = ControlKind::Image, .rect = {0, 0, 40, 30}, .cursor = "test/truncated.cur"},
     "test/truncated.cur",
     "truncated"},
    {"icon given as cursor",
     {.name = "P", .kind = ControlKind::Image, .rect = {0, 0, 40, 30}, .cursor = "test/icon.ico"},
     "test/icon.ico",
     "wrong format (ICO instead of CUR)"},
    {"text cut short",
     {.name = "T", .kind = ControlKind::TextBox, .rect = {0, 0, 100, 50}, .text = "test/text-cut.txt"},
     "test/text-cut.txt",
     "truncated"},
    {"text with a control byte",
     {.name = "T", .kind = ControlKind::TextBox, .rect = {0, 0, 100, 50}, .text = "test/text-control.txt"},
     "test/text-control.txt",
     "line 2"},
    {"missing text",
     {.name = "T", .kind = ControlKind::TextBox, .rect = {0, 0, 100, 50}, .text = "test/absent.txt"},
     "test/absent.txt",
     "not found"},
    {"JPEG with a broken header",
     {.name = "P", .kind = ControlKind::Image, .rect = {0, 0, 40, 30}, .picture = "test/corrupt-header.jpg"},
     "test/corrupt-header.jpg",
     "cannot be decoded"},
    {"GIF with a broken header",
     {.name = "P", .kind = ControlKind::Image, .rect = {0, 0, 40, 30}, .picture = "test/corrupt-header.gif"},
     "test/corrupt-header.gif",
     "cannot be decoded"},
    {"missing GIF",
     {.name = "P", .kind = ControlKind::Image, .rect = {0, 0, 40, 30}, .picture = "test/absent.gif"},
     "test/absent.gif",
     "not found"},
    {"broken cursor",
     {.name = "P", .kind = ControlKind::Image, .rect = {0, 0, 40, 30}, .cursor = "test/corrupt.cur"},
     "test/corrupt.cur",
     "cannot be decoded"},
    {"missing cursor",
     {.name = "P", .kind = ControlKind::Image, .rect = {0, 0, 40, 30}, .cursor = "test/absent.cur"},
     "test/absent.cur",
     "not found"},
    {"truncated icon", kBare, "test/truncated.ico", "truncated", "test/truncated.ico"},
    {"broken icon", kBare, "test/corrupt.ico", "cannot be decoded", "test/corrupt.ico"},
    {"missing icon", kBare, "test/absent.ico", "not found", "test/absent.ico"},
    {"cursor given as icon", kBare, "test/hand.cur", "wrong format (CUR instead of ICO)", "test/hand.cur"},
    {"truncated background picture", kBare, "test/truncated.jpg", "truncated", {}, "test/truncated.jpg"},
    {"missing background picture", kBare, "test/absent.gif", "not found", {}, "test/absent.gif"},
    // Damaged inside, their first and last bytes intact: Qt's decoders would make a picture of
    // them all the same.
    {"JPEG with broken image data",
     {.name = "P", .kind = ControlKind::Image, .rect = {0, 0, 40, 30}, .picture = "test/corrupt-data.jpg"},
     "test/corrupt-data.jpg",
     "damaged image data"},
    {"GIF cut short inside its image data",
     {.name = "P", .kind = ControlKind::Image, .rect = {0, 0, 40, 30}, .picture = "test/cut-data.gif"},
     "test/cut-data.gif",
     "damaged image data"},
    {"GIF with broken image data",
     {.name = "P", .kind = ControlKind::Image, .rect = {0, 0, 40, 30}, .picture = "test/corrupt-data.gif"},
     "test/corrupt-data.gif",
     "damaged image data"},
    {"text with a byte Windows-1251 leaves undefined",
     {.name = "T", .kind = ControlKind::TextBox, .rect = {0, 0, 100, 50}, .text = "test/text-undefined.txt"},
     "test/text-undefined.txt",
     "byte 0x98 in line 2"},
};

// For each case, shows a working Home form and then the broken one, and checks that the one Show
// call reports the failure, ends the program with status 1 and takes Home down with it.
void expectEachReportedThenTheEnd(std::span<const BrokenCase> cases)
{
    // These are static constexpr so that &area and the table pointing at it are constant
    // expressions; a pointer to an automatic object could not go into a constexpr table.
    static constexpr ControlSpec area{.name = "Area", .kind = ControlKind::Image, .rect = {0, 0, 20, 20}};
    static constexpr const ControlSpec *homeControls[] = {&area};
    static constexpr FormSpec home{.name = "Home", .clientWidth = 20, .clientHeight = 20, .controls = homeControls};
    // Every case gets its own registry, because a reported failure ends the registry it happened
    // in.
    for (const BrokenCase &c : cases) {
        SCOPED_TRACE(c.label);
        // `broken` owns the spec that the registry's table points at, so it must outlive the
        // registry built after it.
        SingleControlForm broken(c.control, "Broken");
        broken.spec.icon = c.icon;
        broken.spec.backPicture = c.backPicture;
        const FormSpec *table[] = {&home, &broken.spec};
        FormRegistry registry(table);
        // Home is shown first, so a window is already open and the program is running when the
        // broken form fails; the end can then only come from the failed Show.
        registry.Show(home);
        ASSERT_FALSE(registry.hasEnded());

        // The answerer is made before the Show it has to catch; answered() afterwards tells
        // whether a message box appeared at all.
        MessageBoxAnswerer answerer;
        registry.Show(broken.spec);
        ASSERT_TRUE(answerer.answered()) << "the error report is a message box";
        EXPECT_TRUE(answerer.text().contains("Broken")) << answerer.text().toStdString();
        EXPECT_TRUE(answerer.text().contains(c.asset)) << answerer.text().toStdString();
        EXPECT_TRUE(answerer.text().contains(c.reason)) << answerer.text().toStdString();
        EXPECT_TRUE(registry.hasEnded());
        EXPECT_EQ(registry.exitCode(), 1);
        // A failed Show must leave no window registered for the broken form, not even a hidden
        // one.
        EXPECT_EQ(registry.window(broken.spec), nullptr) << "no half-built window";
        // Home, shown successfully before, must be gone as well.
        EXPECT_FALSE(registry.window(home)->isVisible()) << "every window goes";
    }
}

TEST(BrokenAssets, ShowReportsTheFormAndTheFileThenTheProgramEnds)
{
    expectEachReportedThenTheEnd(kBroken);
}

// The broken form is the only form and the first shown, so run() itself has to return the failure
// status.
TEST(BrokenAssets, AStartUpFormThatCannotLoadEndsRunWithAFailure)
{
    SingleControlForm broken(
        {.name = "P", .kind = ControlKind::Image, .rect = {0, 0, 200, 100}, .picture = "test/truncated.jpg"});
    const FormSpec *table[] = {&broken.spec};
    FormRegistry registry(table);
    MessageBoxAnswerer answerer;
    // If run() never returns on its own, the watchdog ends the event loop after 10 seconds with
    // 99, so the test fails on the status instead of hanging.
    QTimer watchdog;
    watchdog.callOnTimeout([] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    EXPECT_EQ(registry.run(), 1);
    EXPECT_TRUE(answerer.answered());
}

TEST(Assets, TwoThreadsDecodingAtOnceEachHearOnlyTheDamageOfTheirOwnFile)
{
    // The loaders may run on any thread, and Qt's JPEG decoder reports damaged data only as
    // warnings, through the one message handler of the process: each must reach the decoding it
    // belongs to. Two threads decode side by side for a while, one a damaged file, one a sound one.
    constexpr int kRounds = 1000;
    // The other thread spins until the main thread sets `go`, so both threads start their loops at
    // about the same time and their decodes overlap.
    std::atomic<bool> go = false;
    // Only the other thread writes this, and the main thread reads it only after join(), so it
    // needs no atomic.
    int damageReported = 0;
    std::thread other([&] {
        while (!go)
            std::this_thread::yield();
        for (int i = 0; i < kRounds; ++i) {
            try {
                loadPicture("test/corrupt-data.jpg");
            } catch (const AssetError &error) {
                // The bool result adds 0 or 1, so a throw whose reason names something else does
                // not count.
                damageReported += error.reason().contains("damaged image data");
            }
        }
    });
    // Counts refusals of the sound file; any damage warning from the other thread wrongly charged
    // to this decode would show up here.
    int soundRefused = 0;
    go = true;
    for (int i = 0; i < kRounds; ++i) {
        try {
            loadPicture("test/pattern-40x30.jpg");
        } catch (const AssetError &) {
            ++soundRefused;
        }
    }
    other.join();
    // Exactly kRounds here and 0 below means every damage report reached its own decode and none
    // leaked across threads.
    EXPECT_EQ(damageReported, kRounds);
    EXPECT_EQ(soundRefused, 0);
}

// The same files the damaged cases are built around decode cleanly, so those failures come from
// the damage and not from the loaders.
TEST(Assets, GoodFilesDecode)
{
    EXPECT_EQ(loadPicture("test/pattern-40x30.jpg").size(), QSize(40, 30));
    EXPECT_EQ(loadPicture("test/pattern-40x30.gif").size(), QSize(40, 30));
    // The hotspot (12, 1) is read from the cursor file itself; the controls test expects the same
    // point on the hand cursor.
    EXPECT_EQ(loadCursorImage("test/hand.cur").hotSpot, QPoint(12, 1));
    // test/text.txt holds three lines, each ending in a line break, so it has three '\n'.
    EXPECT_EQ(loadPageText("test/text.txt").count('\n'), 3);
}

} // namespace
} // namespace vostrel::test
