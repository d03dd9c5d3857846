#include "bookdocument.h"

#include "bookmodel.h"
#include "booktexts.h"
#include "forms.h"
#include "pdffinish.h"
#include "shared.h"
#include "utf8.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>

namespace vostrel::book {

namespace {

// The page's margins and the bands of the running head and the foot, in points.
constexpr qreal kSideMargin = 54;
constexpr qreal kTopMargin = 42;
constexpr qreal kBottomMargin = 42;
constexpr qreal kHeadBand = 24;
constexpr qreal kFootBand = 24;

// How far inside a page the text layout is asked to draw, in points: less than any line's height,
// more than the leading that hangs below a page's last line.
constexpr qreal kPageEdgeSlack = 3;

// Type sizes, in points.
constexpr qreal kBodySize = 10;
constexpr qreal kTableSize = 9;
constexpr qreal kChapterSize = 20;
constexpr qreal kHeadingSize = 12.5;
constexpr qreal kTitleSize = 28;
constexpr qreal kSubtitleSize = 14;
constexpr qreal kHeadSize = 8.5;

// Most of the document's lengths (the space between blocks, tables' borders and padding, pictures)
// are pixels at 96 to the inch, as the layouts' are, which the text layout scales to the device;
// type is in points, 72 to the inch.
constexpr qreal kPixelsPerPoint = 96.0 / 72.0;

// Black on white, whatever the desktop's colours.
QPalette paperPalette()
{
    QPalette palette;
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::Link, QPalette::LinkVisited})
        palette.setColor(role, Qt::black);
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
        palette.setColor(role, Qt::white);
    return palette;
}

