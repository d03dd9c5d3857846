/*
 * Turns a drawn QImage into the bytes of a JPEG, GIF87a, GIF89a, 256-colour ICO or 16-colour CUR
 * file, and writes them to disk. encodeAsset checks the image size against the asset and
 * dispatches on its format, and writeAsset writes the result through QSaveFile so that the target
 * file is replaced only on a successful commit. The palette formats go through quantize, which
 * keeps the exact colours when there are few enough; otherwise it builds a median-cut palette
 * refined by nearest-mean rounds and maps pixels plainly or with serpentine Floyd-Steinberg
 * dithering, using NearestFinder for the searches. GIF pixels are LZW-packed by gifLzw through
 * BitWriter into sub-blocks. Icons and cursors reserve palette index 0 for transparent pixels and
 * add an AND mask.
 */
#include "writers.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>

namespace artgen {

namespace {

// ---------------------------------------------------------------------------------------------
// Colour reduction

struct ColourCount {
    std::array<int, 3> c; // r, g, b
    // Number of pixels of this colour; it weights every sum in measure, meanColour and the
    // refinement rounds.
    qint64 count;
};

// Perceptual weights for the squared distance between two colours.
constexpr std::array<int, 3> kWeight = {3, 4, 2};

// Finds the palette entry nearest to a colour (lowest index among equals). Entries are kept sorted by
// green so that the search can stop once the green distance alone exceeds the best match.
class NearestFinder
{
public:
    // Each entry keeps its original position so that find can return a palette index after
    // sorting.
    explicit NearestFinder(const QList<QRgb> &palette)
    {
        for (int i = 0; i < palette.size(); ++i)
            m_entries.push_back({qGreen(palette[i]), qRed(palette[i]), qBlue(palette[i]), i});
        std::sort(m_entries.begin(), m_entries.end(),
                  [](const Entry &a, const Entry &b) { return a.g != b.g ? a.g < b.g : a.index < b.index; });
    }

