// How a window is built from its layout: stacking and hit-testing, the window's frame, size and
// place, keyboard focus, labels, text panels and pictures.
#include "controls.h"
#include "guitest.h"
#include "testforms.h"

#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace vostrel::test {
namespace {

constexpr char kTop[] = "Top";
constexpr char kUnder[] = "Under";
constexpr char kBeneath[] = "Beneath";
constexpr char kArea[] = "Area";

// Overlapping controls of every kind, in stored order (the first listed lies on top):
//   Top     click area 10,10 50x50, above Under where they overlap (30..59, 30..59)
//   Under   picture 30,30 40x30
//   Silent  click area without a handler, above Beneath in 0..99 x 100..149
//   Beneath click area 0,100 200x60
//   Area    transparent empty label 120,20 70x60; Panel, a windowed control listed after it,
//           still lies above it in 120..159 x 20..39
//   Panel   text panel 100,0 60x40, tab index 1
//   First   text panel 0,170 100x30, tab index 0
constexpr ControlSpec kStackControls[] = {
    {.name = "Top", .kind = ControlKind::Image, .rect = {10, 10, 50, 50}, .onClick = logClick<kTop>},
    {.name = "Under",
     .kind = ControlKind::Image,
     .rect = {30, 30, 40, 30},
     .picture = "test/pattern-40x30.jpg",
     .onClick = logClick<kUnder>},
    {.name = "Silent", .kind = ControlKind::Image, .rect = {0, 100, 100, 50}},
    {.name = "Beneath", .kind = ControlKind::Image, .rect = {0, 100, 200, 60}, .onClick = logClick<kBeneath>},
    {.name = "Area",
     .kind = ControlKind::Label,
     .rect = {120, 20, 70, 60},
     .transparent = true,
     .onClick = logClick<kArea>},
    {.name = "Panel",
     .kind = ControlKind::TextBox,
     .rect = {100, 0, 60, 40},
     .text = "test/text.txt",
     .font = &kPanelFont,
     .keyboard = {.tabIndex = 1}},
    {.name = "First",
     .kind = ControlKind::TextBox,
     .rect = {0, 170, 100, 30},
     .text = "test/text.txt",
     .font = &kPanelFont,
     .keyboard = {.tabIndex = 0}},
};
constexpr auto kStackControlTable = inOrder(kStackControls);
constexpr FormSpec kStack{.name = "Stack",
                          .caption = "Stack",
                          .clientWidth = 200,
                          .clientHeight = 200,
                          .border = Border::None,
                          .controls = kStackControlTable};
constexpr const FormSpec *kStackTable[] = {&kStack};

class StackedForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        eventLog().clear();
        registry.Show(kStack);
        window = registry.window(kStack);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    FormRegistry registry{kStackTable};
    Form *window = nullptr;
};

TEST_F(StackedForm, AClickGoesToTheTopmostControlAndNeverFallsThrough)
{
    const struct {
        QPoint at;
        const char *expected; // nullptr: no handler runs
    } cases[] = {
        {{15, 15}, kTop},       // Top alone
        {{45, 45}, kTop},       // Top over Under
        {{65, 45}, kUnder},     // Under's picture beyond Top
        {{50, 120}, nullptr},   // Silent, without a handler, over Beneath
        {{150, 120}, kBeneath}, // Beneath alone
        {{130, 30}, nullptr},   // the text panel lies above the label, though listed after it
        {{170, 60}, kArea},     // a transparent empty label is a click area
        {{195, 5}, nullptr},    // the bare form
    };
    for (const auto &c : cases) {
        eventLog().clear();
        clickAt(window, c.at);
        const std::vector<std::string> expected
            = c.expected ? std::vector<std::string>{std::string("click:") + c.expected} : std::vector<std::string>{};
        EXPECT_EQ(eventLog(), expected) << "click at " << c.at.x() << ", " << c.at.y();
    }
}

TEST_F(StackedForm, AClickIsPressAndReleaseOverTheSameControl)
{
    QWindow *handle = window->windowHandle();
    // Pressed on Top, released on Under: neither is clicked.
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, {15, 15});
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, {65, 45});
    // Pressed on Under, released inside Under's rectangle but where Top lies above it.
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, {65, 45});
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, {45, 45});
    // The right button clicks nothing.
    QTest::mouseClick(handle, Qt::RightButton, Qt::NoModifier, {15, 15});
    EXPECT_TRUE(eventLog().empty());
    // Press and release over the same control, even after moving about inside it.
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, {15, 15});
    QTest::mouseMove(handle, {40, 20});
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, {40, 20});
    EXPECT_EQ(eventLog(), std::vector<std::string>{"click:Top"});
}

