/*
 * Builds plain Qt widget windows that show the same pictures and texts as each measured page, and
 * times opening them against the forms runtime's own windows. Each twin builder makes a hidden,
 * fixed-size top-level widget with window(), places QLabel pictures and read-only QPlainTextEdit
 * texts at fixed pixel positions, and gives one text the focus. pageCases() pairs each page's
 * FormSpec with its twin builder. openAndCloseForm and openAndCloseTwin stop the clock at the
 * first paint that PaintWatch reports, then close, destroy and settle(), so cleanup stays outside
 * both this measurement and the next. formLoads builds a form once in a scratch registry to check
 * its assets.
 */
#include "twins.h"

#include "benchsupport.h"

#include "assets.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextOption>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace vostrel::bench {

// ---------------------------------------------------------------------------------------------
// The twins, written the way a Qt programmer would write these windows by hand. Pictures are
// decoded each time a window is built (never through QPixmapCache), as the guide does, so both
// sides do the same work.
namespace {

// Reads from the ":/assets/" resource prefix; when the asset is missing or unreadable,
// QImageReader::read returns a null QImage.
QImage decode(const char *asset)
{
    QImageReader reader(QStringLiteral(":/assets/") + QLatin1String(asset));
    return reader.read();
}

// CustomizeWindowHint drops the default decorations, so only the title, system menu and close
// button remain. The window has no parent and is left hidden; the caller owns it.
QWidget *window(const char *caption, int width, int height)
{
    auto *w = new QWidget(nullptr,
                          Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowCloseButtonHint);
    w->setWindowTitle(QString::fromUtf8(caption));
    w->setFixedSize(width, height);
    // The icon is decoded again for every window, like every other picture here.
    w->setWindowIcon(QIcon(QPixmap::fromImage(decode("shared/AppIcon.ico"))));
    return w;
}

// The label takes the image's own size, so x and y alone fix its place; a null image gives a 0 x 0
// label.
QLabel *picture(QWidget *parent, int x, int y, const char *asset)
{
    const QImage image = decode(asset);
    auto *label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(image));
    label->setGeometry(x, y, image.width(), image.height());
    return label;
}

QPlainTextEdit *text(QWidget *parent, int x, int y, int width, int height, const char *asset)
{
    QFile file(QStringLiteral(":/assets/") + QLatin1String(asset));
    file.open(QIODevice::ReadOnly);
    // The texts are decoded as windows-1251; replacing CRLF leaves each line break as a single
    // newline.
    QString content = QStringDecoder("windows-1251").decode(file.readAll());
    content.replace(QLatin1String("\r\n"), QLatin1String("\n"));

    auto *edit = new QPlainTextEdit(parent);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    edit->setFont(font);
    edit->setReadOnly(true);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Laid out as the guide lays it out: tab stops every eight average characters of the
    // 9-point face (5 pixels each), a 2-pixel margin, long words broken anywhere.
    edit->setTabStopDistance(40);
    edit->document()->setDocumentMargin(2);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->setPlainText(content);
    edit->setGeometry(x, y, width, height);
    return edit;
}

// The banner and the Close picture along the bottom of every page.
void bottom(QWidget *page, int bannerX, int closeX, int closeY)
{
    // The Close art is only a picture here; nothing in this file reacts to a click on it.
    picture(page, closeX, closeY, "shared/CloseButtonArt.gif");
    QLabel *banner = picture(page, bannerX, 560, "shared/HomePageBanner.jpg");
    // Only the banner gets the hand cursor, decoded from a .cur resource on each build.
    banner->setCursor(QCursor(QPixmap::fromImage(decode("shared/HandCursor.cur"))));
}

// Four 200 x 140 screenshots down the left, a text beside them.
QWidget *fourShots(const char *caption, int textHeight, const char *const shots[4], const char *textAsset)
{
    QWidget *page = window(caption, 720, 587);
    // The step of 144 is a 140-pixel shot plus a 4-pixel gap, which puts the shots at y = 8, 152,
    // 296 and 440.
    for (int i = 0; i < 4; ++i)
        picture(page, 8, 8 + 144 * i, shots[i]);
    bottom(page, 8, 488, 552);
    // x = 216 is the 8-pixel margin, the 200-pixel shot and another 8; with a width of 497 the
    // text ends at 713 in the 720-wide window.
    text(page, 216, 8, 497, textHeight, textAsset)->setFocus();
    return page;
}

QWidget *cheatsTwin()
{
    // The array is static because fourShots reads exactly four pointers from it after this call.
    static const char *const shots[]
        = {"cheats/Image1.jpg", "cheats/Image2.jpg", "cheats/Image3.jpg", "cheats/Image4.jpg"};
    return fourShots("Vostrel: Cheats", 537, shots, "cheats/Text1.txt");
}

QWidget *featuresTwin()
{
    static const char *const shots[]
        = {"features/Image1.jpg", "features/Image2.jpg", "features/Image3.jpg", "features/Image4.jpg"};
    return fourShots("Vostrel: Features", 537, shots, "features/Text1.txt");
}

