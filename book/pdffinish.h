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
    // The pictures, indexed by their stand-ins' numbers (BookDocument::standInIndex).
    std::vector<const Picture *> pictures;
    // Each chapter: the link target that leads to it ("#weapons"), its title and its first page.
    struct Chapter {
        QString anchor;
        QString title;
        int page = 0;
    };
    std::vector<Chapter> chapters;
};

// The finished PDF. Throws std::runtime_error when the PDF can't be read or written.
QByteArray finishPdf(const QByteArray &written, const PdfFinish &finish);

} // namespace vostrel::book
