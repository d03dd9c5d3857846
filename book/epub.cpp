/*
 * Builds an EPUB 3 archive in memory from a Book. epubOf writes the stored mimetype entry first,
 * then the container, the package, the navigation document, the NCX and the stylesheet, then the
 * cover page, title page and cover image when the book is the whole guide, and last each chapter
 * page with its pictures. Each XHTML page comes from a Page, which opens html, head and body and
 * closes them in finish, and a chapter's blocks reach the page through BlockWriter by std::visit.
 * chapterFile, imageFile and imageId give the names that the manifest, spine, links and zip
 * entries all share, so they must stay in step. isWholeGuide decides, in every writer, whether the
 * cover, the title page and the contents take part.
 */
#include "epub.h"

#include "bookmodel.h"
#include "booktexts.h"
#include "ziparchive.h"

#include <QXmlStreamWriter>

namespace vostrel::book {

namespace {

using booktexts::phrase;

// Every entry except mimetype and the container sits under this folder, so hrefs inside the
// package and the pages are relative to it, as with "style.css".
const QString kFolder = QStringLiteral("EPUB/");
const QString kCoverFile = QStringLiteral("cover.xhtml");
const QString kTitleFile = QStringLiteral("title.xhtml");
const QString kNavigationFile = QStringLiteral("nav.xhtml");

// Lays out; leaves every font and colour to the reader. Borders take the text's colour.
constexpr char kStylesheet[] = R"(/* Layout only: fonts and colours are the reader's. */
img { max-width: 100%; height: auto; }
.cover { text-align: center; }
.title-page { text-align: center; margin-top: 20%; }
.illustrations { margin: 1em 0; }
.illustrations img { margin: 0 0.5em 0.5em 0; vertical-align: top; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid; padding: 0.15em 0.5em; text-align: left; vertical-align: top; }
thead th { border-bottom-width: 2px; }
dl { margin: 1em 0; }
dt { margin-top: 0.75em; }
dd { margin-left: 1.5em; }
)";

// The full-path must equal kFolder plus "package.opf", the name under which epubOf adds the
// package.
constexpr char kContainer[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<container xmlns="urn:oasis:names:tc:opendocument:xmlns:container" version="1.0">
 <rootfiles>
  <rootfile full-path="EPUB/package.opf" media-type="application/oebps-package+xml"/>
 </rootfiles>
</container>
)";

// A chapter's id also serves as its manifest id and spine idref. An id of "intro" gives
// "intro.xhtml".
QString chapterFile(const Chapter &chapter)
{
    return chapter.id + QStringLiteral(".xhtml");
}

// "weapons/Image41@2x.gif" is kept as "images/weapons-image41.gif".
QString imageFile(const Picture &picture)
{
    // Pictures must still have distinct names after lower-casing and removing "@2x", because the
    // zip entry and the manifest take these names as given.
    QString name = picture.file.toLower();
    name.remove(QLatin1String("@2x"));
    name.replace(u'/', u'-');
    return QStringLiteral("images/") + name;
}

QString imageId(const Picture &picture)
{
    // mid(7) drops "images/". For example, "images/weapons-image41.gif" becomes
    // "weapons-image41.gif", then "weapons-image41-gif", and finally the id
    // "image-weapons-image41-gif".
    QString id = imageFile(picture).mid(7);
    id.replace(u'.', u'-');
    return QStringLiteral("image-") + id;
}

// One XHTML document, written as it is built.
class Page
{
public:
    // Leaves body and html open so that callers can write into the body through xml(). bodyType
    // becomes the body's epub:type, such as "bodymatter", "cover" or "frontmatter".
    Page(const QString &title, const QString &bodyType)
        : m_xml(&m_bytes)
    {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(1);
        m_xml.writeStartDocument();
        // writeDTD writes the text exactly as given, which yields the bare HTML5 doctype.
        m_xml.writeDTD(QStringLiteral("<!DOCTYPE html>"));
        m_xml.writeStartElement(QStringLiteral("html"));
        m_xml.writeAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.w3.org/1999/xhtml"));
        // Declaring the epub prefix on the root covers every epub:type attribute written later on
        // body, section, nav and a elements.
        m_xml.writeAttribute(QStringLiteral("xmlns:epub"), QStringLiteral("http://www.idpf.org/2007/ops"));
        m_xml.writeAttribute(QStringLiteral("lang"), QStringLiteral("en"));
        m_xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("en"));
        m_xml.writeStartElement(QStringLiteral("head"));
        m_xml.writeEmptyElement(QStringLiteral("meta"));
        m_xml.writeAttribute(QStringLiteral("charset"), QStringLiteral("UTF-8"));
        m_xml.writeTextElement(QStringLiteral("title"), title);
        m_xml.writeEmptyElement(QStringLiteral("link"));
        m_xml.writeAttribute(QStringLiteral("rel"), QStringLiteral("stylesheet"));
        m_xml.writeAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
        m_xml.writeAttribute(QStringLiteral("href"), QStringLiteral("style.css"));
        // Closes only head; body is opened next and stays open.
        m_xml.writeEndElement();
        m_xml.writeStartElement(QStringLiteral("body"));
        m_xml.writeAttribute(QStringLiteral("epub:type"), bodyType);
    }