QFont bookFont(qreal points, bool bold = false)
{
    QFont font(toQString(forms::TextPanelFont.face));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

// Writes the book into the document, block by block, always at its end.
class BookDocument::Builder
{
public:
    Builder(BookDocument &book, Pictures pictures)
        : m_book(book)
        , m_cursor(book.m_document.get())
        , m_pictures(pictures)
    {
    }

    void build()
    {
        const Book &book = m_book.m_book;
        // One edit: the document is laid out once, at its end, not after every insertion.
        m_cursor.beginEditBlock();
        if (book.isWholeGuide()) {
            cover(*book.cover);
            titlePage(book);
            contents(book);
        }
        for (const Chapter &chapter : book.chapters)
            this->chapter(chapter);
        m_cursor.endEditBlock();
    }

private:
    // A length given in points, in the document's pixels.
    static qreal px(qreal points) { return points * kPixelsPerPoint; }
    // The same in the device's pixels, for the few lengths the text layout does not scale: a
    // block's left and right margins.
    qreal devicePx(qreal points) const { return points * m_book.m_dotsPerPoint; }

    QTextCharFormat text(qreal points, bool bold = false) const
    {
        QTextCharFormat format;
        format.setFont(bookFont(points, bold));
        format.setForeground(Qt::black);
        return format;
    }

    // Starts a block at the end of the document, in the document's first block while it is
    // empty. The empty block a table leaves behind it stays empty: the text layout gives it no
    // room.
    void startBlock(const QTextBlockFormat &format, const QTextCharFormat &characters)
    {
        m_cursor.movePosition(QTextCursor::End);
        if (m_book.m_document->isEmpty()) {
            m_cursor.setBlockFormat(format);
            m_cursor.setBlockCharFormat(characters);
        } else {
            m_cursor.insertBlock(format, characters);
        }
        m_cursor.setCharFormat(characters);
    }

    void addText(const QString &line, const QTextBlockFormat &format, const QTextCharFormat &characters)
    {
        startBlock(format, characters);
        m_cursor.insertText(line, characters);
    }

    QTextBlockFormat spaced(qreal above, qreal below, Qt::Alignment alignment = Qt::AlignLeft) const
    {
        QTextBlockFormat format;
        format.setTopMargin(px(above));
        format.setBottomMargin(px(below));
        format.setAlignment(alignment);
        return format;
    }

    QTextBlockFormat onNewPage(QTextBlockFormat format) const
    {
        if (!m_book.m_document->isEmpty())
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        return format;
    }

    // A picture's image resource, sized in device pixels; `scale` shrinks it to fit.
    QTextImageFormat picture(const Picture &picture, qreal scale = 1)
    {
        const int index = int(m_book.m_pictures.size());
        m_book.m_pictures.push_back(&picture);
        const QString name = QStringLiteral("picture:%1").arg(index);
        QImage image;
        if (m_pictures == Pictures::StandIns) {
            image = QImage(1, 1, QImage::Format_RGB32);
            image.fill(standInColour(index));
        } else {
            image = QImage::fromData(picture.bytes);
        }
        m_book.m_document->addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat format;
        format.setName(name);
        format.setWidth(picture.layoutSize.width() * scale);
        format.setHeight(picture.layoutSize.height() * scale);
        return format;
    }

    void cover(const Picture &cover)
    {
        // The page's room in the document's pixels.
        const qreal devicePixels = m_book.m_dotsPerPoint / kPixelsPerPoint;
        const QSizeF size = cover.layoutSize;
        const QSizeF room = QSizeF(m_book.m_body.width(), m_book.m_body.height() * 0.9) / devicePixels;
        const qreal scale = std::min({1.0, room.width() / size.width(), room.height() / size.height()});
        startBlock(spaced(0, 0, Qt::AlignHCenter), text(kBodySize));
        m_cursor.insertImage(picture(cover, scale));
    }

    void titlePage(const Book &book)
    {
        QTextBlockFormat first = onNewPage(spaced(0, 12, Qt::AlignHCenter));
        first.setTopMargin(m_book.m_body.height() * 0.3 * kPixelsPerPoint / m_book.m_dotsPerPoint);
        addText(book.title, first, text(kTitleSize, true));
        addText(booktexts::phrase(booktexts::kVersion).arg(book.version), spaced(0, 6, Qt::AlignHCenter),
                text(kSubtitleSize));
        addText(book.maker, spaced(0, 6, Qt::AlignHCenter), text(kSubtitleSize));
    }

    void contents(const Book &book)
    {
        addText(booktexts::phrase(booktexts::kContents), onNewPage(spaced(0, 18)), text(kChapterSize, true));
        QTextTableFormat format;
        format.setBorder(0);
        format.setCellPadding(px(3));
        format.setCellSpacing(0);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setColumnWidthConstraints(
            {QTextLength(QTextLength::PercentageLength, 85), QTextLength(QTextLength::PercentageLength, 15)});
        m_cursor.movePosition(QTextCursor::End);
        QTextTable *table = m_cursor.insertTable(int(book.chapters.size()), 2, format);
        for (int row = 0; row < int(book.chapters.size()); ++row) {
            QTextCharFormat link = text(kSubtitleSize);
            link.setAnchor(true);
            link.setAnchorHref(anchorOf(book.chapters[std::size_t(row)].id));
            table->cellAt(row, 0).firstCursorPosition().insertText(book.chapters[std::size_t(row)].title, link);
            QTextCursor number = table->cellAt(row, 1).firstCursorPosition();
            QTextBlockFormat right = number.blockFormat();
            right.setAlignment(Qt::AlignRight);
            number.setBlockFormat(right);
            number.setBlockCharFormat(link);
            m_book.m_contentsNumbers.push_back(number);
        }
    }

    void chapter(const Chapter &chapter)
    {
        QTextBlockFormat heading = onNewPage(spaced(0, 12));
        heading.setHeadingLevel(1);
        addText(chapter.title, heading, text(kChapterSize, true));
        m_book.m_chapterHeadings.emplace_back(m_cursor.block());
        illustrations(chapter.illustrations);
        for (const Section &section : chapter.sections) {
            for (const Block &block : section.blocks)
                std::visit(*this, block);
        }
    }

    // The pictures side by side, as many to a line as there is room for.
    void illustrations(const std::vector<Picture> &pictures)
    {
        if (pictures.empty())
            return;
        startBlock(spaced(0, 10), text(kBodySize));
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (i > 0)
                m_cursor.insertText(QStringLiteral("\u2003"), text(kBodySize));
            m_cursor.insertImage(picture(pictures[i]));
        }
    }

public:
    void operator()(const Heading &heading)
    {
        QTextBlockFormat format = spaced(10, 4);
        format.setHeadingLevel(2);
        addText(heading.text, format, text(kHeadingSize, true));
    }

    void operator()(const Paragraph &paragraph) { addText(paragraph.text, spaced(0, 6), text(kBodySize)); }

    void operator()(const Entries &entries)
    {
        for (const Entry &entry : entries.entries) {
            addText(entry.term, spaced(6, 1), text(kBodySize, true));
            QTextBlockFormat line = spaced(0, 1);
            line.setLeftMargin(devicePx(18));
            for (const EntryLine &entryLine : entry.lines) {
                QTextCharFormat characters = text(kBodySize);
                characters.setFontItalic(entryLine.note);
                addText(entryLine.text, line, characters);
            }
        }
        QTextBlockFormat last = m_cursor.blockFormat();
        last.setBottomMargin(px(6));
        m_cursor.setBlockFormat(last);
    }

    void operator()(const Items &items)
    {
        QTextListFormat bullets;
        bullets.setStyle(QTextListFormat::ListDisc);
        bullets.setIndent(1);
        QTextList *list = nullptr;
        for (const QString &item : items.items) {
            addText(item, spaced(0, 3), text(kBodySize));
            if (list)
                list->add(m_cursor.block());
            else
                list = m_cursor.createList(bullets);
        }
    }

    void operator()(const Table &table);

private:
    BookDocument &m_book;
    QTextCursor m_cursor;
    Pictures m_pictures;
};

