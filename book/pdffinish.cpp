#include "pdffinish.h"

#include "bookmodel.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QHash>
#include <QImageReader>

#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace vostrel::book {

namespace {

using Object = QPDFObjectHandle;

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// "D:20051114000000Z": the date a PDF gives for a day at midnight.
std::string pdfDate(QDate date)
{
    return date.toString(QStringLiteral("'D:'yyyyMMdd'000000Z'")).toStdString();
}

// The components of a JPEG's frame: 1 grey, 3 colour, 4 CMYK; 0 when there is no frame header.
int jpegComponents(const QByteArray &jpeg)
{
    const auto byte = [&](qsizetype at) { return at < jpeg.size() ? int(quint8(jpeg[at])) : -1; };
    qsizetype at = 2;
    while (byte(at) == 0xFF) {
        const int marker = byte(at + 1);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
            return std::max(0, byte(at + 9));
        if (marker < 0 || marker == 0xDA)
            return 0;
        at += 2 + (byte(at + 2) << 8 | byte(at + 3));
    }
    return 0;
}

// Gives an image stream a JPEG's own bytes.
void becomeJpeg(Object image, const Picture &picture)
{
    const int components = jpegComponents(picture.bytes);
    if (components != 1 && components != 3)
        throw std::runtime_error("the picture " + utf8(picture.file) + " is not a grey or colour JPEG");
    image.replaceStreamData(picture.bytes.toStdString(), Object::newName("/DCTDecode"), Object::newNull());
    Object dict = image.getDict();
    dict.replaceKey("/ColorSpace", Object::newName(components == 1 ? "/DeviceGray" : "/DeviceRGB"));
}

// A GIF's global colour table (red, green and blue bytes) and its transparent colour's index.
struct GifColours {
    QByteArray table;
    int transparent = -1;
};

GifColours gifColours(const QByteArray &gif)
{
    GifColours colours;
    if (gif.size() < 13 || !(quint8(gif[10]) & 0x80))
        return colours;
    const int entries = 2 << (quint8(gif[10]) & 0x07);
    colours.table = gif.mid(13, 3 * entries);
    // The graphic control extension ahead of the image: its flags, then its transparent index.
    const qsizetype control = gif.indexOf(QByteArrayLiteral("\x21\xF9\x04"), 13 + 3 * entries);
    if (control > 0 && control + 6 < gif.size() && (quint8(gif[control + 3]) & 0x01))
        colours.transparent = quint8(gif[control + 6]);
    return colours;
}

// Each pixel's index in the colour table: the same colours, pixel for pixel (a transparent pixel
// takes the transparent index). None when a colour is not in the table.
std::optional<std::string> indicesOf(const QImage &pixels, const GifColours &colours)
{
    QHash<QRgb, int> indexOf;
    for (int i = int(colours.table.size() / 3) - 1; i >= 0; --i) {
        if (i != colours.transparent)
            indexOf.insert(
                qRgb(quint8(colours.table[3 * i]), quint8(colours.table[3 * i + 1]), quint8(colours.table[3 * i + 2])),
                i);
    }
    std::string indices;
    indices.reserve(std::size_t(pixels.width() * pixels.height()));
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const int index = qAlpha(line[x]) == 0 ? colours.transparent : indexOf.value(line[x] | 0xFF000000u, -1);
            if (index < 0)
                return std::nullopt;
            indices += char(index);
        }
    }
    return indices;
}

// Gives an image stream a GIF's colours and alpha as red, green and blue, with a soft mask where
// a pixel is not opaque.
void becomeRgb(QPDF &pdf, Object image, const QImage &pixels)
{
    std::string rgb, alpha;
    bool opaque = true;
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            rgb += {char(qRed(line[x])), char(qGreen(line[x])), char(qBlue(line[x]))};
            alpha += char(qAlpha(line[x]));
            opaque = opaque && qAlpha(line[x]) == 255;
        }
    }
    image.replaceStreamData(rgb, Object::newNull(), Object::newNull());
    Object dict = image.getDict();
    dict.replaceKey("/ColorSpace", Object::newName("/DeviceRGB"));
    if (opaque)
        return;
    Object mask = pdf.newStream(alpha);
    Object maskDict = mask.getDict();
    maskDict.replaceKey("/Type", Object::newName("/XObject"));
    maskDict.replaceKey("/Subtype", Object::newName("/Image"));
    maskDict.replaceKey("/Width", Object::newInteger(pixels.width()));
    maskDict.replaceKey("/Height", Object::newInteger(pixels.height()));
    maskDict.replaceKey("/ColorSpace", Object::newName("/DeviceGray"));
    maskDict.replaceKey("/BitsPerComponent", Object::newInteger(8));
    dict.replaceKey("/SMask", mask);
}

