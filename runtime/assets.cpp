#include "assets.h"

#include "utf8.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QStringDecoder>

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>

namespace vostrel {

AssetError::AssetError(std::string_view asset, const QString &reason)
    : std::runtime_error(QStringLiteral("%1: %2").arg(toQString(asset), reason).toStdString())
    , m_asset(toQString(asset))
    , m_reason(reason)
{
}

QString assetResourcePath(std::string_view asset)
{
    return QStringLiteral(":/assets/") + toQString(asset);
}

namespace {

int g_liveDecodedPictures = 0;

// Hands the pixels over to an image that counts itself alive until its last copy is gone.
QImage counted(QImage image)
{
    if (image.isNull())
        return image;
    auto *pixels = new QImage(std::move(image));
    ++g_liveDecodedPictures;
    QImage view(
        pixels->bits(), pixels->width(), pixels->height(), pixels->bytesPerLine(), pixels->format(),
        [](void *owner) {
            delete static_cast<QImage *>(owner);
            --g_liveDecodedPictures;
        },
        pixels);
    view.setColorTable(pixels->colorTable());
    return view;
}

// The container formats we embed, recognised by their first bytes. Qt's decoders are lenient
// with damaged files (a truncated JPEG decodes to a grey tail without an error), so a file must
// also end the way its format says a complete file ends.
struct Container {
    const char *format;
    QByteArrayView magic;
    QByteArrayView trailer;
};

constexpr Container kContainers[] = {
    {"jpeg", QByteArrayView("\xFF\xD8\xFF", 3), QByteArrayView("\xFF\xD9", 2)},
    {"gif", QByteArrayView("GIF87a", 6), QByteArrayView(";", 1)},
    {"gif", QByteArrayView("GIF89a", 6), QByteArrayView(";", 1)},
    {"ico", QByteArrayView("\0\0\1\0", 4), {}},
    {"cur", QByteArrayView("\0\0\2\0", 4), {}},
};

// An icon or cursor file is complete when its first image lies inside the file.
bool iconDirectoryComplete(const QByteArray &bytes)
{
    if (bytes.size() < 22)
        return false;
    const auto u32 = [&](int at) {
        return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8 | quint32(quint8(bytes[at + 2])) << 16
            | quint32(quint8(bytes[at + 3])) << 24;
    };
    const quint64 size = u32(14);
    const quint64 offset = u32(18);
    return offset + size <= quint64(bytes.size());
}

// Qt's GIF decoder says nothing of an image whose compressed data breaks off or goes wrong: it
// shows what it got. Decoding the LZW stream once more, counting pixels, finds such a file: every
// code must be in the table, an end code must close the stream, and the pixels must fill the
// image exactly. Returns what is wrong, or nothing.
QString gifDataProblem(const QByteArray &b)
{
    const auto byte = [&](qsizetype at) { return at < b.size() ? int(quint8(b[at])) : -1; };
    const auto u16 = [&](qsizetype at) { return byte(at) | byte(at + 1) << 8; };
    const auto colourTable = [](int flags) { return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0; };
    qsizetype at = 13 + colourTable(byte(10));
    int images = 0;
    while (true) {
        const int block = byte(at);
        if (block == 0x3B)
            return images ? QString() : QStringLiteral("no image in it");
        if (block == 0x21) { // an extension: a label, then sub-blocks up to an empty one
            at += 2;
            while (byte(at) > 0)
                at += byte(at) + 1;
            if (byte(at) < 0)
                return QStringLiteral("it ends inside an extension");
            ++at;
            continue;
        }
        if (block != 0x2C)
            return QStringLiteral("unknown block 0x%1 at byte %2").arg(block, 2, 16, QLatin1Char('0')).arg(at);
        ++images;
        const qint64 pixels = qint64(u16(at + 5)) * u16(at + 7);
        at += 10 + colourTable(byte(at + 9));
        const int minimum = byte(at++);
        if (minimum < 2 || minimum > 8)
            return QStringLiteral("LZW code size %1").arg(minimum);

        const int clear = 1 << minimum;
        const int end = clear + 1;
        std::array<int, 4096> length; // pixels each table entry stands for
        length.fill(1);
        int size = minimum + 1;
        int next = end + 1;
        int previous = -1;
        qint64 decoded = 0;
        quint32 bits = 0; // codes are packed from the low bit up, across sub-blocks
        int held = 0;
        bool ended = false;
        while (!ended) {
            const int blockSize = byte(at);
            if (blockSize <= 0)
                break;
            for (qsizetype i = at + 1; i <= at + blockSize && !ended; ++i) {
                bits |= quint32(byte(i)) << held;
                held += 8;
                while (held >= size) {
                    const int code = int(bits & ((1u << size) - 1));
                    bits >>= size;
                    held -= size;
                    if (code == clear) {
                        size = minimum + 1;
                        next = end + 1;
                        previous = -1;
                        continue;
                    }
                    if (code == end) {
                        ended = true;
                        break;
                    }
                    int run;
                    if (code < clear || (previous >= 0 && code > end && code < next))
                        run = length[code];
                    else if (previous >= 0 && code == next)
                        run = length[previous] + 1;
                    else
                        return QStringLiteral("LZW code %1 not in the table after %2 pixels").arg(code).arg(decoded);
                    if (previous >= 0 && next < 4096) {
                        length[next] = length[previous] + 1;
                        if (++next == 1 << size && size < 12)
                            ++size;
                    }
                    previous = code;
                    decoded += run;
                    if (decoded > pixels)
                        return QStringLiteral("more pixels than the image holds");
                }
            }
            at += blockSize + 1;
        }
        if (!ended)
            return QStringLiteral("image data without its end code");
        if (decoded != pixels)
            return QStringLiteral("%1 pixels for an image of %2").arg(decoded).arg(pixels);
        while (byte(at) > 0) // what follows the end code, up to the empty sub-block
            at += byte(at) + 1;
        if (byte(at) < 0)
            return QStringLiteral("it ends inside the image data");
        ++at;
    }
}

// Qt's JPEG decoder reports damaged data only as a warning in its logging category, and decodes
// on; collects those warnings while one picture is read on this thread. Pictures may be decoded
// on two threads at once (see HeadStart): each collects only its own thread's warnings, and every
// other message goes on to the handler that was installed before.
class DecoderComplaints
{
public:
    DecoderComplaints()
        : m_outer(t_current)
    {
        std::lock_guard lock(s_mutex);
        if (s_collectors++ == 0)
            s_previous = qInstallMessageHandler(&DecoderComplaints::heard);
        t_current = this;
    }
    ~DecoderComplaints()
    {
        t_current = m_outer;
        std::lock_guard lock(s_mutex);
        if (--s_collectors == 0)
            qInstallMessageHandler(s_previous);
    }
    DecoderComplaints(const DecoderComplaints &) = delete;
    DecoderComplaints &operator=(const DecoderComplaints &) = delete;

