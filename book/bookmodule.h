#pragma once

// The contract between the book and its module. The module holds what only the book's PDF and
// printing need, with the libraries that bring them: libqpdf, which finishes the PDF (and brings
// its cryptography along), and Qt's print support. The book loads it with QPluginLoader the first
// time it writes a PDF or prints, so that the guide's own start maps neither. Only this header and
// pdffinish.h are shared.

#include "pdffinish.h"

#include <QByteArray>
#include <QString>
#include <QtPlugin>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace vostrel::book {

class BookModule
{
public:
    virtual ~BookModule() = default;

    // The finished PDF (pdffinish.h). Throws std::runtime_error when it can't be finished.
    virtual QByteArray finishPdf(const QByteArray &written, const PdfFinish &finish) = 0;

    // What `print` is given: the printer, where it prints (a printer's name or a file's), and the
    // pages the user chose (from 1; 0 for the last page).
    using Printing = std::function<void(QPagedPaintDevice &printer, const QString &destination, int first, int last)>;

    // Shows the platform's print dialog for a document of this name and, once the user accepts,
    // has `print` paint the pages on the printer.
    virtual void print(QWidget *parent, const QString &documentName, const Printing &print) = 0;
};

// The module, loaded on first use and kept for the rest of the process; null, with the reason in
// *error, when it can't be loaded.
BookModule *bookModule(QString *error);

} // namespace vostrel::book

#define VOSTREL_BOOK_MODULE_IID "example.quillonsoft.Vostrel.BookModule/1"
Q_DECLARE_INTERFACE(vostrel::book::BookModule, VOSTREL_BOOK_MODULE_IID)