// Gives an image stream a GIF's pixels, losslessly: indices into its own colour table, the
// transparent colour masked.
void becomeGif(QPDF &pdf, Object image, const Picture &picture)
{
    QBuffer buffer;
    buffer.setData(picture.bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage pixels = QImageReader(&buffer, "gif").read().convertToFormat(QImage::Format_ARGB32);
    if (pixels.isNull())
        throw std::runtime_error("the picture " + utf8(picture.file) + " cannot be decoded");
    const GifColours colours = gifColours(picture.bytes);
    const std::optional<std::string> indices = indicesOf(pixels, colours);
    if (!indices) {
        becomeRgb(pdf, image, pixels);
        return;
    }
    image.replaceStreamData(*indices, Object::newNull(), Object::newNull());
    Object dict = image.getDict();
    const std::string last = std::to_string(colours.table.size() / 3 - 1);
    dict.replaceKey("/ColorSpace",
                    Object::parse("[/Indexed /DeviceRGB " + last + " <" + colours.table.toHex().toStdString() + ">]"));
    if (colours.transparent >= 0) {
        const std::string index = std::to_string(colours.transparent);
        dict.replaceKey("/Mask", Object::parse("[" + index + " " + index + "]"));
    }
}

// Which picture an image stream stands in for, by the colour of its one pixel; null for another
// image.
const Picture *standInFor(Object image, const PdfFinish &finish)
{
    Object dict = image.getDict();
    if (dict.getKey("/Width").getIntValue() != 1 || dict.getKey("/Height").getIntValue() != 1)
        return nullptr;
    const std::shared_ptr<Buffer> data = image.getStreamData(qpdf_dl_generalized);
    if (data->getSize() < 3)
        return nullptr;
    const unsigned char *rgb = data->getBuffer();
    const int index = standInIndex(qRgb(rgb[0], rgb[1], rgb[2]));
    return index >= 0 && std::size_t(index) < finish.pictures.size() ? finish.pictures[std::size_t(index)] : nullptr;
}

// Gives the stand-in the picture's data, once; returns the picture.
const Picture *replaceStandIn(QPDF &pdf, Object image, const PdfFinish &finish, std::set<QPDFObjGen> &done)
{
    const Picture *picture = standInFor(image, finish);
    if (!picture || !done.insert(image.getObjGen()).second)
        return picture;
    Object dict = image.getDict();
    for (const char *key : {"/SMask", "/Mask", "/Decode", "/DecodeParms", "/Interpolate"})
        dict.removeKey(key);
    dict.replaceKey("/Width", Object::newInteger(picture->pixels.width()));
    dict.replaceKey("/Height", Object::newInteger(picture->pixels.height()));
    dict.replaceKey("/BitsPerComponent", Object::newInteger(8));
    if (picture->isJpeg())
        becomeJpeg(image, *picture);
    else
        becomeGif(pdf, image, *picture);
    return picture;
}

// Wraps each picture's drawing in a marked-content sequence carrying its alternative text.
class AltTexts final : public Object::TokenFilter
{
public:
    explicit AltTexts(std::map<std::string, std::string> alts)
        : m_alts(std::move(alts))
    {
    }

    void handleToken(QPDFTokenizer::Token const &token) override
    {
        if (token.getType() == QPDFTokenizer::tt_name) {
            flushName();
            m_name = token;
            m_holding = true;
            return;
        }
        if (m_holding && token.getType() == QPDFTokenizer::tt_space) {
            m_space += token.getRawValue();
            return;
        }
        if (m_holding && token.getType() == QPDFTokenizer::tt_word && token.getValue() == "Do") {
            const auto alt = m_alts.find(m_name.getValue());
            if (alt != m_alts.end()) {
                write("/Span <</Alt " + alt->second + ">> BDC ");
                writeToken(m_name);
                write(m_space);
                writeToken(token);
                write(" EMC");
                m_holding = false;
                m_space.clear();
                return;
            }
        }
        flushName();
        writeToken(token);
    }

    void handleEOF() override { flushName(); }

private:
    void flushName()
    {
        if (!m_holding)
            return;
        writeToken(m_name);
        write(m_space);
        m_space.clear();
        m_holding = false;
    }

    std::map<std::string, std::string> m_alts; // resource name: the PDF string of its text
    QPDFTokenizer::Token m_name;
    std::string m_space;
    bool m_holding = false;
};

void finishPictures(QPDF &pdf, QPDFPageObjectHelper &page, const PdfFinish &finish, std::set<QPDFObjGen> &done)
{
    std::map<std::string, std::string> alts;
    for (auto &[name, image] : page.getImages()) {
        if (const Picture *picture = replaceStandIn(pdf, image, finish, done))
            alts[name] = Object::newUnicodeString(utf8(picture->description)).unparse();
    }
    if (alts.empty())
        return;
    Pl_Buffer contents("page contents");
    AltTexts filter(std::move(alts));
    page.filterContents(&filter, &contents);
    std::unique_ptr<Buffer> bytes(contents.getBuffer());
    page.getObjectHandle().replaceKey(
        "/Contents", pdf.newStream(std::string(reinterpret_cast<const char *>(bytes->getBuffer()), bytes->getSize())));
}

// A destination at the top of a page.
Object topOf(Object page)
{
    Object box = page.getKey("/MediaBox");
    return Object::newArray({page, Object::newName("/XYZ"), Object::newNull(), box.getArrayItem(3), Object::newNull()});
}

// Qt writes a link to "#name" as a web link; it becomes a link to the chapter's page.
void finishLinks(Object page, const std::map<std::string, Object> &destinations)
{
    Object annotations = page.getKey("/Annots");
    if (!annotations.isArray())
        return;
    for (Object annotation : annotations.aitems()) {
        Object action = annotation.getKey("/A");
        if (!action.isDictionary() || !action.getKey("/URI").isString())
            continue;
        const auto target = destinations.find(action.getKey("/URI").getUTF8Value());
        if (target == destinations.end())
            continue;
        annotation.removeKey("/A");
        annotation.replaceKey("/Dest", target->second);
    }
}

// One bookmark for each chapter, at the top of its first page; the viewer opens with them shown.
void addBookmarks(QPDF &pdf, const std::vector<QPDFPageObjectHelper> &pages, const PdfFinish &finish)
{
    if (finish.chapters.empty())
        return;
    Object outlines = pdf.makeIndirectObject(Object::newDictionary());
    outlines.replaceKey("/Type", Object::newName("/Outlines"));
    std::vector<Object> items;
    for (const PdfFinish::Chapter &chapter : finish.chapters) {
        Object item = pdf.makeIndirectObject(Object::newDictionary());
        item.replaceKey("/Title", Object::newUnicodeString(utf8(chapter.title)));
        item.replaceKey("/Parent", outlines);
        item.replaceKey("/Dest", topOf(pages.at(std::size_t(chapter.page)).getObjectHandle()));
        if (!items.empty()) {
            item.replaceKey("/Prev", items.back());
            items.back().replaceKey("/Next", item);
        }
        items.push_back(item);
    }
    outlines.replaceKey("/First", items.front());
    outlines.replaceKey("/Last", items.back());
    outlines.replaceKey("/Count", Object::newInteger(static_cast<long long>(items.size())));
    pdf.getRoot().replaceKey("/Outlines", outlines);
    pdf.getRoot().replaceKey("/PageMode", Object::newName("/UseOutlines"));
}

// The font subsets get tags made from their own data instead of the order Qt wrote them in.
void tagFonts(Object page, std::set<QPDFObjGen> &done)
{
    Object fonts = page.getKey("/Resources").getKey("/Font");
    if (!fonts.isDictionary())
        return;
    for (auto [name, font] : fonts.ditems()) {
        if (!done.insert(font.getObjGen()).second || !font.getKey("/DescendantFonts").isArray())
            continue;
        Object cidFont = font.getKey("/DescendantFonts").getArrayItem(0);
        Object descriptor = cidFont.getKey("/FontDescriptor");
        Object program = descriptor.getKey("/FontFile2");
        if (!program.isStream())
            continue;
        const std::shared_ptr<Buffer> data = program.getStreamData(qpdf_dl_generalized);
        const QByteArray digest = QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char *>(data->getBuffer()), qsizetype(data->getSize())),
            QCryptographicHash::Md5);
        std::string tag;
        for (int i = 0; i < 6; ++i)
            tag += char('A' + quint8(digest[i]) % 26);
        const std::string base = cidFont.getKey("/BaseFont").getName().substr(1);
        const Object tagged = Object::newName("/" + tag + "+" + base);
        descriptor.replaceKey("/FontName", tagged);
        cidFont.replaceKey("/BaseFont", tagged);
        font.replaceKey("/BaseFont", tagged);
    }
}