QWidget *gangsTwin()
{
    static const char *const shots[] = {"gangs/Image1.jpg", "gangs/Image2.jpg", "gangs/Image3.jpg", "gangs/Image4.jpg"};
    // The gangs text is 539 high, against 537 on the other four-shot pages.
    return fourShots("Vostrel: Gangs", 539, shots, "gangs/Text1.txt");
}

QWidget *locationsTwin()
{
    static const char *const shots[]
        = {"locations/Image1.jpg", "locations/Image2.jpg", "locations/Image3.jpg", "locations/Image4.jpg"};
    return fourShots("Vostrel: Locations", 537, shots, "locations/Text1.txt");
}

QWidget *overviewTwin()
{
    QWidget *page = window("Vostrel: Overview", 718, 588);
    // The pictures are stacked top to bottom as Image4, Image3, Image2.
    picture(page, 8, 8, "overview/Image4.jpg");
    picture(page, 8, 208, "overview/Image3.jpg");
    picture(page, 8, 384, "overview/Image2.jpg");
    bottom(page, 8, 488, 552);
    text(page, 160, 8, 553, 537, "overview/Text1.txt")->setFocus();
    return page;
}

QWidget *vehiclesTwin()
{
    QWidget *page = window("Vostrel: Vehicles", 720, 587);
    picture(page, 8, 8, "vehicles/Image1.jpg");
    picture(page, 8, 120, "vehicles/Image2.jpg");
    picture(page, 8, 232, "vehicles/Image3.jpg");
    picture(page, 8, 344, "vehicles/Image4.jpg");
    bottom(page, 8, 488, 552);
    text(page, 168, 8, 545, 537, "vehicles/Text1.txt")->setFocus();
    return page;
}

QWidget *walkthroughTwin()
{
    QWidget *page = window("Vostrel: Walktrough-Guide", 720, 587);
    picture(page, 8, 8, "walkthrough/Image1.jpg");
    picture(page, 8, 120, "walkthrough/Image2.jpg");
    picture(page, 8, 232, "walkthrough/Image3.jpg");
    picture(page, 8, 344, "walkthrough/Image4.jpg");
    // Walkthrough adds a fifth picture at y = 456, after the four spaced 112 apart.
    picture(page, 8, 456, "walkthrough/Image6.jpg");
    bottom(page, 8, 488, 552);
    text(page, 168, 8, 545, 537, "walkthrough/Text1.txt")->setFocus();
    return page;
}

QWidget *eatingTwin()
{
    QWidget *page = window("Vostrel: Eating", 720, 587);
    picture(page, 8, 8, "eating/Image1.jpg");
    // The second eating picture sits beside the first, at x = 112, not below it.
    picture(page, 112, 8, "eating/Image2.jpg");
    picture(page, 8, 152, "eating/Image3.gif");
    picture(page, 8, 216, "eating/Image4.gif");
    picture(page, 8, 280, "eating/Image5.gif");
    bottom(page, 8, 488, 552);
    text(page, 216, 8, 497, 537, "eating/Text1.txt")->setFocus();
    return page;
}

QWidget *clothingTwin()
{
    QWidget *page = window("Vostrel: Clothing", 720, 587);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, QColor(224, 224, 224));
    page->setPalette(palette);
    // A plain QWidget paints its palette's Window colour only with autofill on; without it the
    // grey would not show.
    page->setAutoFillBackground(true);
    picture(page, 8, 8, "clothing/Image4.gif");
    picture(page, 8, 48, "clothing/Image5.gif");
    picture(page, 8, 112, "clothing/Image1.gif");
    picture(page, 8, 152, "clothing/Image3.gif");
    picture(page, 8, 216, "clothing/Image2.gif");
    picture(page, 8, 280, "clothing/Image6.gif");
    bottom(page, 8, 488, 552);
    text(page, 240, 8, 473, 537, "clothing/Text1.txt")->setFocus();
    return page;
}

QWidget *weaponsTwin()
{
    // Which weapon picture lies in each cell of the 10 x 4 grid, row by row.
    static const int grid[4][10] = {
        {4, 1, 34, 35, 36, 37, 38, 39, 40, 41},
        {2, 7, 8, 9, 10, 28, 17, 18, 19, 31},
        {6, 26, 11, 12, 13, 29, 20, 21, 22, 32},
        {3, 27, 14, 15, 16, 30, 23, 24, 25, 33},
    };
    QWidget *page = window("Vostrel: Weapons", 726, 587);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 10; ++column) {
            // The QByteArray keeps the asset name alive for the picture() call, which reads it
            // through constData().
            const QByteArray asset = "weapons/Image" + QByteArray::number(grid[row][column]) + ".gif";
            // Cell (row, column) lies at x = 8 + 72 * column, y = 264 + 72 * row. For example, row
            // 3, column 9 is at (656, 480) and shows Image33.
            picture(page, 8 + 72 * column, 264 + 72 * row, asset.constData());
        }
    }
    // On this wider page the banner and the Close art sit 8 pixels further right than on the
    // others.
    bottom(page, 16, 496, 552);
    QPlainTextEdit *list = text(page, 8, 8, 350, 249, "weapons/Weapons.txt");
    text(page, 368, 8, 353, 249, "weapons/Text1.txt");
    // The weapons list, not the second text, takes the focus.
    list->setFocus();
    return page;
}

