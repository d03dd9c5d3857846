// The ten topic pages: their frame, the home-page banner, the Close picture and the close box,
// text panels that keep or reset their place, and pictures that take clicks without acting.
#include "controls.h"
#include "guidetest.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace vostrel::test {
namespace {

using namespace vostrel::forms;

struct Page {
    const FormSpec *form;
    const ControlSpec *text; // the text panel that has the focus when the page opens
    QPoint menuArea;         // where the menu's button for it is
    QSize client;
    QPoint banner;  // a point of the banner; on six pages inside the strip it covers a picture
    QPoint close;   // a point of the Close picture
    QPoint picture; // a point of an illustration
};

const Page kPages[] = {
    {&Overview, &overview::text, {528, 436}, {718, 588}, {60, 570}, {600, 567}, {60, 390}},
    {&Features, &features::text, {112, 236}, {720, 587}, {60, 570}, {600, 567}, {60, 60}},
    {&Cheats, &cheats::text, {528, 236}, {720, 587}, {60, 570}, {600, 567}, {60, 200}},
    {&Weapons, &weapons::leftText, {528, 288}, {726, 587}, {60, 570}, {608, 567}, {40, 300}},
    {&Clothing, &clothing::text, {112, 288}, {720, 587}, {60, 570}, {600, 567}, {30, 20}},
    {&Eating, &eating::text, {112, 340}, {720, 587}, {60, 570}, {600, 567}, {150, 60}},
    {&Walkthrough, &walkthrough::text, {528, 340}, {720, 587}, {60, 560}, {600, 567}, {60, 500}},
    {&Gangs, &gangs::text, {112, 388}, {720, 587}, {60, 570}, {600, 567}, {60, 500}},
    {&Vehicles, &vehicles::text, {528, 388}, {720, 587}, {60, 570}, {600, 567}, {60, 400}},
    {&Locations, &locations::text, {112, 440}, {720, 587}, {60, 570}, {600, 567}, {60, 300}},
};

TEST_F(Guide, EveryPageOpensFromTheMenuInItsFrame)
{
    Form *menu = show(Vostrel);
    for (const Page &page : kPages) {
        SCOPED_TRACE(page.form->name);
        QApplication::setActiveWindow(menu);
        clickAt(menu, page.menuArea);
        Form *window = registry.window(*page.form);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(window->size(), page.client);
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(window->windowIcon().isNull());

        // The first text panel has the focus and shows the start of its text.
        auto *panel = qobject_cast<QPlainTextEdit *>(QApplication::focusWidget());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->window(), window);
        EXPECT_EQ(window->controlOf(panel), page.text);
        EXPECT_EQ(panel->verticalScrollBar()->value(), 0);
        EXPECT_GT(panel->toPlainText().size(), 1000);

        // The banner shows the hand pointer, the Close picture the arrow.
        EXPECT_EQ(window->childAt(page.banner)->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(window->childAt(page.close)->cursor().shape(), Qt::ArrowCursor);
    }
    for (const FormSpec *form : forms::table())
        EXPECT_EQ(loaded(*form), form != &Load && form != &Quillon) << form->name;
}

TEST_F(Guide, OnlyTheClothingPageIsLightGrey)
{
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (const Page &page : kPages) {
        Form *window = show(*page.form);
        // Left of the Close picture, right of the banner: bare form on every page.
        const QColor bare = window->grab().toImage().pixelColor(486, 584);
        EXPECT_EQ(bare, page.form == &Clothing ? QColor(224, 224, 224) : face) << page.form->name;
    }
}

TEST_F(Guide, TheBannerOpensOneAboutWindowAndThePageStays)
{
    Form *about = nullptr;
    for (const Page &page : kPages) {
        SCOPED_TRACE(page.form->name);
        Form *window = show(*page.form);
        clickAt(window, page.banner);
        ASSERT_TRUE(loaded(Quillon));
        if (!about)
            about = registry.window(Quillon);
        EXPECT_EQ(registry.window(Quillon), about) << "one about window, brought to the front";
        EXPECT_TRUE(QTest::qWaitForWindowActive(about));
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(Guide, ClosePictureAndCloseBoxUnloadOnlyTheirOwnPage)
{
    for (const Page &page : kPages) {
        SCOPED_TRACE(page.form->name);
        show(Vostrel);
        const FormSpec &other = page.form == &Gangs ? Cheats : Gangs;
        Form *neighbour = show(other);

        Form *window = show(*page.form);
        clickAt(window, page.close);
        EXPECT_FALSE(loaded(*page.form)) << "Close picture";
        window = show(*page.form);
        window->close();
        EXPECT_FALSE(loaded(*page.form)) << "close box";

        EXPECT_TRUE(loaded(Vostrel));
        EXPECT_EQ(registry.window(other), neighbour);
        EXPECT_TRUE(neighbour->isVisible());
        EXPECT_FALSE(registry.hasEnded());
    }
}

TEST_F(Guide, PicturesTakeClicksButDoNothing)
{
    for (const Page &page : kPages) {
        Form *window = show(*page.form);
        auto *picture = dynamic_cast<ImageControl *>(window->childAt(page.picture));
        ASSERT_NE(picture, nullptr) << page.form->name;
        ASSERT_FALSE(picture->picture().isNull()) << page.form->name;
        clickAt(window, page.picture);
        EXPECT_TRUE(loaded(*page.form)) << page.form->name;
        EXPECT_FALSE(loaded(Quillon)) << page.form->name;
    }
}

TEST_F(Guide, AnOpenPageKeepsItsPlaceAndAReopenedOneStartsAtTheTop)
{
    show(Vostrel);
    Form *vehicles = show(Vehicles);
    QScrollBar *bar = vehicles->control<TextPanel>(vehicles::text).verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the long vehicle list scrolls";
    bar->setValue(bar->maximum() / 2);
    const int place = bar->value();

    EXPECT_EQ(show(Vehicles), vehicles);
    EXPECT_EQ(bar->value(), place);

    vehicles->close();
    Form *again = show(Vehicles);
    EXPECT_EQ(again->control<TextPanel>(vehicles::text).verticalScrollBar()->value(), 0);
}

// The Weapons page's forty pictures stand in ten columns and four rows, 64 pixels square on a pitch
// of 72: the columns from x 8 to 656, the rows from y 264 to 480, each cell holding the control
// named here.
TEST_F(Guide, TheWeaponPicturesStandInTheirGrid)
{
    const int columns[] = {8, 80, 152, 224, 296, 368, 440, 512, 584, 656};
    const int rows[] = {264, 336, 408, 480};
    const char *const cells[4][10] = {
        {"Image4", "Image1", "Image34", "Image35", "Image36", "Image37", "Image38", "Image39", "Image40", "Image41"},
        {"Image2", "Image7", "Image8", "Image9", "Image10", "Image28", "Image17", "Image18", "Image19", "Image31"},
        {"Image6", "Image26", "Image11", "Image12", "Image13", "Image29", "Image20", "Image21", "Image22", "Image32"},
        {"Image3", "Image27", "Image14", "Image15", "Image16", "Image30", "Image23", "Image24", "Image25", "Image33"},
    };
    Form *window = show(Weapons);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 10; ++c) {
            SCOPED_TRACE(cells[r][c]);
            const auto *picture
                = dynamic_cast<ImageControl *>(window->findChild<QWidget *>(QString::fromLatin1(cells[r][c])));
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->geometry(), QRect(columns[c], rows[r], 64, 64));
            EXPECT_EQ(picture->picture().size(), QSize(64, 64));
            // What a reader sees at the cell's middle is that picture.
            EXPECT_EQ(window->childAt(columns[c] + 32, rows[r] + 32), picture);
        }
    }
}

TEST_F(Guide, TabMovesFromTheLeftWeaponsPanelToTheRightOne)
{
    Form *weapons = show(Weapons);
    ASSERT_TRUE(QTest::qWaitForWindowActive(weapons));
    EXPECT_EQ(weapons->controlOf(QApplication::focusWidget()), &weapons::leftText);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(weapons->controlOf(QApplication::focusWidget()), &weapons::rightText);
}

} // namespace
} // namespace vostrel::test