TEST_F(StackedForm, TheLowestTabIndexHasTheFocusAndTabFollowsTheIndex)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget *first = window->findChild<QWidget *>("First");
    QWidget *panel = window->findChild<QWidget *>("Panel");
    EXPECT_EQ(QApplication::focusWidget(), first);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), panel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), first);
    // Pictures and labels never take the focus.
    for (const char *name : {"Top", "Under", "Area"})
        EXPECT_EQ(window->findChild<QWidget *>(name)->focusPolicy(), Qt::NoFocus) << name;
}

TEST_F(StackedForm, APictureIsDrawnUnscaledWhereTheLayoutPutsIt)
{
    const QImage shot = window->grab().toImage();
    const QImage picture = static_cast<ImageControl *>(window->findChild<QWidget *>("Under"))->picture();
    ASSERT_EQ(picture.size(), QSize(40, 30));
    // Beyond Top (which draws nothing), the form shows Under's own pixels.
    for (QPoint p : {QPoint(35, 5), QPoint(39, 29), QPoint(31, 15)})
        EXPECT_EQ(shot.pixel(QPoint(30, 30) + p), picture.pixel(p)) << p.x() << ", " << p.y();
}

// The window around the client area: border, buttons, taskbar, size and place.
TEST(FormWindow, FrameSizeAndPlaceFollowTheLayout)
{
    static constexpr FormSpec splash{
        .name = "Splash", .clientWidth = 300, .clientHeight = 199, .border = Border::None, .showInTaskbar = false};
    static constexpr FormSpec menu{.name = "Menu",
                                   .caption = "Menu",
                                   .clientWidth = 320,
                                   .clientHeight = 233,
                                   .border = Border::None,
                                   .maxButton = false,
                                   .minButton = false};
    static constexpr FormSpec page{.name = "Page",
                                   .caption = "Vostrel: Page",
                                   .clientWidth = 361,
                                   .clientHeight = 293,
                                   .border = Border::FixedSingle,
                                   .maxButton = false,
                                   .minButton = false};
    static constexpr const FormSpec *table[] = {&splash, &menu, &page};
    FormRegistry registry(table);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const FormSpec *spec : table) {
        registry.Show(*spec);
        Form *window = registry.window(*spec);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const QString name = window->objectName();
        EXPECT_EQ(window->size(), QSize(spec->clientWidth, spec->clientHeight)) << name.toStdString();
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << name.toStdString();
        EXPECT_EQ(window->windowTitle().toStdString(), spec->caption);
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), spec->border == Border::None) << name.toStdString();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << name.toStdString();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << name.toStdString();
        // Only a window the taskbar leaves out is a splash window to the window manager.
        EXPECT_EQ(window->windowType() == Qt::SplashScreen, !spec->showInTaskbar) << name.toStdString();
        if (spec->border == Border::FixedSingle) {
            EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        }
        const QRect frame = window->frameGeometry();
        EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1) << name.toStdString();
        EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1) << name.toStdString();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << name.toStdString();
    }
}