void BookDocument::Builder::operator()(const Table &table)
{
    const int columns = table.columns();
    const int headerRows = table.header.isEmpty() ? 0 : 1;
    int rows = headerRows;
    for (const RowGroup &group : table.groups)
        rows += int(group.rows.size()) + (group.label.isEmpty() ? 0 : 1);

    QTextTableFormat format;
    format.setHeaderRowCount(headerRows); // repeated at the top of each page the table goes on to
    format.setBorder(px(0.5));
    format.setBorderBrush(Qt::black);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(false);
    format.setCellPadding(px(3));
    format.setCellSpacing(0);
    format.setTopMargin(px(4));
    format.setBottomMargin(px(8));
    m_cursor.movePosition(QTextCursor::End);
    QTextTable *grid = m_cursor.insertTable(rows, columns, format);

    const auto put = [&](int row, int column, const QString &cell, bool bold) {
        grid->cellAt(row, column).firstCursorPosition().insertText(cell, text(kTableSize, bold));
    };
    int row = 0;
    for (int column = 0; column < table.header.size(); ++column)
        put(row, column, table.header[column], true);
    row += headerRows;
    for (const RowGroup &group : table.groups) {
        if (!group.label.isEmpty()) {
            grid->mergeCells(row, 0, 1, columns);
            put(row++, 0, group.label, true);
        }
        for (const QStringList &cells : group.rows) {
            for (int column = 0; column < cells.size(); ++column)
                put(row, column, cells[column], table.firstColumnHeadsRows && column == 0);
            ++row;
        }
    }
}

BookDocument::BookDocument(const Book &book, QPagedPaintDevice &device, Pictures pictures)
    : m_book(book)
    , m_dotsPerPoint(device.logicalDpiY() / 72.0)
    , m_document(std::make_unique<QTextDocument>())
{
    const QSizeF paper = device.pageLayout().fullRectPoints().size() * m_dotsPerPoint;
    m_body = QRectF(kSideMargin * m_dotsPerPoint, (kTopMargin + kHeadBand) * m_dotsPerPoint,
                    paper.width() - 2 * kSideMargin * m_dotsPerPoint,
                    paper.height() - (kTopMargin + kHeadBand + kBottomMargin + kFootBand) * m_dotsPerPoint);
    m_document->setUndoRedoEnabled(false);
    m_document->documentLayout()->setPaintDevice(&device);
    m_document->setDocumentMargin(0);
    m_document->setUseDesignMetrics(true);
    m_document->setDefaultFont(bookFont(kBodySize));
    m_document->setPageSize(m_body.size());
    Builder(*this, pictures).build();
    paginate();
}

BookDocument::~BookDocument() = default;

