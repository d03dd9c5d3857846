// Round trips through the art generator's encoders: every file is decoded again with Qt's own
// readers and compared pixel for pixel with what was meant to be stored.
#include "writers.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace artgen {
namespace {

// Feeds the bytes to Qt's reader for the named format through an in-memory buffer; a file Qt can't
// read gives a null image, which then fails the size checks below.
QImage decode(const QByteArray &bytes, const char *format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    return reader.read();
}

// Reads a little-endian 16-bit value at a byte offset, the byte order of GIF and ICO headers; u32
// joins two of these, low half first.
int u16(const QByteArray &b, int at)
{
    return quint8(b[at]) | (quint8(b[at + 1]) << 8);
}
quint32 u32(const QByteArray &b, int at)
{
    return quint32(u16(b, at)) | (quint32(u16(b, at + 2)) << 16);
}

// Pseudo-random colours from a fixed seed: many distinct colours, poor compression.
QImage noise(int w, int h, quint32 seed, int levels)
{
    // Colours come from a linear congruential generator, so a seed always gives the same image;
    // levels must be at least 2, since step divides by levels - 1. With levels 4, step is 85 and
    // each channel is one of 0, 85, 170 or 255.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int v = int(seed >> 8);
            const int step = 255 / (levels - 1);
            image.setPixel(x, y, qRgb((v % levels) * step, ((v >> 8) % levels) * step, ((v >> 16) % levels) * step));
        }
    return image;
}

QImage gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 255 / std::max(1, w - 1), y * 255 / std::max(1, h - 1), (x + y) % 256));
    return image;
}

QImage stripes(int w, int h, int colours)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The red channel equals i, so the image holds exactly min(colours, reachable i)
            // distinct colours; stripes(256, 4, 256) reaches all 256 along its first row.
            const int i = (x + 3 * y) % colours;
            image.setPixel(x, y, qRgb(i, 255 - i, (i * 37) % 256));
        }
    return image;
}

struct GifCase {
    const char *name;
    std::function<QImage()> make;
    bool gif89a;
    bool dither;
    // When set, the test also demands that every quantized pixel equals its source pixel.
    bool exact; // few enough colours to be kept exactly
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const GifCase &c, std::ostream *os)
{
    *os << c.name;
}

class GifRoundTrip : public ::testing::TestWithParam<GifCase>
{
};

TEST_P(GifRoundTrip, DecodesToTheQuantizedPixels)
{
    const GifCase &c = GetParam();
    const QImage source = c.make();
    // A GIF89a gets at most 255 colours, leaving the spare palette entry encodeGif needs for the
    // transparent index.
    const IndexedImage indexed = quantize(source, c.gif89a ? 255 : 256, c.dither);
    ASSERT_LE(indexed.palette.size(), c.gif89a ? 255 : 256);
    const QByteArray gif = encodeGif(indexed, c.gif89a);

    ASSERT_EQ(gif.left(6), QByteArray(c.gif89a ? "GIF89a" : "GIF87a"));
    EXPECT_EQ(u16(gif, 6), source.width());
    EXPECT_EQ(u16(gif, 8), source.height());
    // The low three bits n of the packed byte give a table of 2 << n entries, e.g. 7 gives 256;
    // the table is a power of two and may be larger than the palette.
    const int tableSize = 2 << (quint8(gif[10]) & 7);
    ASSERT_TRUE(quint8(gif[10]) & 0x80) << "global colour table";
    // 6 signature bytes plus the 7-byte logical screen descriptor come before the table, whose
    // entries take 3 bytes each.
    const int afterTable = 13 + 3 * tableSize;
    std::set<int> used(indexed.pixels.begin(), indexed.pixels.end());
    if (c.gif89a) {
        // Graphic control extension with a transparent index that no pixel uses.
        ASSERT_EQ(gif.mid(afterTable, 4), QByteArray("\x21\xf9\x04\x01", 4));
        // Extension layout: introducer, label, size 4, flags (bit 0 marks a transparent index),
        // two delay bytes, then the index; its terminator follows, so the image descriptor begins
        // 8 bytes in.
        const int transparent = quint8(gif[afterTable + 6]);
        EXPECT_LT(transparent, tableSize);
        EXPECT_EQ(used.count(transparent), 0u);
        EXPECT_EQ(quint8(gif[afterTable + 8]), 0x2c);
    } else {
        EXPECT_EQ(quint8(gif[afterTable]), 0x2c) << "no extension block in a GIF87a";
    }
    // 0x3b is the GIF trailer, which ends the file.
    EXPECT_EQ(quint8(gif.back()), 0x3b);

    const QImage decoded = decode(gif, "gif").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(decoded.size(), source.size());
    int wrong = 0;
    int inexact = 0;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            // Palette entries carry no meaningful alpha, so both sides are forced opaque before
            // comparing.
            const QRgb want = indexed.palette.at(indexed.pixels[size_t(y) * source.width() + x]) | 0xff000000u;
            wrong += decoded.pixel(x, y) != want;
            // Counts pixels the quantizer changed; only the exact cases require none.
            inexact += (source.pixel(x, y) | 0xff000000u) != want;
        }
    EXPECT_EQ(wrong, 0);
    if (c.exact) {
        EXPECT_EQ(inexact, 0);
    }
}