    // Starts at the first entry whose green is not below the colour's green and walks up and down
    // alternately; a direction stops once the green term alone exceeds the best distance, since
    // red and blue only add to it. For example, with green 100 and a best distance of 50, an entry
    // with green 96 costs 4 * 16 = 64 > 50, so it and every entry beyond it are skipped. Returns
    // -1 only for an empty palette.
    int find(const std::array<int, 3> &c) const
    {
        const int n = int(m_entries.size());
        int start = int(
            std::lower_bound(m_entries.begin(), m_entries.end(), c[1], [](const Entry &e, int g) { return e.g < g; })
            - m_entries.begin());
        int best = -1;
        int bestDistance = 0;
        auto consider = [&](const Entry &e) {
            const int dr = c[0] - e.r, dg = c[1] - e.g, db = c[2] - e.b;
            const int d = kWeight[0] * dr * dr + kWeight[1] * dg * dg + kWeight[2] * db * db;
            // Ties go to the lower index so the answer does not depend on the order of the walk.
            if (best < 0 || d < bestDistance || (d == bestDistance && e.index < best)) {
                best = e.index;
                bestDistance = d;
            }
        };
        auto far = [&](const Entry &e) {
            const int dg = c[1] - e.g;
            // The test is strict, so an entry whose green cost equals the best distance is still
            // considered and can win a tie by index.
            return best >= 0 && kWeight[1] * dg * dg > bestDistance;
        };
        int up = start, down = start - 1;
        while (up < n || down >= 0) {
            if (up < n) {
                if (far(m_entries[size_t(up)]))
                    up = n;
                else
                    consider(m_entries[size_t(up++)]);
            }
            if (down >= 0) {
                if (far(m_entries[size_t(down)]))
                    down = -1;
                else
                    consider(m_entries[size_t(down--)]);
            }
        }
        return best;
    }

private:
    struct Entry {
        int g, r, b, index;
    };
    std::vector<Entry> m_entries;
};

// A half-open range [begin, end) of the colours vector, which medianCut sorts in place.
struct Box {
    int begin;
    int end;
    double error; // weighted sum of squared deviations from the box's mean
    int channel;  // channel of the largest spread
};

// Computes each channel's variance as the sum of squares minus the squared sum over n, weighted by
// kWeight. For red values 0 and 10 with one pixel each: 100 - 100 / 2 = 50, times 3 gives 150.
// Expects a non-empty range, since n divides.
Box measure(const std::vector<ColourCount> &colours, int begin, int end)
{
    std::array<double, 3> sum{}, sumSq{};
    double n = 0;
    for (int i = begin; i < end; ++i) {
        const auto &cc = colours[i];
        n += double(cc.count);
        for (int k = 0; k < 3; ++k) {
            sum[k] += double(cc.c[k]) * double(cc.count);
            sumSq[k] += double(cc.c[k]) * double(cc.c[k]) * double(cc.count);
        }
    }
    Box box{begin, end, 0.0, 0};
    double widest = -1;
    for (int k = 0; k < 3; ++k) {
        const double spread = (sumSq[k] - sum[k] * sum[k] / n) * kWeight[k];
        box.error += spread;
        if (spread > widest) {
            widest = spread;
            box.channel = k;
        }
    }
    // A single distinct colour cannot be split; forcing zero keeps it out of medianCut's pick even
    // if rounding in the subtraction leaves a tiny remainder.
    if (end - begin < 2)
        box.error = 0;
    return box;
}

// Count-weighted mean, rounded to nearest by adding n / 2 before the integer division: values 10
// and 13 with one pixel each give (23 + 1) / 2 = 12.
QRgb meanColour(const std::vector<ColourCount> &colours, int begin, int end)
{
    std::array<qint64, 3> sum{};
    qint64 n = 0;
    for (int i = begin; i < end; ++i) {
        n += colours[i].count;
        for (int k = 0; k < 3; ++k)
            sum[k] += qint64(colours[i].c[k]) * colours[i].count;
    }
    return qRgb(int((sum[0] + n / 2) / n), int((sum[1] + n / 2) / n), int((sum[2] + n / 2) / n));
}

// Takes colours by value because each split sorts a sub-range; the boxes hold index ranges into
// this copy.
QList<QRgb> medianCut(std::vector<ColourCount> colours, int maxColours)
{
    std::vector<Box> boxes{measure(colours, 0, int(colours.size()))};
    // Always splits the box with the largest error; stops early once no box has positive error,
    // which is when every box holds one colour.
    while (int(boxes.size()) < maxColours) {
        int pick = -1;
        for (int i = 0; i < int(boxes.size()); ++i)
            if (boxes[i].error > 0 && (pick < 0 || boxes[i].error > boxes[pick].error))
                pick = i;
        if (pick < 0)
            break;
        const Box box = boxes[pick];
        const int k = box.channel;
        // The full-colour tie-break gives the same order whatever order equal-channel colours
        // arrive in.
        std::sort(colours.begin() + box.begin, colours.begin() + box.end,
                  [k](const ColourCount &a, const ColourCount &b) {
                      if (a.c[k] != b.c[k])
                          return a.c[k] < b.c[k];
                      return a.c < b.c;
                  });
        qint64 total = 0;
        for (int i = box.begin; i < box.end; ++i)
            total += colours[i].count;
        qint64 running = 0;
        // split ends at the first index where the running pixel count reaches half the total, but
        // stays within begin + 1 and end - 1, so each half keeps a colour. Counts 1, 1, 6 (total
        // 8) never reach half, so split ends at 2: lower half {1, 1}, upper half {6}.
        int split = box.begin + 1;
        for (int i = box.begin; i < box.end - 1; ++i) {
            running += colours[i].count;
            split = i + 1;
            if (2 * running >= total)
                break;
        }
        boxes[pick] = measure(colours, box.begin, split);
        boxes.push_back(measure(colours, split, box.end));
    }
    QList<QRgb> palette;
    for (const Box &box : boxes)
        palette.append(meanColour(colours, box.begin, box.end));

    // A few rounds of moving each entry to the mean of the colours nearest to it.
    for (int round = 0; round < 3; ++round) {
        // Per palette entry: the count-weighted sums of red, green and blue, then the pixel count.
        std::vector<std::array<qint64, 4>> acc(palette.size(), {0, 0, 0, 0});
        const NearestFinder finder(palette);
        for (const auto &cc : colours) {
            auto &a = acc[size_t(finder.find(cc.c))];
            for (int k = 0; k < 3; ++k)
                a[k] += qint64(cc.c[k]) * cc.count;
            a[3] += cc.count;
        }
        bool moved = false;
        for (int i = 0; i < palette.size(); ++i) {
            const qint64 n = acc[i][3];
            if (n == 0)
                continue;
            const QRgb m
                = qRgb(int((acc[i][0] + n / 2) / n), int((acc[i][1] + n / 2) / n), int((acc[i][2] + n / 2) / n));
            if (m != palette[i]) {
                palette[i] = m;
                moved = true;
            }
        }
        if (!moved)
            break;
    }
    return palette;
}

// ---------------------------------------------------------------------------------------------
// Byte helpers

void putU8(QByteArray &out, int v)
{
    out.append(char(v & 0xff));
}
// Little-endian, as the ICO, CUR and GIF headers require.
void putU16(QByteArray &out, int v)
{
    putU8(out, v);
    putU8(out, v >> 8);
}
void putU32(QByteArray &out, quint32 v)
{
    putU16(out, int(v & 0xffff));
    putU16(out, int(v >> 16));
}

// Packs codes least significant bit first, as GIF LZW expects. At most seven bits stay pending
// between calls, so a 12-bit code still fits the 32-bit buffer.
class BitWriter
{
public:
    void put(int code, int width)
    {
        m_buffer |= quint32(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_bytes.append(char(m_buffer & 0xff));
            m_buffer >>= 8;
            m_bits -= 8;
        }
    }
    // Pads a partial last byte with zero bits; the collected bytes stay in m_bytes.
    QByteArray finish()
    {
        if (m_bits > 0)
            m_bytes.append(char(m_buffer & 0xff));
        m_buffer = 0;
        m_bits = 0;
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_buffer = 0;
    int m_bits = 0;
};

// ---------------------------------------------------------------------------------------------
// Icons and cursors: one square BMP image (32 x 32, or 64 x 64 for a twin) with a palette and an
// AND mask.

bool iconSideAllowed(int side)
{
    return side == 32 || side == 64;
}

// Expects a square image of side 32 or 64, which encodeAsset checks. A pixel with alpha below 128
// counts as transparent.
QByteArray encodeIconFile(const QImage &source, int bitsPerPixel, bool cursor, int hotX, int hotY, bool dither)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int side = image.width(); // square: 32, or 64 for a twin
    const int colours = 1 << bitsPerPixel;
    std::vector<bool> transparent(side * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            transparent[y * side + x] = qAlpha(image.pixel(x, y)) < 128;

    // Index 0 is black: the colour a transparent pixel must carry so that the screen shows through.
    IndexedImage indexed = quantize(image, colours - 1, dither, &transparent);
    QList<QRgb> palette{qRgb(0, 0, 0)};
    palette.append(indexed.palette);
    // Pads to the full 2^bitsPerPixel entries, since imageBytes and the header assume 4 * colours
    // palette bytes.
    while (palette.size() < colours)
        palette.append(qRgb(0, 0, 0));
    for (size_t i = 0; i < indexed.pixels.size(); ++i)
        indexed.pixels[i] = transparent[i] ? 0 : uint8_t(indexed.pixels[i] + 1);

    // For example, 32 pixels at 4 bits give 16 bytes and 64 pixels at 8 bits give 64; the mask
    // rows are 4 or 8 bytes.
    const int xorRow = side * bitsPerPixel / 8; // already a multiple of four
    const int andRow = side / 8;                // one bit a pixel: a multiple of four bytes for these sides
    // For a 32 x 32 cursor at 4 bits: 40 + 64 + (16 + 4) * 32 = 744 bytes.
    const int imageBytes = 40 + 4 * colours + (xorRow + andRow) * side;

    QByteArray out;
    // File header: reserved zero, type 1 for an icon or 2 for a cursor, then one image.
    putU16(out, 0);
    putU16(out, cursor ? 2 : 1);
    putU16(out, 1);
    // Directory entry.
    putU8(out, side);
    putU8(out, side);
    // The count byte cannot hold 256, so a full 256-colour palette is written as 0.
    putU8(out, colours >= 256 ? 0 : colours);
    putU8(out, 0);
    putU16(out, cursor ? hotX : 1);            // icon: colour planes; cursor: hot spot x
    putU16(out, cursor ? hotY : bitsPerPixel); // icon: bits per pixel; cursor: hot spot y
    putU32(out, quint32(imageBytes));
    // The image data follows the 6-byte file header and the single 16-byte directory entry.
    putU32(out, 6 + 16);
    // BITMAPINFOHEADER: the height counts the colour image and the mask together.
    putU32(out, 40);
    putU32(out, side);
    putU32(out, 2 * side);
    putU16(out, 1);
    putU16(out, bitsPerPixel);
    putU32(out, 0);
    // Size of the colour image plus the mask, without header or palette.
    putU32(out, quint32((xorRow + andRow) * side));
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    for (QRgb c : palette) {
        putU8(out, qBlue(c));
        putU8(out, qGreen(c));
        putU8(out, qRed(c));
        putU8(out, 0);
    }
    // Colour image, bottom row first.
    for (int y = side - 1; y >= 0; --y) {
        const uint8_t *row = indexed.pixels.data() + y * side;
        if (bitsPerPixel == 8) {
            for (int x = 0; x < side; ++x)
                putU8(out, row[x]);
        } else {
            // Two pixels a byte, the left one in the high nibble; the side is even, so row[x + 1]
            // stays inside the row.
            for (int x = 0; x < side; x += 2)
                putU8(out, (row[x] << 4) | row[x + 1]);
        }
    }
    // AND mask, bottom row first: a set bit lets the screen through.
    for (int y = side - 1; y >= 0; --y) {
        for (int byte = 0; byte < andRow; ++byte) {
            int bits = 0;
            for (int b = 0; b < 8; ++b)
                if (transparent[y * side + byte * 8 + b])
                    bits |= 0x80 >> b;
            putU8(out, bits);
        }
    }
    return out;
}

} // namespace

// ---------------------------------------------------------------------------------------------

IndexedImage quantize(const QImage &source, int maxColours, bool dither, const std::vector<bool> *skip)
{
    // skip, when given, holds one flag per pixel at y * width + x; skipped pixels are left out of
    // the histogram and keep index 0 in the result. maxColours is clamped to 1..256.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    IndexedImage result;
    result.width = image.width();
    result.height = image.height();
    const int w = image.width();
    const int h = image.height();
    result.pixels.assign(size_t(w) * size_t(h), 0);
    maxColours = std::clamp(maxColours, 1, 256);
    auto skipped = [&](int i) { return skip && (*skip)[size_t(i)]; };

    std::unordered_map<QRgb, qint64> histogram;
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (!skipped(y * w + x))
                ++histogram[line[x] | 0xff000000u];
    }
    std::vector<ColourCount> colours;
    colours.reserve(histogram.size());
    for (const auto &[rgb, count] : histogram)
        colours.push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb)}, count});
    // Sorting fixes the order, which unordered_map iteration leaves unspecified, so palettes come
    // out the same from run to run.
    std::sort(colours.begin(), colours.end(), [](const ColourCount &a, const ColourCount &b) { return a.c < b.c; });
    // Only when every pixel is skipped or the image is empty: a one-entry black palette and
    // all-zero pixels.
    if (colours.empty()) {
        result.palette = {qRgb(0, 0, 0)};
        return result;
    }

    // index.at finds every key, because each unskipped pixel's colour went into the histogram.
    if (int(colours.size()) <= maxColours) {
        // Few enough colours: keep every one exactly.
        std::unordered_map<QRgb, int> index;
        for (const auto &cc : colours) {
            index[qRgb(cc.c[0], cc.c[1], cc.c[2])] = int(result.palette.size());
            result.palette.append(qRgb(cc.c[0], cc.c[1], cc.c[2]));
        }
        for (int y = 0; y < h; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < w; ++x)
                if (!skipped(y * w + x))
                    result.pixels[size_t(y) * w + x] = uint8_t(index.at(line[x] | 0xff000000u));
        }
        return result;
    }

    result.palette = medianCut(colours, maxColours);
    const NearestFinder finder(result.palette);
    std::unordered_map<QRgb, int> cache;
    // Memoises nearest-entry searches per exact colour, since many pixels share a colour.
    auto lookup = [&](const std::array<int, 3> &c) {
        const QRgb key = qRgb(c[0], c[1], c[2]);
        auto it = cache.find(key);
        if (it != cache.end())
            return it->second;
        const int i = finder.find(c);
        cache.emplace(key, i);
        return i;
    };

    if (!dither) {
        for (int y = 0; y < h; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < w; ++x)
                if (!skipped(y * w + x))
                    result.pixels[size_t(y) * w + x]
                        = uint8_t(lookup({qRed(line[x]), qGreen(line[x]), qBlue(line[x])}));
        }
        return result;
    }

    // Floyd-Steinberg in integers (sixteenths), serpentine scan.
    std::vector<std::array<int, 3>> current(size_t(w) + 2), next(size_t(w) + 2);
    for (int y = 0; y < h; ++y) {
        std::fill(next.begin(), next.end(), std::array<int, 3>{0, 0, 0});
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // Even rows run left to right and odd rows right to left, and dir mirrors which neighbours
        // receive the error.
        const bool leftToRight = (y % 2) == 0;
        for (int step = 0; step < w; ++step) {
            const int x = leftToRight ? step : w - 1 - step;
            const int dir = leftToRight ? 1 : -1;
            if (skipped(y * w + x))
                continue;
            const QRgb px = line[x];
            std::array<int, 3> want{qRed(px), qGreen(px), qBlue(px)};
            for (int k = 0; k < 3; ++k)
                want[k] = std::clamp(want[k] + current[size_t(x) + 1][k] / 16, 0, 255);
            const int i = lookup(want);
            result.pixels[size_t(y) * w + x] = uint8_t(i);
            const QRgb got = result.palette.at(i);
            const std::array<int, 3> err{want[0] - qRed(got), want[1] - qGreen(got), want[2] - qBlue(got)};
            for (int k = 0; k < 3; ++k) {
                // The weights 7, 3, 5 and 1 sum to 16, matching the division by 16 when the error
                // is read.
                current[size_t(x + dir) + 1][k] += err[k] * 7;
                next[size_t(x - dir) + 1][k] += err[k] * 3;
                next[size_t(x) + 1][k] += err[k] * 5;
                next[size_t(x + dir) + 1][k] += err[k] * 1;
            }
        }
        // The row below becomes current; the old row is cleared at the top of the next pass.
        std::swap(current, next);
    }
    return result;
}