QWidget *aboutTwin()
{
    QWidget *about = window("Quillon Soft", 734, 596);
    picture(about, 504, 560, "shared/CloseButtonArt.gif");
    // VOSTREL_HOME_PAGE_URL and VOSTREL_MAKER_EMAIL are joined to the literal at compile time, so
    // they must expand to string literals.
    auto *line = new QLabel(QStringLiteral("Quillon Soft (" VOSTREL_HOME_PAGE_URL ") 2005 - \"Zivizerozo about "
                                           "Vostrel\". " VOSTREL_MAKER_EMAIL),
                            about);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    line->setFont(font);
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 0, 0));
    // The label's background takes the button colour, and autofill makes it paint.
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    line->setGeometry(8, 8, 721, 41);
    return about;
}

} // namespace

// ---------------------------------------------------------------------------------------------

const FormSpec &aboutWithoutWebView()
{
    // Built once, on the first call. The vector keeps pointers into forms::Quillon's controls,
    // minus every WebBrowser control.
    static const std::vector<const ControlSpec *> controls = [] {
        std::vector<const ControlSpec *> kept;
        std::copy_if(forms::Quillon.controls.begin(), forms::Quillon.controls.end(), std::back_inserter(kept),
                     [](const ControlSpec *c) { return c->kind != ControlKind::WebBrowser; });
        return kept;
    }();
    // Copies Quillon and swaps in the filtered list. This depends on controls being initialised
    // first, which its earlier declaration ensures.
    static const FormSpec spec = [] {
        FormSpec about = forms::Quillon;
        about.controls = controls;
        // Clearing onLoad removes the handler that drives the web view, which this copy no longer
        // has.
        about.onLoad = nullptr;
        return about;
    }();
    return spec;
}

// A borderless 16 x 16 window kept out of the taskbar.
const FormSpec Keeper{.name = "Keeper",
                      .caption = "Keeper",
                      .clientWidth = 16,
                      .clientHeight = 16,
                      .border = Border::None,
                      .showInTaskbar = false};

std::span<const PageCase> pageCases()
{
    // The table is built on the first call; this is also where aboutWithoutWebView() is first
    // called.
    static const PageCase cases[] = {
        {"Overview", &forms::Overview, overviewTwin},
        {"Features", &forms::Features, featuresTwin},
        {"Cheats", &forms::Cheats, cheatsTwin},
        {"Weapons", &forms::Weapons, weaponsTwin},
        {"Clothing", &forms::Clothing, clothingTwin},
        {"Eating", &forms::Eating, eatingTwin},
        {"Walkthrough", &forms::Walkthrough, walkthroughTwin},
        {"Gangs", &forms::Gangs, gangsTwin},
        {"Vehicles", &forms::Vehicles, vehiclesTwin},
        {"Locations", &forms::Locations, locationsTwin},
        {"Quillon (no web view)", &aboutWithoutWebView(), aboutTwin},
    };
    return cases;
}

bool formLoads(const FormSpec &form, QString *why)
{
    // The scratch registry lists only this form. The Form is built and destroyed inside the try
    // block, so only its construction is tested.
    const FormSpec *table[] = {&form};
    FormRegistry scratch(table);
    try {
        Form window(scratch, form);
        return true;
    } catch (const AssetError &error) {
        *why = error.asset() + QLatin1Char(' ') + error.reason();
        // Only AssetError is turned into false; any other exception reaches the caller. why is
        // written only on failure.
        return false;
    }
}

void showTwin(QWidget *twin)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Integer centring: for an available area of 1920 x 1040 at (0, 0) and a 720 x 587 twin, the
    // window moves to (600, 226).
    twin->move(area.left() + (area.width() - twin->width()) / 2, area.top() + (area.height() - twin->height()) / 2);
    twin->show();
    twin->raise();
    twin->activateWindow();
}

void settle()
{
    // Two passes, so that work posted while the first pass runs is also done before the next
    // measurement.
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        flushDeletes();
    }
}

double openAndCloseForm(FormRegistry &registry, PaintWatch &watch, const FormSpec &form)
{
    // The clock covers Show through the first paint; a null window counts as not painted.
    const auto start = Clock::now();
    registry.Show(form);
    Form *window = registry.window(form);
    const bool painted = window && watch.waitPainted(window);
    // The end time is taken before Unload, so closing stays outside the figure.
    const auto end = Clock::now();
    registry.Unload(form);
    settle();
    return painted ? toMs(end - start) : -1;
}

double openAndCloseTwin(PaintWatch &watch, const PageCase &page)
{
    const auto start = Clock::now();
    // The twin is built inside the timed span, so its picture decoding counts, as the form's does.
    QWidget *twin = page.twin();
    showTwin(twin);
    const bool painted = watch.waitPainted(twin);
    const auto end = Clock::now();
    twin->hide();
    // A direct delete, so the window is gone before settle() runs.
    delete twin;
    settle();
    return painted ? toMs(end - start) : -1;
}

} // namespace vostrel::bench
