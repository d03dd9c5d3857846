#pragma once

// The book laid out on pages, for the PDF and for a printer alike: one QTextDocument with the
// cover, the title page, the contents and each chapter from a new page, painted page by page with
// a running head and the page's number at its foot, always black on white whatever the desktop's
// colours.

#include <QRectF>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace vostrel::book {

struct Book;
struct Picture;

class BookDocument final
{
public:
    // What is drawn where a picture goes. A printer gets the decoded pixels. The PDF gets a
    // stand-in of one pixel whose colour says which picture it stands for, and the picture's own
    // bytes take its place when the PDF is finished (pdffinish.h): Qt's PDF writer would encode
    // the pixels again.
    enum class Pictures { Decoded, StandIns };

    // Lays the book out for the device's pages and resolution. The device must outlive the
    // document.
    BookDocument(const Book &book, QPagedPaintDevice &device, Pictures pictures);
    ~BookDocument();
    BookDocument(const BookDocument &) = delete;
    BookDocument &operator=(const BookDocument &) = delete;

    int pageCount() const;
    // The page (from 0) on which each chapter starts, in the book's order.
    const std::vector<int> &chapterPages() const { return m_chapterPages; }
    // The link target each chapter's entry in the contents leads to: "#weapons".
    static QString anchorOf(const QString &chapterId);

    // The pictures in the order of their stand-ins (pdffinish.h).
    const std::vector<const Picture *> &pictures() const { return m_pictures; }

    // Paints the pages from `first` to `last` (from 1; 0 for the last page) on the device, a new
    // page before each but the first. Tells `progress` after each page (pages done, pages in all)
    // and stops when it answers false; returns whether every page was painted.
    bool paint(QPainter &painter, QPagedPaintDevice &device, const std::function<bool(int, int)> &progress = {},
               int first = 1, int last = 0) const;

private:
    class Builder;
    void keepLinesOnTheirPages();
    void paginate();
    void paintPage(QPainter &painter, int page) const;
    void paintHeadAndFoot(QPainter &painter, int page) const;
    QString runningHead(int page) const;
    bool showsNumber(int page) const;

    const Book &m_book;
    qreal m_dotsPerPoint = 1;
    QRectF m_body; // where the text goes on a page, in device pixels
    std::unique_ptr<QTextDocument> m_document;
    std::vector<const Picture *> m_pictures;
    std::vector<int> m_chapterPages;
    // Each chapter's heading, and where each chapter's page number goes in the contents: cursors,
    // which keep their places as the document changes.
    std::vector<QTextCursor> m_chapterHeadings;
    std::vector<QTextCursor> m_contentsNumbers;
};

} // namespace vostrel::book
