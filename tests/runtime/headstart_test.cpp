// The start-up form's picture decoded on a worker thread: the window built first takes it, the
// same picture a decoding then would give; a window that asks for another picture first gives it
// up; a broken picture still reaches the error report, naming the form and the file.
#include "assets.h"
#include "guitest.h"
#include "headstart.h"
#include "testforms.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <span>
#include <thread>

#include <gtest/gtest.h>

namespace vostrel::test {
namespace {

constexpr std::string_view kPattern = "test/pattern-40x30.jpg";

// A start-up form that is its background picture.
constexpr FormSpec startUpForm(std::string_view backPicture)
{
    return {.name = "Start", .caption = "Start", .clientWidth = 40, .clientHeight = 30, .border = Border::None,
            .showInTaskbar = false, .backPicture = backPicture};
}

TEST(HeadStart, HandsItsPictureOverOnceToTheThreadThatBeganIt)
{
    const QImage decodedNow = decodePicture(kPattern, readAsset(kPattern));
    const HeadStart headStart(startUpForm(kPattern));

    std::optional<QImage> elsewhere = QImage();
    std::thread([&] { elsewhere = HeadStart::take(kPattern); }).join();
    EXPECT_FALSE(elsewhere) << "another thread decodes for itself";

    const std::optional<QImage> ahead = HeadStart::take(kPattern);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(*ahead, decodedNow);
    EXPECT_FALSE(HeadStart::take(kPattern)) << "handed over once";
}

TEST(HeadStart, AnotherFirstPictureGivesItUp)
{
    const HeadStart headStart(startUpForm(kPattern));
    EXPECT_FALSE(HeadStart::take("test/pattern-40x30.gif"));
    EXPECT_FALSE(HeadStart::take(kPattern)) << "given up, not kept for later";
}

TEST(HeadStart, OnlyAJpegWithAFrameHeaderIsDecodedAhead)
{
    for (const std::string_view picture : {"test/pattern-40x30.gif", "test/garbage.jpg", "test/absent.jpg"}) {
        const HeadStart headStart(startUpForm(picture));
        EXPECT_FALSE(HeadStart::take(picture)) << picture;
    }
}

TEST(HeadStart, TheStartUpWindowTakesItAndReleasesItWhenUnloaded)
{
    static constexpr FormSpec start = startUpForm(kPattern);
    static constexpr const FormSpec *table[] = {&start};
    const int liveBefore = liveDecodedPictures();
    const HeadStart headStart(start);
    FormRegistry registry(table);
    registry.start();
    Form *window = registry.window(start);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(HeadStart::take(kPattern)) << "the window took it";
    EXPECT_EQ(window->grab().toImage().convertToFormat(QImage::Format_RGB32), loadPicture(kPattern));
    EXPECT_EQ(liveDecodedPictures(), liveBefore + 1);

    registry.Unload(start);
    settle();
    EXPECT_EQ(liveDecodedPictures(), liveBefore);
}

TEST(HeadStart, ABrokenStartUpPictureEndsRunWithItsReport)
{
    const struct {
        const char *picture;
        const char *reason;
        bool decodedAhead; // broken only past the frame header, so the worker finds the damage
    } cases[] = {
        {"test/truncated.jpg", "truncated JPEG file", true},
        {"test/corrupt-data.jpg", "damaged image data", true},
        {"test/corrupt-header.jpg", "cannot be decoded", false},
        {"test/absent.jpg", "not found", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.picture);
        const FormSpec start = startUpForm(c.picture);
        {
            const HeadStart headStart(start);
            try {
                EXPECT_FALSE(HeadStart::take(c.picture));
                EXPECT_FALSE(c.decodedAhead);
            } catch (const AssetError &error) {
                EXPECT_TRUE(c.decodedAhead);
                EXPECT_TRUE(error.reason().contains(c.reason)) << error.reason().toStdString();
            }
        }

        const HeadStart headStart(start);
        const FormSpec *table[] = {&start};
        FormRegistry registry(table);
        MessageBoxAnswerer answerer;
        QTimer watchdog;
        watchdog.callOnTimeout([] { QCoreApplication::exit(99); });
        watchdog.start(10000);
        EXPECT_EQ(registry.run(), 1);
        ASSERT_TRUE(answerer.answered());
        EXPECT_TRUE(answerer.text().contains("Start")) << answerer.text().toStdString();
        EXPECT_TRUE(answerer.text().contains(c.picture)) << answerer.text().toStdString();
        EXPECT_TRUE(answerer.text().contains(c.reason)) << answerer.text().toStdString();
    }
}

} // namespace
} // namespace vostrel::test
