#include "bookmodel.h"

#include "assets.h"
#include "booktexts.h"
#include "forms.h"
#include "identity.h"
#include "picturescale.h"
#include "utf8.h"

#include <QBuffer>
#include <QImageReader>
#include <QUuid>

#include <algorithm>

// What the book reads of the layouts, all of it here: a control's kind, picture and onClick (an
// illustration is a picture no click runs), its rect (the reading order), what a screen reader
// says of it (a picture's short name and alternative text, a panel's name), its text and its tab
// order (a panel's text and its place), a page's caption (the chapter's title) and the splash's
// backPicture (the cover); and of the assets, readAsset, loadPageText and pictureFileFor (the
// twin).
namespace vostrel::book {

namespace {

// The twins are drawn at twice the layout's size.
constexpr int kTwinScale = 2;

// Reads a picture's file, its twin where it has one, without decoding it: its size comes from
// its header.
Picture pictureOf(std::string_view asset, QString name, QString description)
{
    const std::string file = pictureFileFor(asset, kTwinScale);
    Picture picture;
    picture.file = toQString(file);
    picture.bytes = readAsset(file);
    picture.mediaType = picture.file.endsWith(QLatin1String(".gif")) ? "image/gif" : "image/jpeg";
    QBuffer buffer(&picture.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, picture.isJpeg() ? "jpeg" : "gif");
    picture.pixels = reader.size();
    if (!picture.pixels.isValid())
        throw AssetError(file, QStringLiteral("cannot be decoded: %1").arg(reader.errorString()));
    const int scale = file == asset ? 1 : kTwinScale;
    picture.layoutSize = picture.pixels / scale;
    picture.name = std::move(name);
    picture.description = std::move(description);
    return picture;
}

// A picture on a page that no click runs: not the banner, not the Close picture, not a click
// area.
bool isIllustration(const ControlSpec &control)
{
    return control.kind == ControlKind::Image && !control.picture.empty() && !control.onClick;
}

std::vector<Picture> illustrationsOf(const FormSpec &page)
{
    std::vector<const ControlSpec *> controls;
    for (const ControlSpec *control : page.controls) {
        if (isIllustration(*control))
            controls.push_back(control);
    }
    // As they read on the page: top to bottom, then left to right.
    std::stable_sort(controls.begin(), controls.end(), [](const ControlSpec *a, const ControlSpec *b) {
        return std::pair(a->rect.y, a->rect.x) < std::pair(b->rect.y, b->rect.x);
    });
    std::vector<Picture> pictures;
    for (const ControlSpec *control : controls)
        pictures.push_back(pictureOf(control->picture, toQString(control->screenReader.name),
                                     toQString(control->screenReader.description)));
    return pictures;
}

std::vector<Section> sectionsOf(const FormSpec &page)
{
    std::vector<const ControlSpec *> panels;
    for (const ControlSpec *control : page.controls) {
        if (control->kind == ControlKind::TextBox)
            panels.push_back(control);
    }
    std::stable_sort(panels.begin(), panels.end(), [](const ControlSpec *a, const ControlSpec *b) {
        return a->keyboard.tabIndex < b->keyboard.tabIndex;
    });
    std::vector<Section> sections;
    for (const ControlSpec *panel : panels)
        sections.push_back({toQString(panel->screenReader.name), structureOf(loadPageText(panel->text))});
    return sections;
}

// The title a page's window gives it after the program's short name: "Vostrel: Weapons".
QString titleOf(const FormSpec &page)
{
    const QString caption = toQString(page.caption);
    const qsizetype colon = caption.indexOf(QLatin1String(": "));
    return colon < 0 ? caption : caption.mid(colon + 2);
}

// A name-based identifier: the same for the same book on every run and every build.
QString identifierFor(const QString &what)
{
    const QUuid urls(QStringLiteral("6ba7b811-9dad-11d1-80b4-00c04fd430c8")); // the URL namespace
    const QString url = QString::fromLatin1(forms::HomePageUrl) + QStringLiteral("vostrel/book") + what;
    return QStringLiteral("urn:uuid:") + QUuid::createUuidV5(urls, url).toString(QUuid::WithoutBraces);
}

Book bookOf(QString title, QString identifier)
{
    Book book;
    book.title = std::move(title);
    book.version = QString::fromUtf8(identity::Version);
    book.maker = QString::fromUtf8(identity::Company);
    book.released = QDate::fromString(QString::fromLatin1(identity::ReleaseDate), Qt::ISODate);
    book.identifier = std::move(identifier);
    return book;
}

} // namespace

std::span<const FormSpec *const> chapterOrder()
{
    static constexpr const FormSpec *kOrder[] = {
        &forms::Overview, &forms::Features, &forms::Walkthrough, &forms::Locations, &forms::Gangs,
        &forms::Weapons,  &forms::Vehicles, &forms::Clothing,    &forms::Eating,    &forms::Cheats,
    };
    return kOrder;
}

Chapter chapterOf(const FormSpec &page)
{
    return {toQString(page.name).toLower(), titleOf(page), illustrationsOf(page), sectionsOf(page)};
}

Book wholeGuide()
{
    Book book = bookOf(QString::fromUtf8(identity::ProductName), identifierFor({}));
    book.cover = pictureOf(forms::Load.backPicture, booktexts::phrase(booktexts::kCoverName),
                           booktexts::phrase(booktexts::kCoverDescription));
    for (const FormSpec *page : chapterOrder())
        book.chapters.push_back(chapterOf(*page));
    return book;
}

Book onePage(const FormSpec &page)
{
    Chapter chapter = chapterOf(page);
    Book book = bookOf(QString::fromUtf8(identity::ProductName) + QStringLiteral(": ") + chapter.title,
                       identifierFor(QStringLiteral("/") + chapter.id));
    book.chapters.push_back(std::move(chapter));
    return book;
}

} // namespace vostrel::book
