#include "assets.h"

#include "utf8.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QStringDecoder>

#include <array>
#include <atomic>
#include <cstdio>
#include <memory>
#include <utility>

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

// The bytes of a GIF, ICO or CUR file, whose numbers are stored little-endian, read at offsets
// from the start. A byte or number that would lie past the end reads as -1.
class FileBytes final
{
public:
    explicit FileBytes(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }

    qsizetype size() const { return m_bytes.size(); }
    int at(qsizetype index) const { return index < m_bytes.size() ? int(quint8(m_bytes[index])) : -1; }
    int u16(qsizetype index) const { return index + 2 <= m_bytes.size() ? at(index) | at(index + 1) << 8 : -1; }
    qint64 u32(qsizetype index) const
    {
        return index + 4 <= m_bytes.size() ? qint64(u16(index)) | qint64(u16(index + 2)) << 16 : -1;
    }

private:
    const QByteArray &m_bytes;
};

// An icon or cursor file is complete when its first image lies inside the file.
bool iconDirectoryComplete(const FileBytes &bytes)
{
    const qint64 size = bytes.u32(14);
    const qint64 offset = bytes.u32(18);
    return size >= 0 && offset >= 0 && offset + size <= bytes.size();
}

// The size of the colour table that a block's packed flags announce.
int colourTableSize(int flags)
{
    return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0;
}

// Reads an image's LZW codes, packed from the low bit up across its data sub-blocks, up to the
// empty sub-block that ends them.
class CodeReader final
{
public:
    CodeReader(const FileBytes &bytes, qsizetype firstBlock)
        : m_bytes(bytes)
        , m_block(firstBlock)
        , m_read(firstBlock + 1)
    {
    }

    // The next code of `size` bits; false once the sub-blocks end before it.
    bool next(int size, int *code)
    {
        while (m_held < size) {
            if (!haveByte())
                return false;
            m_bits |= quint32(m_bytes.at(m_read++)) << m_held;
            m_held += 8;
        }
        *code = int(m_bits & ((1u << size) - 1));
        m_bits >>= size;
        m_held -= size;
        return true;
    }

    // Where the sub-block after the one being read starts.
    qsizetype afterBlock() const { return m_block + std::max(0, m_bytes.at(m_block)) + 1; }

private:
    // Whether a byte is left to read, moving on to the next sub-block when this one is read.
    bool haveByte()
    {
        if (m_bytes.at(m_block) <= 0)
            return false;
        if (m_read <= m_block + m_bytes.at(m_block))
            return true;
        m_block = afterBlock();
        m_read = m_block + 1;
        return m_bytes.at(m_block) > 0;
    }

    const FileBytes &m_bytes;
    qsizetype m_block; // the sub-block being read: its size byte
    qsizetype m_read;  // the next byte to read
    quint32 m_bits = 0;
    int m_held = 0;
};

// Counts the pixels an image's LZW codes stand for, as a decoder would make them, without making
// them: every code must be in the table the codes before it built.
class LzwPixelCount final
{
public:
    enum class Step { More, End, NotInTable };

    explicit LzwPixelCount(int minimumCodeSize)
        : m_minimum(minimumCodeSize)
        , m_clear(1 << minimumCodeSize)
        , m_end(m_clear + 1)
    {
        m_length.fill(1);
        restart();
    }

    int codeSize() const { return m_size; }
    qint64 pixels() const { return m_pixels; }

    Step take(int code)
    {
        if (code == m_clear) {
            restart();
            return Step::More;
        }
        if (code == m_end)
            return Step::End;
        const int run = runOf(code);
        if (run < 0)
            return Step::NotInTable;
        growTable();
        m_previous = code;
        m_pixels += run;
        return Step::More;
    }

private:
    void restart()
    {
        m_size = m_minimum + 1;
        m_next = m_end + 1;
        m_previous = -1;
    }

    // How many pixels a code stands for; -1 for a code not in the table.
    int runOf(int code) const
    {
        if (code < m_clear || (m_previous >= 0 && code > m_end && code < m_next))
            return m_length[std::size_t(code)];
        if (m_previous >= 0 && code == m_next)
            return m_length[std::size_t(m_previous)] + 1;
        return -1;
    }

