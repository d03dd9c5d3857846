// The book's module: finishes its PDFs with libqpdf and prints through Qt's print dialog.
#include "bookmodule.h"

#include <QObject>
#include <QPrintDialog>
#include <QPrinter>

namespace vostrel::book {

// A Qt plugin object behind the BookModule interface: the interface id given to Q_PLUGIN_METADATA
// and Q_INTERFACES is what lets a loaded instance be cast to BookModule.
class BookPlugin final : public QObject, public BookModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VOSTREL_BOOK_MODULE_IID)
    Q_INTERFACES(vostrel::book::BookModule)

public:
    QByteArray finishPdf(const QByteArray &written, const PdfFinish &finish) override
    {
        // The qualified name reaches the namespace function, so the call does not recurse into
        // this override.
        return book::finishPdf(written, finish);
    }

    void print(QWidget *parent, const QString &documentName, const Printing &print) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(documentName);
        printer.setCreator(documentName);
        QPrintDialog dialog(&printer, parent);
        // If the dialog is cancelled, nothing is printed and the callback is never called.
        if (dialog.exec() != QDialog::Accepted)
            return;
        // Without a chosen range, the callback gets a first page of 1 and a last page of 0.
        const bool range = printer.printRange() == QPrinter::PageRange;
        const QString destination
            = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        // print here is the Printing parameter, which hides this method, so the call goes to the
        // caller's callback.
        print(printer, destination, range ? printer.fromPage() : 1, range ? printer.toPage() : 0);
    }
};

} // namespace vostrel::book

#include "bookplugin.moc"