void setInformation(QPDF &pdf, const PdfFinish &finish)
{
    Object info = pdf.getTrailer().getKey("/Info");
    if (!info.isDictionary()) {
        info = pdf.makeIndirectObject(Object::newDictionary());
        pdf.getTrailer().replaceKey("/Info", info);
    }
    info.replaceKey("/Title", Object::newUnicodeString(utf8(finish.title)));
    info.replaceKey("/Author", Object::newUnicodeString(utf8(finish.author)));
    info.replaceKey("/Creator", Object::newUnicodeString(utf8(finish.creator)));
    info.replaceKey("/CreationDate", Object::newString(pdfDate(finish.date)));
    info.replaceKey("/ModDate", Object::newString(pdfDate(finish.date)));
    pdf.getRoot().replaceKey("/Lang", Object::newString("en"));
    // The first half of the identifier stays with the book; the writer makes the second from the
    // file's content.
    const QByteArray permanent = QCryptographicHash::hash(finish.identifier.toUtf8(), QCryptographicHash::Md5);
    pdf.getTrailer().replaceKey(
        "/ID",
        Object::newArray({Object::newString(permanent.toStdString()), Object::newString(permanent.toStdString())}));
    // The title, not the file's name, in the viewer's title bar.
    pdf.getRoot().replaceKey("/ViewerPreferences", Object::parse("<< /DisplayDocTitle true >>"));
}