    const QStringList &list() const { return m_complaints; }

private:
    static void heard(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (t_current && QByteArrayView(context.category).startsWith("qt.gui.imageio"))
            t_current->m_complaints.append(message);
        else if (const QtMessageHandler previous = s_previous)
            previous(type, context, message);
        else // another thread's message in the instant before the first collector knew the handler
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }

    static inline thread_local DecoderComplaints *t_current = nullptr;
    static inline std::mutex s_mutex;
    static inline int s_collectors = 0;
    static inline std::atomic<QtMessageHandler> s_previous = nullptr;
    DecoderComplaints *m_outer;
    QStringList m_complaints;
};

QImage decode(std::string_view asset, const QByteArray &bytes, const char *expectedFormat, QImage into = {})
{
    const Container *container = nullptr;
    for (const auto &candidate : kContainers) {
        if (bytes.startsWith(candidate.magic)) {
            container = &candidate;
            break;
        }
    }
    if (!container)
        throw AssetError(asset, QStringLiteral("not a JPEG, GIF, ICO or CUR file"));
    if (expectedFormat && qstrcmp(container->format, expectedFormat) != 0)
        throw AssetError(
            asset,
            QStringLiteral("wrong format (%1 instead of %2)")
                .arg(QString::fromLatin1(container->format).toUpper(), QString::fromLatin1(expectedFormat).toUpper()));
    const bool complete
        = container->trailer.isEmpty() ? iconDirectoryComplete(bytes) : bytes.endsWith(container->trailer);
    if (!complete)
        throw AssetError(asset,
                         QStringLiteral("truncated %1 file").arg(QString::fromLatin1(container->format).toUpper()));

    if (qstrcmp(container->format, "gif") == 0) {
        if (const QString problem = gifDataProblem(bytes); !problem.isEmpty())
            throw AssetError(asset, QStringLiteral("cannot be decoded: damaged image data (%1)").arg(problem));
    }

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, container->format);
    reader.setDecideFormatFromContent(false);
    // The format is known: go straight to its plugin instead of asking (and so loading) every
    // image plugin in turn until one takes it.
    reader.setAutoDetectImageFormat(false);
    DecoderComplaints complaints;
    // Into the given image if it has the right size and format; a new one otherwise.
    if (!reader.read(&into))
        throw AssetError(asset, QStringLiteral("cannot be decoded: %1").arg(reader.errorString()));
    if (!complaints.list().isEmpty())
        throw AssetError(asset,
                         QStringLiteral("cannot be decoded: damaged image data (%1)")
                             .arg(complaints.list().join(QLatin1String("; "))));
    return into;
}

} // namespace

