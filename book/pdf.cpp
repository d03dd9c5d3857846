/*
 * Lays a book out as a PDF and then finishes it. BookDocument paints the book on a QPdfWriter,
 * with pictures painted as BookDocument::Pictures::StandIns. finishingOf then gathers the title,
 * maker, pictures and chapter pages into a PdfFinish. The book module's finishPdf rewrites the
 * bytes from that.
 */
#include "pdf.h"

#include "bookdocument.h"
#include "bookmodel.h"
#include "bookmodule.h"
#include "pdffinish.h"

#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <cstdint>
#include <stdexcept>

#include <langinfo.h>

namespace vostrel::book {

namespace {

// Fine enough for the text's positions; the pictures keep their own pixels whatever it is.
constexpr int kResolution = 1200;

// chapterPages() is read by chapter position, so it must hold one page for each chapter in
// book.chapters.
PdfFinish finishingOf(const Book &book, const BookDocument &document)
{
    PdfFinish finish;
    finish.title = book.title;
    finish.author = book.maker;
    finish.creator = book.title + QStringLiteral(" ") + book.version;
    finish.date = book.released;
    finish.identifier = book.identifier;
    finish.pictures = document.pictures();
    for (std::size_t i = 0; i < book.chapters.size(); ++i) {
        const Chapter &chapter = book.chapters[i];
        finish.chapters.push_back({BookDocument::anchorOf(chapter.id), chapter.title, document.chapterPages()[i]});
    }
    return finish;
}

} // namespace

QPageSize paperOfLocale()
{
#ifdef __GLIBC__
    // The C library's own paper for LC_PAPER, in millimetres, as an int in the pointer's place.
    const auto millimetres = [](nl_item item) { return int(reinterpret_cast<std::intptr_t>(nl_langinfo(item))); };
    // A width or height of zero means the C library gave no paper, so the locale's measurement
    // system decides instead.
    const int width = millimetres(_NL_PAPER_WIDTH);
    const int height = millimetres(_NL_PAPER_HEIGHT);
    // Only exactly 216 by 279 millimetres counts as Letter; any other size, such as 210 by 297,
    // gives A4.
    if (width > 0 && height > 0)
        return QPageSize(width == 216 && height == 279 ? QPageSize::Letter : QPageSize::A4);
#endif
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                        : QPageSize::A4);
}

QByteArray pdfOf(const Book &book, const Progress &progress)
{
    QByteArray written;
    QBuffer buffer(&written);
    buffer.open(QIODevice::WriteOnly);
    PdfFinish finish;
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(paperOfLocale(), QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(kResolution);
        writer.setTitle(book.title);
        writer.setCreator(book.title);
        const BookDocument document(book, writer, BookDocument::Pictures::StandIns);
        QPainter painter(&writer);
        // The stand-ins' colours must come through exactly, not as a JPEG.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        // paint returns false when the progress asked to stop, and the caller gets an empty array.
        if (!document.paint(painter, writer, progress))
            return {};
        // Ending the painter completes the PDF in the buffer before the document and writer go out
        // of scope.
        painter.end();
        finish = finishingOf(book, document);
    }
    QString error;
    BookModule *module = bookModule(&error);
    // A missing book module throws with the module's own error text.
    if (!module)
        throw std::runtime_error(error.toStdString());
    return module->finishPdf(written, finish);
}

} // namespace vostrel::book
