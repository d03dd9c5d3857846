// Damage inside a picture's image data, its first and last bytes intact, gets past the loaders:
// Qt's JPEG decoder only warns and its GIF decoder says nothing, and the window would show
// garbage. So no such picture may ship: every embedded JPEG must decode without a warning from
// the decoder, and every GIF's LZW stream must decode exactly, naming the file that doesn't.
#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

// The decoder's complaints while one JPEG is read.
QString problemWithJpegData(const QByteArray &bytes)
{
    static QStringList *complaints = nullptr;
    QStringList heard;
    complaints = &heard;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &context, const QString &message) {
            if (QByteArrayView(context.category).startsWith("qt.gui.imageio"))
                complaints->append(message);
        });
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "jpeg");
    const QImage image = reader.read();
    qInstallMessageHandler(previous);
    complaints = nullptr;
    if (image.isNull())
        return QStringLiteral("cannot be decoded: ") + reader.errorString();
    return heard.join(QLatin1String("; "));
}

// Walks a GIF's blocks and decodes the LZW stream of each image, counting pixels: every code
// must be one the table holds, an end code must close the stream, and the pixels must fill the
// image exactly.
QString problemWithGifData(const QByteArray &b)
{
    const auto byte = [&](qsizetype at) { return at < b.size() ? int(quint8(b[at])) : -1; };
    const auto u16 = [&](qsizetype at) { return byte(at) | byte(at + 1) << 8; };
    const auto colourTable = [](int flags) { return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0; };
    qsizetype at = 13 + colourTable(byte(10));
    int images = 0;
    while (true) {
        const int block = byte(at);
        if (block == 0x3B)
            return images ? QString() : QStringLiteral("no image");
        if (block == 0x21) {
            at += 2;
            while (byte(at) > 0)
                at += byte(at) + 1;
            if (byte(at) < 0)
                return QStringLiteral("ends inside an extension");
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
        QByteArray data;
        while (byte(at) > 0) {
            data += b.mid(at + 1, byte(at));
            at += byte(at) + 1;
        }
        if (byte(at) < 0)
            return QStringLiteral("ends inside the image data");
        ++at;

        const int clear = 1 << minimum;
        const int end = clear + 1;
        std::vector<int> length(4096, 1);
        int size = minimum + 1;
        int next = end + 1;
        int previous = -1;
        qint64 decoded = 0;
        qint64 bit = 0;
        while (true) {
            if (bit + size > qint64(data.size()) * 8)
                return QStringLiteral("image data without its end code");
            int code = 0;
            for (int i = 0; i < size; ++i, ++bit)
                code |= ((quint8(data[bit / 8]) >> (bit % 8)) & 1) << i;
            if (code == clear) {
                size = minimum + 1;
                next = end + 1;
                previous = -1;
                continue;
            }
            if (code == end)
                break;
            int run = 0;
            if (previous < 0 ? code < clear : (code < clear || (code > end && code < next)))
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
        if (decoded != pixels)
            return QStringLiteral("%1 pixels for an image of %2").arg(decoded).arg(pixels);
    }
}

QString problemWith(const QString &name, const QByteArray &bytes)
{
    if (name.endsWith(QLatin1String(".jpg")))
        return problemWithJpegData(bytes);
    if (name.endsWith(QLatin1String(".gif")))
        return problemWithGifData(bytes);
    return {};
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CleanDecoding, TellsDamagedImageDataFromWhole)
{
    const struct {
        const char *file;
        const char *problem; // part of what is said; empty: none
    } cases[] = {
        {"pattern-40x30.jpg", ""},
        {"pattern-40x30.gif", ""},
        {"corrupt-data.jpg", "Corrupt JPEG data"},
        {"corrupt-data.gif", "not in the table"},
        {"corrupt-header.gif", "LZW code size 15"},
        {"cut-data.gif", "without its end code"},
    };
    for (const auto &c : cases) {
        const QString path = QStringLiteral(VOSTREL_FIXTURES_DIR "/") + QLatin1String(c.file);
        const QByteArray bytes = contentsOf(path);
        ASSERT_FALSE(bytes.isEmpty()) << path.toStdString();
        const QString problem = problemWith(path, bytes);
        if (*c.problem)
            EXPECT_TRUE(problem.contains(QLatin1String(c.problem))) << c.file << ": " << problem.toStdString();
        else
            EXPECT_TRUE(problem.isEmpty()) << c.file << ": " << problem.toStdString();
    }
}

TEST(CleanDecoding, EveryEmbeddedPictureDecodesWithoutAFault)
{
    QStringList faults;
    int checked = 0;
    QDirIterator it(QStringLiteral(":/assets"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".jpg")) && !path.endsWith(QLatin1String(".gif")))
            continue;
        ++checked;
        if (const QString problem = problemWith(path, contentsOf(path)); !problem.isEmpty())
            faults.append(path + QLatin1String(": ") + problem);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_GT(checked, 60) << "the guide's pictures are embedded";
    std::cout << checked << " embedded JPEG and GIF pictures checked" << std::endl;
}

} // namespace
