#include "assets.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QStringDecoder>

namespace vostrel {

AssetError::AssetError(std::string_view asset, const QString &reason)
    : std::runtime_error(QStringLiteral("%1: %2")
                             .arg(QString::fromUtf8(asset.data(), qsizetype(asset.size())), reason)
                             .toStdString())
    , m_asset(QString::fromUtf8(asset.data(), qsizetype(asset.size())))
    , m_reason(reason)
{
}

QString assetResourcePath(std::string_view asset)
{
    return QStringLiteral(":/assets/") + QString::fromUtf8(asset.data(), qsizetype(asset.size()));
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
    QImage view(pixels->bits(), pixels->width(), pixels->height(), pixels->bytesPerLine(), pixels->format(),
                [](void *owner) {
                    delete static_cast<QImage *>(owner);
                    --g_liveDecodedPictures;
                },
                pixels);
    view.setColorTable(pixels->colorTable());
    return view;
}

QByteArray readAsset(std::string_view asset)
{
    QFile file(assetResourcePath(asset));
    if (!file.open(QIODevice::ReadOnly))
        throw AssetError(asset, QStringLiteral("not found"));
    return file.readAll();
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
        return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8
            | quint32(quint8(bytes[at + 2])) << 16 | quint32(quint8(bytes[at + 3])) << 24;
    };
    const quint64 size = u32(14);
    const quint64 offset = u32(18);
    return offset + size <= quint64(bytes.size());
}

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
        throw AssetError(asset, QStringLiteral("is a %1 file, expected %2")
                                    .arg(QLatin1String(container->format), QLatin1String(expectedFormat)));
    const bool complete = container->trailer.isEmpty() ? iconDirectoryComplete(bytes)
                                                       : bytes.endsWith(container->trailer);
    if (!complete)
        throw AssetError(asset, QStringLiteral("truncated %1 file").arg(QLatin1String(container->format)));

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, container->format);
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull())
        throw AssetError(asset, QStringLiteral("cannot be decoded: %1").arg(reader.errorString()));
    return image;
}

} // namespace

QImage loadPicture(std::string_view asset)
{
    const QImage image = decode(asset, readAsset(asset), nullptr);
    // Pictures are drawn opaque: a GIF's declared transparent colour is never used.
    return counted(image.convertToFormat(QImage::Format_RGB32));
}

QIcon loadIcon(std::string_view asset)
{
    return QIcon(QPixmap::fromImage(counted(decode(asset, readAsset(asset), "ico"))));
}

QCursor loadCursor(std::string_view asset)
{
    const QByteArray bytes = readAsset(asset);
    const QImage image = counted(decode(asset, bytes, "cur"));
    // Qt's decoder drops the hot spot, which the directory entry keeps in its planes and
    // bit-count fields.
    const int hotX = quint8(bytes[10]) | quint8(bytes[11]) << 8;
    const int hotY = quint8(bytes[12]) | quint8(bytes[13]) << 8;
    if (hotX >= image.width() || hotY >= image.height())
        throw AssetError(asset, QStringLiteral("hot spot outside the cursor"));
    return QCursor(QPixmap::fromImage(image), hotX, hotY);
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
            throw AssetError(asset, QStringLiteral("damaged: byte 0x%1 in line %2")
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