    QXmlStreamWriter &xml() { return m_xml; }

    // writeEndDocument closes every element still open, including body, html and anything a caller
    // left open, before the bytes are returned.
    QByteArray finish()
    {
        m_xml.writeEndDocument();
        return m_bytes;
    }

private:
    // m_bytes must be declared before m_xml, so that it is constructed first and m_xml(&m_bytes)
    // points at a live buffer.
    QByteArray m_bytes;
    QXmlStreamWriter m_xml;
};

// Width and height come from layoutSize rather than from the picture's bytes. src is relative to
// the page, which sits in kFolder beside "images/".
void writeImage(QXmlStreamWriter &xml, const Picture &picture)
{
    xml.writeEmptyElement(QStringLiteral("img"));
    xml.writeAttribute(QStringLiteral("src"), imageFile(picture));
    xml.writeAttribute(QStringLiteral("alt"), picture.description);
    xml.writeAttribute(QStringLiteral("width"), QString::number(picture.layoutSize.width()));
    xml.writeAttribute(QStringLiteral("height"), QString::number(picture.layoutSize.height()));
}

// Writes each kind of block as the XHTML element that means it.
struct BlockWriter {
    // Refers to the page's writer, so a BlockWriter must not outlive its Page.
    QXmlStreamWriter &xml;

    // Headings are h2 because the chapter title takes h1 in chapterPage.
    void operator()(const Heading &heading) const { xml.writeTextElement(QStringLiteral("h2"), heading.text); }
    void operator()(const Paragraph &paragraph) const { xml.writeTextElement(QStringLiteral("p"), paragraph.text); }

    // Each entry gives one dt followed by one dd per line. A note line is wrapped in em inside its
    // dd, and an entry with no lines gives a lone dt.
    void operator()(const Entries &entries) const
    {
        xml.writeStartElement(QStringLiteral("dl"));
        for (const Entry &entry : entries.entries) {
            xml.writeTextElement(QStringLiteral("dt"), entry.term);
            for (const EntryLine &line : entry.lines) {
                if (line.note) {
                    xml.writeStartElement(QStringLiteral("dd"));
                    xml.writeTextElement(QStringLiteral("em"), line.text);
                    xml.writeEndElement();
                } else {
                    xml.writeTextElement(QStringLiteral("dd"), line.text);
                }
            }
        }
        xml.writeEndElement();
    }

    void operator()(const Items &items) const
    {
        xml.writeStartElement(QStringLiteral("ul"));
        for (const QString &item : items.items)
            xml.writeTextElement(QStringLiteral("li"), item);
        xml.writeEndElement();
    }