// Variable-width LZW as GIF uses it, framed in length-prefixed sub-blocks. The dense table has
// 4096 * 256 slots, and only the slots recorded in used are reset on a clear.
QByteArray gifLzw(const std::vector<uint8_t> &indices, int minCodeSize)
{
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    constexpr int kMaxCodes = 4096;

    BitWriter bits;
    int width = minCodeSize + 1;
    int nextCode = endCode + 1;
    // Table of (prefix code, next index) -> code, stored densely: prefix * 256 + index.
    std::vector<int16_t> table(size_t(kMaxCodes) * 256, -1);
    std::vector<int> used; // slots to reset on a clear
    auto reset = [&] {
        for (int slot : used)
            table[size_t(slot)] = -1;
        used.clear();
        width = minCodeSize + 1;
        nextCode = endCode + 1;
    };

    bits.put(clearCode, width);
    if (!indices.empty()) {
        // The current string is held as its code: a known extension continues it, otherwise its
        // code is sent and the extension becomes a new code.
        int prefix = indices[0];
        for (size_t i = 1; i < indices.size(); ++i) {
            const int c = indices[i];
            const int slot = prefix * 256 + c;
            if (table[size_t(slot)] >= 0) {
                prefix = table[size_t(slot)];
                continue;
            }
            bits.put(prefix, width);
            if (nextCode < kMaxCodes) {
                table[size_t(slot)] = int16_t(nextCode);
                used.push_back(slot);
                ++nextCode;
                // The decoder learns each new code one step later, so the width grows once the
                // highest code it may read next no longer fits.
                if (nextCode > (1 << width) && width < 12)
                    ++width;
            }
            // Once all 4096 codes are taken, a clear code is sent at the current width and the
            // table restarts, so codes never need more than 12 bits.
            if (nextCode >= kMaxCodes) {
                bits.put(clearCode, width);
                reset();
            }
            prefix = c;
        }
        bits.put(prefix, width);
    }
    bits.put(endCode, width);
    const QByteArray data = bits.finish();

    QByteArray out;
    putU8(out, minCodeSize);
    // Each sub-block holds up to 255 bytes after its length byte; a zero-length block ends the
    // data.
    for (qsizetype pos = 0; pos < data.size(); pos += 255) {
        const qsizetype n = std::min<qsizetype>(255, data.size() - pos);
        putU8(out, int(n));
        out.append(data.constData() + pos, n);
    }
    putU8(out, 0);
    return out;
}