    void growTable()
    {
        if (m_previous < 0 || m_next >= 4096)
            return;
        m_length[std::size_t(m_next)] = m_length[std::size_t(m_previous)] + 1;
        if (++m_next == 1 << m_size && m_size < 12)
            ++m_size;
    }

    const int m_minimum;
    const int m_clear;
    const int m_end;
    std::array<int, 4096> m_length; // pixels each table entry stands for
    int m_size = 0;
    int m_next = 0;
    int m_previous = -1;
    qint64 m_pixels = 0;
};

// Qt's GIF decoder says nothing of an image whose compressed data breaks off or goes wrong: it
// shows what it got. Going through the file's blocks and counting the pixels of each image's LZW
// data finds such a file: every code must be in the table, an end code must close the stream, and
// the pixels must fill the image exactly.
class GifCheck final
{
public:
    explicit GifCheck(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }

    // What is wrong with the file, or nothing.
    QString problem()
    {
        m_at = 13 + colourTableSize(m_bytes.at(10));
        int images = 0;
        for (int block = m_bytes.at(m_at); block != 0x3B; block = m_bytes.at(m_at)) {
            QString wrong;
            if (block == 0x21) {
                wrong = skipExtension();
            } else if (block == 0x2C) {
                ++images;
                wrong = checkImage();
            } else {
                wrong = QStringLiteral("unknown block 0x%1 at byte %2").arg(block, 2, 16, QLatin1Char('0')).arg(m_at);
            }
            if (!wrong.isEmpty())
                return wrong;
        }
        return images ? QString() : QStringLiteral("no image in it");
    }

private:
    // An extension: its label, then sub-blocks up to an empty one.
    QString skipExtension()
    {
        m_at += 2;
        return skipSubBlocks(QStringLiteral("it ends inside an extension"));
    }

    QString skipSubBlocks(const QString &whenCut)
    {
        while (m_bytes.at(m_at) > 0)
            m_at += m_bytes.at(m_at) + 1;
        if (m_bytes.at(m_at) < 0)
            return whenCut;
        ++m_at;
        return {};
    }

    QString checkImage()
    {
        const qint64 pixels = qint64(m_bytes.u16(m_at + 5)) * m_bytes.u16(m_at + 7);
        m_at += 10 + colourTableSize(m_bytes.at(m_at + 9));
        const int minimum = m_bytes.at(m_at++);
        if (minimum < 2 || minimum > 8)
            return QStringLiteral("LZW code size %1").arg(minimum);
        if (const QString wrong = countPixels(minimum, pixels); !wrong.isEmpty())
            return wrong;
        // What follows the end code, up to the empty sub-block.
        return skipSubBlocks(QStringLiteral("it ends inside the image data"));
    }

    QString countPixels(int minimum, qint64 pixels)
    {
        LzwPixelCount count(minimum);
        CodeReader codes(m_bytes, m_at);
        int code = 0;
        while (codes.next(count.codeSize(), &code)) {
            const LzwPixelCount::Step step = count.take(code);
            if (step == LzwPixelCount::Step::NotInTable)
                return QStringLiteral("LZW code %1 not in the table after %2 pixels").arg(code).arg(count.pixels());
            if (count.pixels() > pixels)
                return QStringLiteral("more pixels than the image holds");
            if (step == LzwPixelCount::Step::End) {
                m_at = codes.afterBlock();
                return count.pixels() == pixels
                    ? QString()
                    : QStringLiteral("%1 pixels for an image of %2").arg(count.pixels()).arg(pixels);
            }
        }
        return QStringLiteral("image data without its end code");
    }

    FileBytes m_bytes;
    qsizetype m_at = 0;
};

// Qt's JPEG decoder reports damaged data only as warnings in its logging category, through the
// one message handler of the process, and decodes on. A decoding listens for them on its own
// thread while it lasts; the handler that hands them to it goes in front of the process's own the
// first time a picture is decoded and stays there, passing every other message on. Qt calls that
// handler, a plain function, with nothing but the message: it finds the decoding listening on its
// thread through one thread-local pointer.
class DecoderComplaints final
{
public:
    DecoderComplaints()
        : m_outer(std::exchange(t_listening, this))
    {
        nextHandler();
    }
    ~DecoderComplaints() { t_listening = m_outer; }
    DecoderComplaints(const DecoderComplaints &) = delete;
    DecoderComplaints &operator=(const DecoderComplaints &) = delete;