QByteArray written(QPDF &pdf)
{
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    // Object streams would be packed in the order Qt happened to number the objects in; without
    // them every object is written in the order the document reaches it.
    writer.setObjectStreamMode(qpdf_o_disable);
    writer.setCompressStreams(true);
    writer.setDeterministicID(true);
    writer.write();
    std::unique_ptr<Buffer> bytes(writer.getBuffer());
    return QByteArray(reinterpret_cast<const char *>(bytes->getBuffer()), qsizetype(bytes->getSize()));
}

} // namespace

QByteArray finishPdf(const QByteArray &qtPdf, const PdfFinish &finish)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("book", qtPdf.constData(), std::size_t(qtPdf.size()));
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        std::map<std::string, Object> destinations;
        for (const PdfFinish::Chapter &chapter : finish.chapters)
            destinations[utf8(chapter.anchor)] = topOf(pages.at(std::size_t(chapter.page)).getObjectHandle());
        std::set<QPDFObjGen> pictures, fonts;
        for (QPDFPageObjectHelper &page : pages) {
            finishPictures(pdf, page, finish, pictures);
            finishLinks(page.getObjectHandle(), destinations);
            tagFonts(page.getObjectHandle(), fonts);
        }
        addBookmarks(pdf, pages, finish);
        setInformation(pdf, finish);
        return written(pdf);
    } catch (const std::exception &error) {
        throw std::runtime_error(std::string("cannot finish the PDF: ") + error.what());
    }
}

} // namespace vostrel::book