    // table.columns() fixes the width of every row: row() pads short rows to it, and a group label
    // spans it. There is a thead only when a header exists, and each RowGroup becomes its own
    // tbody.
    void operator()(const Table &table) const
    {
        const int columns = table.columns();
        xml.writeStartElement(QStringLiteral("table"));
        if (!table.header.isEmpty()) {
            xml.writeStartElement(QStringLiteral("thead"));
            row(table.header, Cells::Headers, columns);
            xml.writeEndElement();
        }
        for (const RowGroup &group : table.groups) {
            xml.writeStartElement(QStringLiteral("tbody"));
            if (!group.label.isEmpty()) {
                xml.writeStartElement(QStringLiteral("tr"));
                xml.writeStartElement(QStringLiteral("th"));
                xml.writeAttribute(QStringLiteral("scope"), QStringLiteral("rowgroup"));
                xml.writeAttribute(QStringLiteral("colspan"), QString::number(columns));
                xml.writeCharacters(group.label);
                xml.writeEndElement();
                xml.writeEndElement();
            }
            for (const QStringList &cells : group.rows)
                row(cells, table.firstColumnHeadsRows ? Cells::RowHeaded : Cells::Data, columns);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }

    enum class Cells { Headers, RowHeaded, Data };

    // A row of cells, a short one filled up with empty cells.
    void row(const QStringList &cells, Cells kind, int columns) const
    {
        xml.writeStartElement(QStringLiteral("tr"));
        for (int i = 0; i < columns; ++i) {
            const bool heads = kind == Cells::Headers || (kind == Cells::RowHeaded && i == 0);
            xml.writeStartElement(heads ? QStringLiteral("th") : QStringLiteral("td"));
            if (heads)
                xml.writeAttribute(QStringLiteral("scope"),
                                   kind == Cells::Headers ? QStringLiteral("col") : QStringLiteral("row"));
            xml.writeCharacters(i < cells.size() ? cells[i] : QString());
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
};

// std::visit calls the operator() that matches each Block alternative; an alternative without an
// overload fails to compile.
void writeBlocks(QXmlStreamWriter &xml, const std::vector<Block> &blocks)
{
    for (const Block &block : blocks)
        std::visit(BlockWriter{xml}, block);
}

// Puts the title in h1, then an illustrations div only if the chapter has pictures, then one
// section per Section, with its name as the aria-label since the section has no heading of its
// own.
QByteArray chapterPage(const Chapter &chapter)
{
    Page page(chapter.title, QStringLiteral("bodymatter"));
    QXmlStreamWriter &xml = page.xml();
    xml.writeStartElement(QStringLiteral("section"));
    xml.writeAttribute(QStringLiteral("epub:type"), QStringLiteral("chapter"));
    xml.writeTextElement(QStringLiteral("h1"), chapter.title);
    if (!chapter.illustrations.empty()) {
        xml.writeStartElement(QStringLiteral("div"));
        xml.writeAttribute(QStringLiteral("class"), QStringLiteral("illustrations"));
        for (const Picture &picture : chapter.illustrations)
            writeImage(xml, picture);
        xml.writeEndElement();
    }
    for (const Section &section : chapter.sections) {
        xml.writeStartElement(QStringLiteral("section"));
        xml.writeAttribute(QStringLiteral("aria-label"), section.name);
        writeBlocks(xml, section.blocks);
        xml.writeEndElement();
    }
    return page.finish();
}

// Dereferences book.cover, so the cover must be set whenever isWholeGuide holds; epubOf calls this
// only in that case.
QByteArray coverPage(const Book &book)
{
    Page page(book.title, QStringLiteral("cover"));
    QXmlStreamWriter &xml = page.xml();
    xml.writeStartElement(QStringLiteral("div"));
    xml.writeAttribute(QStringLiteral("class"), QStringLiteral("cover"));
    writeImage(xml, *book.cover);
    xml.writeEndElement();
    return page.finish();
}

QByteArray titlePage(const Book &book)
{
    Page page(book.title, QStringLiteral("frontmatter"));
    QXmlStreamWriter &xml = page.xml();
    xml.writeStartElement(QStringLiteral("section"));
    xml.writeAttribute(QStringLiteral("epub:type"), QStringLiteral("titlepage"));
    xml.writeAttribute(QStringLiteral("class"), QStringLiteral("title-page"));
    xml.writeTextElement(QStringLiteral("h1"), book.title);
    xml.writeTextElement(QStringLiteral("p"), phrase(booktexts::kVersion).arg(book.version));
    xml.writeTextElement(QStringLiteral("p"), book.maker);
    xml.writeEndElement();
    return page.finish();
}

// epub:type is written only when it is given: landmark links carry it, contents entries do not.
void writeLink(QXmlStreamWriter &xml, const QString &href, const QString &text, const QString &type = {})
{
    xml.writeStartElement(QStringLiteral("li"));
    xml.writeStartElement(QStringLiteral("a"));
    if (!type.isEmpty())
        xml.writeAttribute(QStringLiteral("epub:type"), type);
    xml.writeAttribute(QStringLiteral("href"), href);
    xml.writeCharacters(text);
    xml.writeEndElement();
    xml.writeEndElement();
}

// The contents page, which is the navigation document too, with the landmarks beside it.
QByteArray navigation(const Book &book)
{
    // The same phrase serves as the page's title and as its h1.
    const QString contents = phrase(booktexts::kContents);
    Page page(contents, QStringLiteral("frontmatter"));
    QXmlStreamWriter &xml = page.xml();
    xml.writeStartElement(QStringLiteral("nav"));
    xml.writeAttribute(QStringLiteral("epub:type"), QStringLiteral("toc"));
    // The id "toc" is the fragment that the landmark link "nav.xhtml#toc" points to.
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("toc"));
    xml.writeTextElement(QStringLiteral("h1"), contents);
    xml.writeStartElement(QStringLiteral("ol"));
    for (const Chapter &chapter : book.chapters)
        writeLink(xml, chapterFile(chapter), chapter.title);
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("nav"));
    xml.writeAttribute(QStringLiteral("epub:type"), QStringLiteral("landmarks"));
    // hidden keeps the landmarks off the visible contents page while reading systems still read
    // them.
    xml.writeAttribute(QStringLiteral("hidden"), QStringLiteral("hidden"));
    xml.writeStartElement(QStringLiteral("ol"));
    // A page on its own has no cover, and no contents page in its reading order.
    if (book.isWholeGuide()) {
        writeLink(xml, kCoverFile, phrase(booktexts::kCoverName), QStringLiteral("cover"));
        writeLink(xml, kNavigationFile + QStringLiteral("#toc"), contents, QStringLiteral("toc"));
    }
    // front() requires at least one chapter; the first chapter is where the body matter starts.
    const Chapter &first = book.chapters.front();
    writeLink(xml, chapterFile(first), first.title, QStringLiteral("bodymatter"));
    xml.writeEndElement();
    xml.writeEndElement();
    return page.finish();
}

// Writes the NCX for EPUB 2 readers. dtb:uid repeats book.identifier so that it matches
// dc:identifier in the package. The depth is 1 because chapters form a flat list, and the page
// counts are 0 because there is no page list.
QByteArray ncx(const Book &book)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("ncx"));
    xml.writeAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.daisy.org/z3986/2005/ncx/"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2005-1"));
    xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("en"));
    xml.writeStartElement(QStringLiteral("head"));
    const std::pair<QString, QString> meta[] = {
        {QStringLiteral("dtb:uid"), book.identifier},
        {QStringLiteral("dtb:depth"), QStringLiteral("1")},
        {QStringLiteral("dtb:totalPageCount"), QStringLiteral("0")},
        {QStringLiteral("dtb:maxPageNumber"), QStringLiteral("0")},
    };
    for (const auto &[name, content] : meta) {
        xml.writeEmptyElement(QStringLiteral("meta"));
        xml.writeAttribute(QStringLiteral("name"), name);
        xml.writeAttribute(QStringLiteral("content"), content);
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("docTitle"));
    xml.writeTextElement(QStringLiteral("text"), book.title);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("navMap"));
    // The pre-increment numbers the chapters 1, 2, 3 and so on. The cover and the title page get
    // no navPoint.
    int order = 0;
    for (const Chapter &chapter : book.chapters) {
        xml.writeStartElement(QStringLiteral("navPoint"));
        // A chapter id of "intro" gives "nav-intro".
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("nav-") + chapter.id);
        xml.writeAttribute(QStringLiteral("playOrder"), QString::number(++order));
        xml.writeStartElement(QStringLiteral("navLabel"));
        xml.writeTextElement(QStringLiteral("text"), chapter.title);
        xml.writeEndElement();
        xml.writeEmptyElement(QStringLiteral("content"));
        xml.writeAttribute(QStringLiteral("src"), chapterFile(chapter));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// An EPUB 3 meta holds its value as element text under a property attribute, unlike the name and