// The text layout draws, with the lines it is asked for, the line just above them in the same
// block: on a page, the last line of a paragraph begun on the page before, outside the page's clip
// but still in the PDF's text. So a block that goes on to the next page is split where it does,
// into two blocks that keep its lines where they are; a list item, whose second part would get a
// bullet of its own, goes to the next page whole.
void BookDocument::keepLinesOnTheirPages()
{
    const qreal pageHeight = m_body.height();
    const auto pageAt = [&](qreal y) { return int(y / pageHeight); };
    std::vector<std::pair<int, bool>> breaks; // a position, and whether its block is a list item
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (QTextCursor(block).currentTable() || !layout || layout->lineCount() < 2)
            continue;
        const qreal top = m_document->documentLayout()->blockBoundingRect(block).top();
        for (int i = 1; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (pageAt(top + line.y()) > pageAt(top + layout->lineAt(i - 1).y())) {
                breaks.emplace_back(block.position() + (block.textList() ? 0 : line.textStart()),
                                    bool(block.textList()));
                break;
            }
        }
    }
    QTextCursor cursor(m_document.get());
    cursor.beginEditBlock();
    for (auto at = breaks.rbegin(); at != breaks.rend(); ++at) {
        cursor.setPosition(at->first);
        QTextBlockFormat format = cursor.blockFormat();
        if (at->second) {
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(format);
            continue;
        }
        QTextBlockFormat first = format;
        first.setBottomMargin(0);
        cursor.setBlockFormat(first);
        format.setTopMargin(0);
        cursor.insertBlock(format);
    }
    cursor.endEditBlock();
}

// Finds the page each chapter starts on, and writes the numbers into the contents; the contents
// keep their lines, so no page moves.
void BookDocument::paginate()
{
    keepLinesOnTheirPages();
    const qreal pageHeight = m_body.height();
    for (const QTextCursor &heading : m_chapterHeadings) {
        const QRectF at = m_document->documentLayout()->blockBoundingRect(heading.block());
        m_chapterPages.push_back(int(at.top() / pageHeight + 0.001));
    }
    // One edit, so that the document is laid out again once.
    QTextCursor edit(m_document.get());
    edit.beginEditBlock();
    for (std::size_t i = 0; i < m_contentsNumbers.size(); ++i) {
        QTextCursor number = m_contentsNumbers[i];
        number.insertText(QString::number(m_chapterPages[i] + 1), number.blockCharFormat());
    }
    edit.endEditBlock();
}

int BookDocument::pageCount() const
{
    return m_document->pageCount();
}

QString BookDocument::anchorOf(const QString &chapterId)
{
    return u'#' + chapterId;
}

bool BookDocument::paint(QPainter &painter, QPagedPaintDevice &device, const std::function<bool(int, int)> &progress,
                         int first, int last) const
{
    const int from = std::max(first, 1) - 1;
    const int to = last > 0 ? std::min(last, pageCount()) : pageCount();
    for (int page = from; page < to; ++page) {
        if (page > from)
            device.newPage();
        paintPage(painter, page);
        if (progress && !progress(page - from + 1, to - from))
            return false;
    }
    return true;
}

void BookDocument::paintPage(QPainter &painter, int page) const
{
    painter.save();
    painter.translate(m_body.left(), m_body.top() - page * m_body.height());
    const QRectF view(0, page * m_body.height(), m_body.width(), m_body.height());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = paperPalette();
    // The text layout draws every line that reaches into its clip: the line that starts exactly
    // where the next page does, and the leading below the last line of the page before. Clipped
    // away on paper, they would still be in the PDF's text, so the layout's clip stays a few points
    // inside the page.
    const qreal inside = kPageEdgeSlack * m_dotsPerPoint;
    context.clip = view.adjusted(0, inside, 0, -inside);
    m_document->documentLayout()->draw(&painter, context);
    painter.restore();
    paintHeadAndFoot(painter, page);
}

void BookDocument::paintHeadAndFoot(QPainter &painter, int page) const
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(bookFont(kHeadSize));
    const qreal band = kHeadBand * m_dotsPerPoint;
    const QString head = runningHead(page);
    if (!head.isEmpty()) {
        const QRectF rect(m_body.left(), m_body.top() - band, m_body.width(), band * 0.6);
        painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop, head);
    }
    if (showsNumber(page)) {
        const QRectF rect(m_body.left(), m_body.bottom() + band * 0.4, m_body.width(), band * 0.6);
        painter.drawText(rect, Qt::AlignHCenter | Qt::AlignBottom, QString::number(page + 1));
    }
    painter.restore();
}

// The title of the chapter a page belongs to; none on the front pages and on the page that opens
// a chapter, whose own heading says it.
QString BookDocument::runningHead(int page) const
{
    QString head;
    for (std::size_t i = 0; i < m_chapterPages.size(); ++i) {
        if (m_chapterPages[i] == page)
            return {};
        if (m_chapterPages[i] < page)
            head = m_book.chapters[i].title;
    }
    return head;
}

// Every page shows its number but the cover and the title page.
bool BookDocument::showsNumber(int page) const
{
    return !m_book.isWholeGuide() || page >= 2;
}

} // namespace vostrel::book