// For GIF89a one extra entry marks transparency, which is why encodeAsset quantizes those images
// to 255 colours.
QByteArray encodeGif(const IndexedImage &image, bool gif89a)
{
    QList<QRgb> palette = image.palette;
    int transparentIndex = -1;
    if (gif89a) {
        // A spare entry that no pixel refers to.
        transparentIndex = int(palette.size());
        palette.append(qRgb(255, 0, 255));
    }
    // Smallest table of 2^tableBits entries that holds the palette: 256 entries give 8, and 3
    // entries give 2 and are padded to 4.
    int tableBits = 1;
    while ((1 << tableBits) < palette.size())
        ++tableBits;
    while (palette.size() < (1 << tableBits))
        palette.append(qRgb(0, 0, 0));

    QByteArray out(gif89a ? "GIF89a" : "GIF87a");
    putU16(out, image.width);
    putU16(out, image.height);
    // Bit 7 flags the global table, bits 4 to 6 hold the colour resolution, and the low bits hold
    // tableBits - 1.
    putU8(out, 0x80 | (7 << 4) | (tableBits - 1)); // global table, 8 bits per primary
    putU8(out, 0);                                 // background colour index
    putU8(out, 0);                                 // no aspect ratio
    for (QRgb c : palette) {
        putU8(out, qRed(c));
        putU8(out, qGreen(c));
        putU8(out, qBlue(c));
    }
    if (gif89a) {
        // Graphic control extension: introducer, label and a 4-byte block.
        putU8(out, 0x21);
        putU8(out, 0xf9);
        putU8(out, 4);
        putU8(out, 0x01); // no disposal, no user input, transparent index present
        putU16(out, 0);   // no delay
        putU8(out, transparentIndex);
        putU8(out, 0);
    }
    // Image descriptor at the origin, covering the full canvas.
    putU8(out, 0x2c);
    putU16(out, 0);
    putU16(out, 0);
    putU16(out, image.width);
    putU16(out, image.height);
    putU8(out, 0); // no local table, not interlaced
    // The minimum code size is at least 2, so a one-bit table still uses 2.
    out.append(gifLzw(image.pixels, std::max(2, tableBits)));
    // File trailer.
    putU8(out, 0x3b);
    return out;
}