// content attributes used for the cover below.
void writeMeta(QXmlStreamWriter &xml, const QString &property, const QString &value)
{
    xml.writeStartElement(QStringLiteral("meta"));
    xml.writeAttribute(QStringLiteral("property"), property);
    xml.writeCharacters(value);
    xml.writeEndElement();
}

// The dc prefix is declared here, on metadata. The id "book-id" is what package's
// unique-identifier names.
void writeMetadata(QXmlStreamWriter &xml, const Book &book)
{
    xml.writeStartElement(QStringLiteral("metadata"));
    xml.writeAttribute(QStringLiteral("xmlns:dc"), QStringLiteral("http://purl.org/dc/elements/1.1/"));
    xml.writeStartElement(QStringLiteral("dc:identifier"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("book-id"));
    xml.writeCharacters(book.identifier);
    xml.writeEndElement();
    xml.writeTextElement(QStringLiteral("dc:title"), book.title);
    xml.writeTextElement(QStringLiteral("dc:creator"), book.maker);
    xml.writeTextElement(QStringLiteral("dc:language"), QStringLiteral("en"));
    xml.writeTextElement(QStringLiteral("dc:date"), book.released.toString(Qt::ISODate));
    xml.writeTextElement(QStringLiteral("dc:rights"), phrase(booktexts::kRights));
    writeMeta(xml, QStringLiteral("dcterms:modified"),
              book.released.toString(Qt::ISODate) + QStringLiteral("T00:00:00Z"));
    const std::pair<const char *, const char *> accessibility[] = {
        {"accessMode", "textual"},
        {"accessMode", "visual"},
        {"accessModeSufficient", "textual"},
        {"accessibilityFeature", "alternativeText"},
        {"accessibilityFeature", "structuralNavigation"},
        {"accessibilityFeature", "tableOfContents"},
        {"accessibilityHazard", "none"},
    };
    for (const auto &[property, value] : accessibility)
        writeMeta(xml, QStringLiteral("schema:") + QLatin1String(property), QLatin1String(value));
    writeMeta(xml, QStringLiteral("schema:accessibilitySummary"), phrase(booktexts::kAccessibilitySummary));
    if (book.isWholeGuide()) {
        // For readers of EPUB 2, which know the cover by this.
        xml.writeEmptyElement(QStringLiteral("meta"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("cover"));
        // content must equal the manifest id that writeManifest gives the cover image, and both
        // take it from imageId.
        xml.writeAttribute(QStringLiteral("content"), imageId(*book.cover));
    }
    xml.writeEndElement();
}

// properties is written only when given: "nav" marks the navigation document and "cover-image"
// marks the cover picture.
void writeItem(QXmlStreamWriter &xml, const QString &id, const QString &href, const QString &mediaType,
               const QString &properties = {})
{
    xml.writeEmptyElement(QStringLiteral("item"));
    xml.writeAttribute(QStringLiteral("id"), id);
    xml.writeAttribute(QStringLiteral("href"), href);
    xml.writeAttribute(QStringLiteral("media-type"), mediaType);
    if (!properties.isEmpty())
        xml.writeAttribute(QStringLiteral("properties"), properties);
}

void writeItemRef(QXmlStreamWriter &xml, const QString &id)
{
    xml.writeEmptyElement(QStringLiteral("itemref"));
    xml.writeAttribute(QStringLiteral("idref"), id);
}

// The fixed ids "nav", "ncx", "style", "cover" and "title" are referred to by writeSpine and the
// spine's toc attribute. Chapter ids and image ids share one id space with them and must not
// repeat them.
void writeManifest(QXmlStreamWriter &xml, const Book &book)
{
    const QString xhtml = QStringLiteral("application/xhtml+xml");
    xml.writeStartElement(QStringLiteral("manifest"));
    writeItem(xml, QStringLiteral("nav"), kNavigationFile, xhtml, QStringLiteral("nav"));
    writeItem(xml, QStringLiteral("ncx"), QStringLiteral("toc.ncx"), QStringLiteral("application/x-dtbncx+xml"));
    writeItem(xml, QStringLiteral("style"), QStringLiteral("style.css"), QStringLiteral("text/css"));
    if (book.isWholeGuide()) {
        writeItem(xml, QStringLiteral("cover"), kCoverFile, xhtml);
        writeItem(xml, QStringLiteral("title"), kTitleFile, xhtml);
        // mediaType is held as Latin-1 bytes, so it is widened with fromLatin1.
        writeItem(xml, imageId(*book.cover), imageFile(*book.cover), QString::fromLatin1(book.cover->mediaType),
                  QStringLiteral("cover-image"));
    }
    for (const Chapter &chapter : book.chapters) {
        writeItem(xml, chapter.id, chapterFile(chapter), xhtml);
        for (const Picture &picture : chapter.illustrations)
            writeItem(xml, imageId(picture), imageFile(picture), QString::fromLatin1(picture.mediaType));
    }
    xml.writeEndElement();
}

// For the whole guide, the reading order is cover, title page, contents and then chapters. A
// single page's spine holds only its chapters, and its navigation document stays in the manifest
// only.
void writeSpine(QXmlStreamWriter &xml, const Book &book)
{
    xml.writeStartElement(QStringLiteral("spine"));
    xml.writeAttribute(QStringLiteral("toc"), QStringLiteral("ncx"));
    if (book.isWholeGuide()) {
        writeItemRef(xml, QStringLiteral("cover"));
        writeItemRef(xml, QStringLiteral("title"));
        writeItemRef(xml, QStringLiteral("nav"));
    }
    for (const Chapter &chapter : book.chapters)
        writeItemRef(xml, chapter.id);
    xml.writeEndElement();
}

// unique-identifier must match the id "book-id" set on dc:identifier in writeMetadata. Metadata,
// manifest and spine are written in the order the OPF format requires.
QByteArray package(const Book &book)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("package"));
    xml.writeAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.idpf.org/2007/opf"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("3.0"));
    xml.writeAttribute(QStringLiteral("unique-identifier"), QStringLiteral("book-id"));
    xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("en"));
    writeMetadata(xml, book);
    writeManifest(xml, book);
    writeSpine(xml, book);
    xml.writeEndDocument();
    return bytes;
}

} // namespace

