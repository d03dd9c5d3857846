// The start-up window on the screen sooner: its picture decoded on a worker thread (the window
// built first takes it, the same picture a decoding then would give; a window that asks for
// another picture first gives it up), its icon and pointer set just after its first frame. A
// broken picture, icon or cursor still reaches the error report, naming the form and the file.
#include "assets.h"
#include "form.h"
#include "formregistry.h"
#include "guitest.h"
#include "headstart.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <memory>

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

TEST(HeadStart, HandsItsPictureOverOnce)
{
    const QImage decodedNow = decodePicture(kPattern, readAsset(kPattern));
    HeadStart headStart(startUpForm(kPattern));
    const std::optional<QImage> ahead = headStart.decodedAhead(kPattern);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(*ahead, decodedNow);
    EXPECT_FALSE(headStart.decodedAhead(kPattern)) << "handed over once";
}

TEST(HeadStart, AnotherFirstPictureGivesItUp)
{
    HeadStart headStart(startUpForm(kPattern));
    EXPECT_FALSE(headStart.decodedAhead("test/pattern-40x30.gif"));
    EXPECT_FALSE(headStart.decodedAhead(kPattern)) << "given up, not kept for later";
}

TEST(HeadStart, OnlyAJpegWithAFrameHeaderIsDecodedAhead)
{
    for (const std::string_view picture : {"test/pattern-40x30.gif", "test/garbage.jpg", "test/absent.jpg"}) {
        HeadStart headStart(startUpForm(picture));
        EXPECT_FALSE(headStart.decodedAhead(picture)) << picture;
    }
}

// The head start installed on the registry, as the program installs it; the registry keeps it.
HeadStart &installHeadStart(FormRegistry &registry, const FormSpec &startUpForm)
{
    auto headStart = std::make_unique<HeadStart>(startUpForm);
    HeadStart &installed = *headStart;
    registry.install(std::move(headStart));
    return installed;
}

TEST(HeadStart, TheStartUpWindowTakesItAndReleasesItWhenUnloaded)
{
    static constexpr FormSpec start = startUpForm(kPattern);
    static constexpr const FormSpec *table[] = {&start};
    const int liveBefore = liveDecodedPictures();
    FormRegistry registry(table);
    HeadStart &headStart = installHeadStart(registry, start);
    registry.start();
    Form *window = registry.window(start);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(headStart.decodedAhead(kPattern)) << "the window took it";
    EXPECT_EQ(window->grab().toImage().convertToFormat(QImage::Format_RGB32), loadPicture(kPattern));
    EXPECT_EQ(liveDecodedPictures(), liveBefore + 1);

    registry.Unload(start);
    settle();
    EXPECT_EQ(liveDecodedPictures(), liveBefore);
}

// A start-up form with an icon and a click area with the hand pointer.
struct DecoratedForm {
    explicit DecoratedForm(std::string_view icon = "test/icon.ico", std::string_view cursor = "test/hand.cur")
        : link{.name = "Link", .kind = ControlKind::Image, .rect = {0, 20, 40, 10}, .cursor = cursor}
        , spec(startUpForm(kPattern))
    {
        spec.icon = icon;
        spec.controls = controls;
    }
    DecoratedForm(const DecoratedForm &) = delete;
    DecoratedForm &operator=(const DecoratedForm &) = delete;
    ControlSpec link;
    const ControlSpec *controls[1] = {&link};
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
    static constexpr ControlSpec pageLink{
        .name = "Link", .kind = ControlKind::Image, .rect = {0, 0, 40, 10}, .cursor = "test/hand.cur"};
    static constexpr const ControlSpec *pageControls[] = {&pageLink};
    static constexpr FormSpec page{
        .name = "Page", .clientWidth = 40, .clientHeight = 30, .icon = "test/icon.ico", .controls = pageControls};
    const DecoratedForm form;
    const FormSpec *table[] = {&form.spec, &page};
    FormRegistry registry(table);
    installHeadStart(registry, form.spec);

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
    registry.Show(page);
    Form *next = registry.window(page);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->windowIcon().isNull());
    EXPECT_EQ(next->findChild<QWidget *>("Link")->cursor().hotSpot(), QPoint(12, 1));
    EXPECT_TRUE(QTest::qWaitForWindowActive(next));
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
        FormRegistry registry(table);
        installHeadStart(registry, c.form.spec);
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
            HeadStart headStart(start);
            try {
                EXPECT_FALSE(headStart.decodedAhead(c.picture));
                EXPECT_FALSE(c.decodedAhead);
            } catch (const AssetError &error) {
                EXPECT_TRUE(c.decodedAhead);
                EXPECT_TRUE(error.reason().contains(c.reason)) << error.reason().toStdString();
            }
        }

        const FormSpec *table[] = {&start};
        FormRegistry registry(table);
        installHeadStart(registry, start);
        MessageBoxAnswerer answerer;
        EXPECT_EQ(runAnsweringTheReport(registry, answerer), 1);
        EXPECT_TRUE(answerer.text().contains("Start")) << answerer.text().toStdString();
        EXPECT_TRUE(answerer.text().contains(c.picture)) << answerer.text().toStdString();
        EXPECT_TRUE(answerer.text().contains(c.reason)) << answerer.text().toStdString();
    }
}

} // namespace
} // namespace vostrel::test