TEST(Label, DrawsItsCaptionAsTheLayoutSays)
{
    static constexpr FontSpec bold{.face = "Arial", .points = 9.75, .weight = 700};
    static constexpr ControlSpec controls[] = {
        {.name = "Opaque",
         .kind = ControlKind::Label,
         .rect = {8, 8, 120, 60},
         .caption = "A caption long enough to need a second line in a narrow label",
         .textColour = Rgb{128, 0, 0},
         .align = Align::Centre,
         .font = &bold},
        {.name = "Clear", .kind = ControlKind::Label, .rect = {8, 80, 120, 20}, .transparent = true},
    };
    static constexpr auto controlTable = inOrder(controls);
    static constexpr FormSpec form{.name = "Labels",
                                   .clientWidth = 200,
                                   .clientHeight = 120,
                                   .backColour = Rgb{10, 20, 30},
                                   .controls = controlTable};
    static constexpr const FormSpec *table[] = {&form};
    FormRegistry registry(table);
    registry.Show(form);
    Form *window = registry.window(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    auto *opaque = window->findChild<QLabel *>("Opaque");
    EXPECT_TRUE(opaque->wordWrap());
    EXPECT_EQ(opaque->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(opaque->font().pixelSize(), 13); // 9.75 pt at 96 dots per inch
    EXPECT_EQ(opaque->font().weight(), QFont::Bold);
    EXPECT_EQ(opaque->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_GT(opaque->heightForWidth(120), QFontMetrics(opaque->font()).height()) << "wraps onto more lines";

    const QImage shot = window->grab().toImage();
    // The opaque label fills its rectangle with the button face, not the form's colour...
    EXPECT_EQ(QColor(shot.pixel(9, 66)), QApplication::palette().color(QPalette::Button));
    // ...and the transparent empty one draws nothing at all.
    for (QPoint p : {QPoint(9, 81), QPoint(60, 90), QPoint(127, 99)})
        EXPECT_EQ(QColor(shot.pixel(p)), QColor(10, 20, 30));
}

TEST(TextPanel, ShowsTheWholeTextReadOnlyFromTheTop)
{
    static constexpr ControlSpec controls[] = {
        {.name = "Short",
         .kind = ControlKind::TextBox,
         .rect = {0, 0, 200, 100},
         .text = "test/text.txt",
         .font = &kPanelFont},
    };
    static constexpr auto controlTable = inOrder(controls);
    static constexpr FormSpec form{.name = "Panels", .clientWidth = 200, .clientHeight = 100, .controls = controlTable};
    static constexpr const FormSpec *table[] = {&form};
    FormRegistry registry(table);
    registry.Show(form);
    auto *panel = registry.window(form)->findChild<QPlainTextEdit *>("Short");
    ASSERT_NE(panel, nullptr);

    // Windows-1251 decoded, CR LF pairs made line breaks, tabs kept.
    EXPECT_EQ(panel->toPlainText(), QString::fromUtf8("First line\n\tTabbed line\nAn em \u2014 dash\n"));
    EXPECT_TRUE(panel->isReadOnly());
    EXPECT_EQ(panel->font().family(), "Arial");
    EXPECT_EQ(panel->font().pixelSize(), 12);
    EXPECT_EQ(panel->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(panel->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(panel->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Arial 9 pt averages 5 pixels a character, so tabs stop every 40 pixels (whichever metric
    // twin of Arial the machine has).
    EXPECT_EQ(panel->tabStopDistance(), 40);
    // The text fits: the scroll bar is there, but greyed out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    EXPECT_TRUE(panel->verticalScrollBar()->isVisible());
    EXPECT_FALSE(panel->verticalScrollBar()->isEnabled());

    // Typing changes nothing; selecting and copying works.
    panel->setFocus();
    QTest::keyClicks(panel, "typed");
    QTest::keyClick(panel, Qt::Key_Delete);
    EXPECT_TRUE(panel->toPlainText().startsWith("First line"));
    QTest::keyClick(panel, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(panel, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), panel->toPlainText());
}

TEST(TextPanel, ALongTextScrollsByWheelAndKeysAndStartsAtTheTop)
{
    static constexpr ControlSpec controls[] = {
        {.name = "Long",
         .kind = ControlKind::TextBox,
         .rect = {0, 0, 120, 40},
         .text = "test/text.txt",
         .font = &kPanelFont},
    };
    static constexpr auto controlTable = inOrder(controls);
    static constexpr FormSpec form{.name = "Panels", .clientWidth = 120, .clientHeight = 40, .controls = controlTable};
    static constexpr const FormSpec *table[] = {&form};
    FormRegistry registry(table);
    registry.Show(form);
    auto *panel = registry.window(form)->findChild<QPlainTextEdit *>("Long");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    QScrollBar *bar = panel->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "three lines do not fit in 40 pixels";
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->value(), 0);

    QWheelEvent wheel(QPointF(30, 20), panel->viewport()->mapToGlobal(QPointF(30, 20)), {}, {0, -120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(panel->viewport(), &wheel);
    EXPECT_GT(bar->value(), 0);

    bar->setValue(0);
    panel->setFocus();
    QTest::keyClick(panel, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST(Pictures, CursorAndIconComeFromTheirFiles)
{
    static constexpr ControlSpec controls[] = {
        {.name = "Link",
         .kind = ControlKind::Image,
         .rect = {0, 0, 40, 30},
         .picture = "test/pattern-40x30.gif",
         .cursor = "test/hand.cur"},
        {.name = "Plain", .kind = ControlKind::Image, .rect = {50, 0, 40, 30}},
    };
    static constexpr auto controlTable = inOrder(controls);
    static constexpr FormSpec form{
        .name = "Pictures", .clientWidth = 100, .clientHeight = 40, .icon = "test/icon.ico", .controls = controlTable};
    static constexpr const FormSpec *table[] = {&form};
    FormRegistry registry(table);
    registry.Show(form);
    Form *window = registry.window(form);
    ASSERT_NE(window, nullptr);

    const QCursor hand = window->findChild<QWidget *>("Link")->cursor();
    EXPECT_EQ(hand.shape(), Qt::BitmapCursor);
    EXPECT_EQ(hand.hotSpot(), QPoint(12, 1));
    EXPECT_EQ(hand.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(window->findChild<QWidget *>("Plain")->cursor().shape(), Qt::ArrowCursor);

    const QImage gif = static_cast<ImageControl *>(window->findChild<QWidget *>("Link"))->picture();
    EXPECT_EQ(gif.size(), QSize(40, 30));
    EXPECT_FALSE(gif.hasAlphaChannel()) << "pictures are drawn opaque";

    const QImage icon = window->windowIcon().pixmap(32, 32).toImage();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(icon.pixel(31, 0)), 0) << "the icon's mask keeps its corner transparent";
    EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255);
}

} // namespace
} // namespace vostrel::test