// Each case is named after its name field, giving readable test names.
INSTANTIATE_TEST_SUITE_P(Writers, GifRoundTrip,
                         ::testing::Values(
                             // Thousands of distinct codes: the code table fills and restarts many times.
                             GifCase{"noise87", [] { return noise(320, 240, 7, 256); }, false, false, false},
                             GifCase{"noise89dither", [] { return noise(200, 150, 9, 256); }, true, true, false},
                             // Long runs: codes grow through every width up to 12 bits.
                             GifCase{"gradient87", [] { return gradient(640, 480); }, false, false, false},
                             GifCase{"gradient89dither", [] { return gradient(300, 200); }, true, true, false},
                             // Palette edges: 256 colours fill a GIF87a table; a GIF89a needs a spare entry.
                             GifCase{"full256", [] { return stripes(256, 4, 256); }, false, false, true},
                             GifCase{"exact255", [] { return stripes(255, 5, 255); }, true, false, true},
                             GifCase{"exact4in89a", [] { return stripes(64, 9, 4); }, true, false, true},
                             GifCase{"twoColours", [] { return stripes(33, 17, 2); }, false, true, true},
                             GifCase{"onePixel", [] { return noise(1, 1, 3, 256); }, true, false, true}),
                         [](const ::testing::TestParamInfo<GifCase> &info) { return std::string(info.param.name); });

// Quantizing twice must give identical results, and every index must fall inside the palette.
TEST(Quantize, KeepsAtMostTheAskedColoursAndIsRepeatable)
{
    const QImage source = noise(120, 80, 21, 256);
    for (int colours : {2, 16, 200}) {
        const IndexedImage a = quantize(source, colours, true);
        const IndexedImage b = quantize(source, colours, true);
        EXPECT_LE(a.palette.size(), colours);
        EXPECT_EQ(a.palette, b.palette);
        EXPECT_EQ(a.pixels, b.pixels);
        for (uint8_t i : a.pixels)
            ASSERT_LT(i, a.palette.size());
    }
}

// A 32 x 32 test figure: a disc of several colours on a transparent ground.
QImage iconFigure(int colours)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int dx = x - 15, dy = y - 16;
            // A disc of radius 14 around (15, 16); band cycles through colours values, and
            // everything outside is fully transparent.
            const bool inside = dx * dx + dy * dy <= 14 * 14;
            const int band = (x / 4 + y / 6) % colours;
            image.setPixel(x, y, inside ? qRgb(40 + band * 13, 200 - band * 9, 90 + band * 7) : qRgba(0, 0, 0, 0));
        }
    return image;
}

struct IconCase {
    const char *name;
    bool cursor;
    int colours; // of the figure
    int bits;
    qsizetype size;
};

void PrintTo(const IconCase &c, std::ostream *os)
{
    *os << c.name;
}

class IconRoundTrip : public ::testing::TestWithParam<IconCase>
{
};