    const QStringList &list() const { return m_complaints; }

private:
    // The handler this one went in front of, which gets every message but the decoders' own.
    static QtMessageHandler nextHandler()
    {
        static const QtMessageHandler next = qInstallMessageHandler(&heard);
        return next;
    }

    static void heard(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (t_listening && QByteArrayView(context.category).startsWith("qt.gui.imageio"))
            t_listening->m_complaints.append(message);
        else if (const QtMessageHandler next = nextHandler())
            next(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }

    static inline thread_local DecoderComplaints *t_listening = nullptr;
    DecoderComplaints *m_outer;
    QStringList m_complaints;
};

QImage decode(std::string_view asset, const QByteArray &bytes, const char *expectedFormat)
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
        = container->trailer.isEmpty() ? iconDirectoryComplete(FileBytes(bytes)) : bytes.endsWith(container->trailer);
    if (!complete)
        throw AssetError(asset,
                         QStringLiteral("truncated %1 file").arg(QString::fromLatin1(container->format).toUpper()));

    if (qstrcmp(container->format, "gif") == 0) {
        if (const QString problem = GifCheck(bytes).problem(); !problem.isEmpty())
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
    QImage image;
    if (!reader.read(&image))
        throw AssetError(asset, QStringLiteral("cannot be decoded: %1").arg(reader.errorString()));
    if (!complaints.list().isEmpty())
        throw AssetError(asset,
                         QStringLiteral("cannot be decoded: damaged image data (%1)")
                             .arg(complaints.list().join(QLatin1String("; "))));
    return image;
}

} // namespace

QByteArray readAsset(std::string_view asset)
{
    QFile file(assetResourcePath(asset));
    if (!file.open(QIODevice::ReadOnly))
        throw AssetError(asset, QStringLiteral("not found"));
    return file.readAll();
}

QImage loadPicture(std::string_view asset)
{
    // Pictures are drawn opaque: a GIF's declared transparent colour is never used. The JPEG
    // decoder already gives RGB32; moving the image along keeps it the only copy of its pixels.
    return decode(asset, readAsset(asset), nullptr).convertToFormat(QImage::Format_RGB32);
}

QImage loadIconImage(std::string_view asset)
{
    return decode(asset, readAsset(asset), "ico");
}

CursorImage loadCursorImage(std::string_view asset)
{
    const QByteArray bytes = readAsset(asset);
    QImage image = decode(asset, bytes, "cur");
    // Qt's decoder drops the hot spot, which the directory entry keeps in its planes and
    // bit-count fields.
    const FileBytes file(bytes);
    const int hotX = file.u16(10);
    const int hotY = file.u16(12);
    if (hotX >= image.width() || hotY >= image.height())
        throw AssetError(asset, QStringLiteral("hot spot outside the cursor"));
    return {std::move(image), QPoint(hotX, hotY)};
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

LivePictures::LivePictures()
    : m_count(std::make_shared<std::atomic<int>>(0))
{
}

int LivePictures::count() const
{
    return *m_count;
}

QImage LivePictures::counted(QImage image) const
{
    if (image.isNull())
        return image;
    // The pixels, kept with the count they are in until the last image showing them goes.
    struct Kept {
        QImage pixels;
        std::shared_ptr<std::atomic<int>> count;
    };
    auto *kept = new Kept{std::move(image), m_count};
    ++*m_count;
    QImage &pixels = kept->pixels;
    QImage view(
        pixels.bits(), pixels.width(), pixels.height(), pixels.bytesPerLine(), pixels.format(),
        [](void *info) {
            auto *gone = static_cast<Kept *>(info);
            --*gone->count;
            delete gone;
        },
        kept);
    view.setColorTable(pixels.colorTable());
    view.setDevicePixelRatio(pixels.devicePixelRatio());
    return view;
}

} // namespace vostrel
