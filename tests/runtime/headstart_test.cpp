// The start-up window on the screen sooner: its picture decoded on a worker thread (the window
// built first takes it, the same picture a decoding then would give; a window that asks for
// another picture first gives it up), its icon and pointer set just after its first frame. A
// broken picture, icon or cursor still reaches the error report, naming the form and the file.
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
    return {.name = "Start",
            .caption = "Start",
            .clientWidth = 40,
            .clientHeight = 30,
            .border = Border::None,
            .showInTaskbar = false,
            .backPicture = backPicture};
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

// A start-up form with an icon and a click area with the hand pointer.
struct DecoratedForm {
    explicit DecoratedForm(std::string_view icon = "test/icon.ico", std::string_view cursor = "test/hand.cur")
        : controls{{.name = "Link", .kind = ControlKind::Image, .rect = {0, 20, 40, 10}, .cursor = cursor}}
        , spec(startUpForm(kPattern))
    {
        spec.icon = icon;
        spec.controls = controls;
    }
    DecoratedForm(const DecoratedForm &) = delete;
    DecoratedForm &operator=(const DecoratedForm &) = delete;
    ControlSpec controls[1];
    FormSpec spec;
};

// Runs the registry until the program ends, answering its error report; returns the exit status.
int runAnsweringTheReport(FormRegistry &registry, MessageBoxAnswerer &answerer)
{
    QTimer watchdog;
    watchdog.callOnTimeout([] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    const int status = registry.run();
    EXPECT_TRUE(answerer.answered());
    return status;
}

TEST(HeadStart, TheStartUpWindowGetsItsIconPointerAndActivationJustAfterItsFirstFrame)
{
    const DecoratedForm form;
    const FormSpec *table[] = {&form.spec};
    const HeadStart headStart(form.spec);
    FormRegistry registry(table);

    // What the window looked like when its first paint began.
    struct FirstPaint final : QObject {
        bool seen = false;
        bool hadIcon = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (!seen && event->type() == QEvent::Paint && watched->objectName() == "Start") {
                seen = true;
                hadIcon = !static_cast<QWidget *>(watched)->windowIcon().isNull();
            }
            return false;
        }
    } firstPaint;
    qApp->installEventFilter(&firstPaint);
    registry.start();
    Form *window = registry.window(form.spec);
    ASSERT_NE(window, nullptr);
    QWidget *link = window->findChild<QWidget *>("Link");
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(waitFor([&] { return !window->windowIcon().isNull(); }));
    qApp->removeEventFilter(&firstPaint);
    EXPECT_TRUE(firstPaint.seen);
    EXPECT_FALSE(firstPaint.hadIcon) << "the icon waits for the first frame";
    // (Qt's offscreen platform activates a window as it shows it, so only that it ends up active
    // can be seen here.)
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(window->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_EQ(link->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(link->cursor().hotSpot(), QPoint(12, 1));

    // Only the start-up window waits: the next one is built with them and activated as shown.
    static constexpr ControlSpec pageControls[]
        = {{.name = "Link", .kind = ControlKind::Image, .rect = {0, 0, 40, 10}, .cursor = "test/hand.cur"}};
    static constexpr FormSpec page{
        .name = "Page", .clientWidth = 40, .clientHeight = 30, .icon = "test/icon.ico", .controls = pageControls};
    const FormSpec *pages[] = {&page};
    FormRegistry second(pages);
    second.Show(page);
    EXPECT_FALSE(second.window(page)->windowIcon().isNull());
    EXPECT_EQ(second.window(page)->findChild<QWidget *>("Link")->cursor().hotSpot(), QPoint(12, 1));
    EXPECT_TRUE(QTest::qWaitForWindowActive(second.window(page)));
}

TEST(HeadStart, ABrokenIconOrPointerOfTheStartUpWindowIsReportedAfterItsFirstFrame)
{
    const struct {
        DecoratedForm form;
        const char *asset;
        const char *reason;
    } cases[] = {
        {DecoratedForm("test/truncated.ico"), "test/truncated.ico", "truncated ICO file"},
        {DecoratedForm("test/icon.ico", "test/corrupt.cur"), "test/corrupt.cur", "cannot be decoded"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.asset);
        const FormSpec *table[] = {&c.form.spec};
        const HeadStart headStart(c.form.spec);
        FormRegistry registry(table);
        MessageBoxAnswerer answerer;
        EXPECT_EQ(runAnsweringTheReport(registry, answerer), 1);
        EXPECT_TRUE(answerer.text().contains("Cannot show Start")) << answerer.text().toStdString();
        EXPECT_TRUE(answerer.text().contains(c.asset)) << answerer.text().toStdString();
        EXPECT_TRUE(answerer.text().contains(c.reason)) << answerer.text().toStdString();
    }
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
        EXPECT_EQ(runAnsweringTheReport(registry, answerer), 1);
        EXPECT_TRUE(answerer.text().contains("Start")) << answerer.text().toStdString();
        EXPECT_TRUE(answerer.text().contains(c.picture)) << answerer.text().toStdString();
        EXPECT_TRUE(answerer.text().contains(c.reason)) << answerer.text().toStdString();
    }
}

} // namespace
} // namespace vostrel::test