TEST_P(IconRoundTrip, HeaderMaskAndColours)
{
    const IconCase &c = GetParam();
    const QImage figure = iconFigure(c.colours);
    // The cursor's hot spot (12, 1) must come back from the directory entry.
    const QByteArray file = c.cursor ? encodeCur16(figure, 12, 1, false) : encodeIco256(figure, false);
    // Worked sizes: 22 header bytes, a 40-byte bitmap header, 256 four-byte palette entries, 1024
    // pixel bytes and a 128-byte mask make 2238; with 16 entries and 512 bytes of 4-bit pixels the
    // cursor makes 766.
    ASSERT_EQ(file.size(), c.size);
    EXPECT_EQ(u16(file, 0), 0);
    // Type 1 is an icon, 2 a cursor, followed by an image count of 1.
    EXPECT_EQ(u16(file, 2), c.cursor ? 2 : 1);
    EXPECT_EQ(u16(file, 4), 1);
    EXPECT_EQ(quint8(file[6]), 32);
    EXPECT_EQ(quint8(file[7]), 32);
    // A colour count of 0 stands for 256 colours.
    EXPECT_EQ(quint8(file[8]), c.bits == 8 ? 0 : 16);
    if (c.cursor) {
        EXPECT_EQ(u16(file, 10), 12) << "hot spot x";
        EXPECT_EQ(u16(file, 12), 1) << "hot spot y";
    }
    // The resource spans everything after the 6-byte header and the 16-byte directory entry, and
    // starts at offset 22.
    EXPECT_EQ(u32(file, 14), quint32(file.size() - 22));
    EXPECT_EQ(u32(file, 18), 22u);
    EXPECT_EQ(u32(file, 22), 40u);
    // The bitmap header starts at offset 22, so its height is at 30 and its bit count at 36.
    EXPECT_EQ(u32(file, 30), 64u) << "height of colour image and mask together";
    EXPECT_EQ(u16(file, 36), c.bits);

    const QImage decoded = decode(file, "ico").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(decoded.size(), QSize(32, 32));
    int wrong = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb want = figure.pixel(x, y);
            const QRgb got = decoded.pixel(x, y);
            // Colour under a masked pixel is not defined, so transparent pixels are checked for
            // alpha alone.
            if (qAlpha(want) == 0)
                wrong += qAlpha(got) != 0;
            else
                wrong += got != want;
        }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Writers, IconRoundTrip,
                         ::testing::Values(IconCase{"icon", false, 40, 8, 2238}, IconCase{"cursor", true, 12, 4, 766}),
                         [](const ::testing::TestParamInfo<IconCase> &info) { return std::string(info.param.name); });

TEST(Jpeg, BaselineJfifOfTheRightSize)
{
    const QByteArray jpeg = encodeJpeg(gradient(120, 40), 90);
    ASSERT_GT(jpeg.size(), 4);
    // The file must open with a start-of-image marker and an APP0 segment, whose identifier
    // follows the two length bytes.
    EXPECT_TRUE(jpeg.startsWith("\xff\xd8\xff\xe0"));
    EXPECT_EQ(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));
    // FF C0 marks a baseline frame header and FF C2 a progressive one.
    EXPECT_TRUE(jpeg.contains("\xff\xc0")) << "baseline frame";
    EXPECT_FALSE(jpeg.contains("\xff\xc2")) << "progressive frame";
    EXPECT_EQ(decode(jpeg, "jpeg").size(), QSize(120, 40));
}

QImage blank(int w, int h)
{
    // An image whose only role is its size, for cases refused before any pixel matters.
    return QImage(w, h, QImage::Format_RGB32);
}

TEST(EncodeAsset, RefusesWhatCannotBeStored)
{
    struct Case {
        const char *what;
        Asset asset;
        QImage image;
    };
    const Case cases[] = {
        {"drawn at the wrong size", {QStringLiteral("a.gif"), Format::Gif89a, 10, 10, nullptr}, blank(10, 11)},
        {"icon not 32 x 32", {QStringLiteral("a.ico"), Format::Ico256, 16, 16, nullptr}, blank(16, 16)},
        {"hot spot outside", {QStringLiteral("a.cur"), Format::Cur16, 32, 32, nullptr, 85, 32, 0}, blank(32, 32)},
    };
    // Each refusal must give an empty array and a non-empty reason.
    for (const Case &c : cases) {
        QString error;
        EXPECT_TRUE(encodeAsset(c.asset, c.image, &error).isEmpty()) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}

} // namespace
} // namespace artgen

int main(int argc, char *argv[])
{
    // Without a display the offscreen platform is used, unless the environment already chose one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // gtest strips its own flags from argv first, so Qt sees only the rest; the application object
    // is made before any test decodes an image.
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