QByteArray encodeIco256(const QImage &image, bool dither)
{
    return encodeIconFile(image, 8, false, 0, 0, dither);
}

QByteArray encodeCur16(const QImage &image, int hotX, int hotY, bool dither)
{
    return encodeIconFile(image, 4, true, hotX, hotY, dither);
}

// Format_RGB32 drops alpha before encoding. Returns an empty array when the writer fails, which
// encodeAsset reports as an error.
QByteArray encodeJpeg(const QImage &image, int quality)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    rgb.setDotsPerMeterX(3780); // 96 dots per inch
    rgb.setDotsPerMeterY(3780);
    if (!writer.write(rgb))
        return {};
    return out;
}

// An empty result means failure, with the reason stored in *error when error is not null.
QByteArray encodeAsset(const Asset &asset, const QImage &image, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QByteArray();
    };
    if (image.width() != asset.width || image.height() != asset.height)
        return fail(QStringLiteral("drawn %1 x %2, expected %3 x %4")
                        .arg(image.width())
                        .arg(image.height())
                        .arg(asset.width)
                        .arg(asset.height));
    switch (asset.format) {
    case Format::Jpeg: {
        QByteArray bytes = encodeJpeg(image, asset.jpegQuality);
        return bytes.isEmpty() ? fail(QStringLiteral("JPEG encoding failed")) : bytes;
    }
    case Format::Gif87a:
        return encodeGif(quantize(image, 256, asset.dither), false);
    case Format::Gif89a:
        // 255 leaves room for the transparent entry that encodeGif appends.
        return encodeGif(quantize(image, 255, asset.dither), true);
    case Format::Ico256:
        // Only 32 or 64 pixels square are accepted, matching what encodeIconFile writes.
        if (!iconSideAllowed(asset.width) || asset.height != asset.width)
            return fail(QStringLiteral("an icon must be 32 x 32 or 64 x 64"));
        return encodeIco256(image, asset.dither);
    case Format::Cur16:
        if (!iconSideAllowed(asset.width) || asset.height != asset.width)
            return fail(QStringLiteral("a cursor must be 32 x 32 or 64 x 64"));
        if (asset.hotX < 0 || asset.hotX >= asset.width || asset.hotY < 0 || asset.hotY >= asset.height)
            return fail(QStringLiteral("hot spot outside the cursor"));
        return encodeCur16(image, asset.hotX, asset.hotY, asset.dither);
    }
    // Reached only for a format value that none of the cases handle.
    return fail(QStringLiteral("unknown format"));
}

// Returns an empty string on success, or a message saying why nothing was written.
QString writeAsset(const Asset &asset, const QImage &image, const QString &filePath)
{
    QString error;
    const QByteArray bytes = encodeAsset(asset, image, &error);
    if (bytes.isEmpty())
        return error.isEmpty() ? QStringLiteral("nothing encoded") : error;
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(bytes);
    // QSaveFile replaces the target only when commit succeeds.
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace artgen