QByteArray epubOf(const Book &book)
{
    ZipArchive zip(book.released);
    // The first file, stored: how a reader knows an EPUB by its first bytes.
    zip.addStored(QStringLiteral("mimetype"), QByteArrayLiteral("application/epub+zip"));
    // Reading systems look for the container at exactly this path.
    zip.addDeflated(QStringLiteral("META-INF/container.xml"), QByteArray(kContainer));
    zip.addDeflated(kFolder + QStringLiteral("package.opf"), package(book));
    zip.addDeflated(kFolder + kNavigationFile, navigation(book));
    zip.addDeflated(kFolder + QStringLiteral("toc.ncx"), ncx(book));
    zip.addDeflated(kFolder + QStringLiteral("style.css"), QByteArray(kStylesheet));
    if (book.isWholeGuide()) {
        zip.addDeflated(kFolder + kCoverFile, coverPage(book));
        zip.addDeflated(kFolder + kTitleFile, titlePage(book));
        // The cover picture is stored like the chapter pictures, because its bytes are compressed
        // already.
        zip.addStored(kFolder + imageFile(*book.cover), book.cover->bytes);
    }
    for (const Chapter &chapter : book.chapters) {
        zip.addDeflated(kFolder + chapterFile(chapter), chapterPage(chapter));
        // The pictures are compressed already.
        for (const Picture &picture : chapter.illustrations)
            zip.addStored(kFolder + imageFile(picture), picture.bytes);
    }
    // finish returns the whole archive as bytes, and nothing is written to disk here.
    return zip.finish();
}

} // namespace vostrel::book