QByteArray readAsset(std::string_view asset)
{
    QFile file(assetResourcePath(asset));
    if (!file.open(QIODevice::ReadOnly))
        throw AssetError(asset, QStringLiteral("not found"));
    return file.readAll();
}

QImage decodePicture(std::string_view asset, const QByteArray &bytes, QImage into)
{
    return decode(asset, bytes, nullptr, std::move(into));
}

QImage jpegDecodeTarget(const QByteArray &bytes)
{
    const auto byte = [&](qsizetype at) { return at < bytes.size() ? int(quint8(bytes[at])) : -1; };
    const auto u16 = [&](qsizetype at) { return byte(at) < 0 || byte(at + 1) < 0 ? -1 : byte(at) << 8 | byte(at + 1); };
    if (byte(0) != 0xFF || byte(1) != 0xD8)
        return {};
    qsizetype at = 2;
    while (byte(at) == 0xFF) {
        const int marker = byte(at + 1);
        const int length = u16(at + 2);
        if (marker < 0 || length < 2)
            return {};
        // Start of frame: baseline, extended, progressive or lossless, Huffman or arithmetic.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            const int height = u16(at + 5);
            const int width = u16(at + 7);
            const int components = byte(at + 9);
            if (width <= 0 || height <= 0 || (components != 1 && components != 3 && components != 4))
                return {};
            // What Qt's JPEG decoder makes: grey for one colour component, RGB32 for three or four.
            return QImage(width, height, components == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        }
        if (marker == 0xDA || marker == 0xD9) // the image data, or the end, before any frame header
            return {};
        at += 2 + length;
    }
    return {};
}

QImage loadPicture(std::string_view asset, std::optional<QImage> decoded)
{
    if (!decoded)
        decoded = decodePicture(asset, readAsset(asset));
    // Pictures are drawn opaque: a GIF's declared transparent colour is never used. The JPEG
    // decoder already gives RGB32; moving the image along keeps it the only copy of its pixels.
    return counted(std::move(*decoded).convertToFormat(QImage::Format_RGB32));
}

QImage loadIconImage(std::string_view asset)
{
    return counted(decode(asset, readAsset(asset), "ico"));
}

QIcon loadIcon(std::string_view asset)
{
    return QIcon(QPixmap::fromImage(loadIconImage(asset)));
}

CursorImage loadCursorImage(std::string_view asset)
{
    const QByteArray bytes = readAsset(asset);
    QImage image = counted(decode(asset, bytes, "cur"));
    // Qt's decoder drops the hot spot, which the directory entry keeps in its planes and
    // bit-count fields.
    const int hotX = quint8(bytes[10]) | quint8(bytes[11]) << 8;
    const int hotY = quint8(bytes[12]) | quint8(bytes[13]) << 8;
    if (hotX >= image.width() || hotY >= image.height())
        throw AssetError(asset, QStringLiteral("hot spot outside the cursor"));
    return {std::move(image), QPoint(hotX, hotY)};
}

QCursor loadCursor(std::string_view asset)
{
    const CursorImage cursor = loadCursorImage(asset);
    return QCursor(QPixmap::fromImage(cursor.image), cursor.hotSpot.x(), cursor.hotSpot.y());
}

QString loadPageText(std::string_view asset)
{
    const QByteArray bytes = readAsset(asset);
    // A page text is whole lines, each ending with CR LF; a text cut short ends mid-line.
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
        throw AssetError(asset, QStringLiteral("truncated: the last line has no line end"));
    QStringDecoder decoder("windows-1251");
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw AssetError(asset, QStringLiteral("not Windows-1251 text"));
    int line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const bool lineEnd = c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n';
        if (lineEnd) {
            ++i;
            ++line;
        } else if ((c < 0x20 && c != u'\t') || (c >= 0x7f && c < 0xa0)) {
            // Control characters, and the bytes Windows-1251 leaves undefined, mean a damaged file.
            throw AssetError(asset,
                             QStringLiteral("damaged: byte 0x%1 in line %2")
                                 .arg(quint8(bytes.at(i)), 2, 16, QLatin1Char('0'))
                                 .arg(line));
        }
    }
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

int liveDecodedPictures()
{
    return g_liveDecodedPictures;
}

} // namespace vostrel
