#pragma once

// What Qt's PDF writer leaves to do, done with libqpdf:
// - every picture's stand-in takes the picture's own data: a JPEG's bytes as they are
//   (DCTDecode), a GIF's palette and pixels as they are (an indexed image, its transparent colour
//   masked), each drawn with its alternative text (the sentence screen readers hear);
// - the contents' links, which Qt writes as web links "#name", lead to their chapters' pages,
//   and one bookmark per chapter does too;
// - the document's title, author and language, and fixed dates and identifier (its first half the
//   book's own, its second made from the file's content), so that the same book gives the same
//   bytes every time; the subset fonts' tags too, which Qt numbers by the order it happens to
//   write them in.

#include <QByteArray>
#include <QDate>
#include <QRgb>
#include <QString>

#include <vector>

namespace vostrel::book {

struct Picture;

struct PdfFinish {
    QString title;
    QString author;
    QString creator;
    QDate date;
    QString identifier; // the book's own: it makes the first half of the PDF's identifier
    // The pictures, indexed by their stand-ins' numbers (standInIndex).
    std::vector<const Picture *> pictures;
    // Each chapter: the link target that leads to it ("#weapons"), its title and its first page.
    struct Chapter {
        QString anchor;
        QString title;
        int page = 0;
    };
    std::vector<Chapter> chapters;
};

// The stand-in that takes a picture's place in what Qt writes: one pixel whose colour says which
// picture it stands for (its index in PdfFinish::pictures), marked by its blue so that no other
// colour reads as one.
inline constexpr int kStandInMark = 0xA5;

inline QRgb standInColour(int index)
{
    return qRgb(index & 0xFF, (index >> 8) & 0xFF, kStandInMark);
}

// The index a colour stands for; -1 for any other colour.
inline int standInIndex(QRgb colour)
{
    return qBlue(colour) == kStandInMark ? qRed(colour) | qGreen(colour) << 8 : -1;
}

// The finished PDF. Throws std::runtime_error when the PDF can't be read or written.
QByteArray finishPdf(const QByteArray &written, const PdfFinish &finish);

} // namespace vostrel::book
