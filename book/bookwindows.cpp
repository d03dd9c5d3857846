#include "bookwindows.h"

#include "assets.h"
#include "bookdocument.h"
#include "bookmodel.h"
#include "bookmodule.h"
#include "booktexts.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QProgressDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>
#include <stdexcept>

namespace vostrel::book {

namespace {

using booktexts::phrase;

// Work that takes longer than this shows a progress dialog.
constexpr int kMoment = 400; // milliseconds

// A progress dialog for work in steps; it shows only if the work takes more than a moment.
class Working
{
public:
    explicit Working(QWidget *parent)
        : m_dialog(phrase(booktexts::kWorking), QObject::tr("Cancel"), 0, 1, parent)
    {
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(kMoment);
        m_dialog.setAutoReset(false);
        m_dialog.setValue(0);
    }

    // Told after each step; false once the user has cancelled.
    Progress progress()
    {
        return [this](int done, int steps) {
            m_dialog.setMaximum(steps);
            m_dialog.setValue(done);
            return !m_dialog.wasCanceled();
        };
    }

private:
    QProgressDialog m_dialog;
};

// The file dialog remembers its last folder and its layout in the user's Qt settings when it
// closes. The guide keeps no settings, so that memory goes to a folder of its own that is removed
// with it.
class DialogsForget
{
public:
    DialogsForget()
    {
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, m_folder.path());
    }
    ~DialogsForget()
    {
        const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, user);
    }
    DialogsForget(const DialogsForget &) = delete;
    DialogsForget &operator=(const DialogsForget &) = delete;

private:
    QTemporaryDir m_folder;
};

QString extensionOf(Format format)
{
    return format == Format::Epub ? QStringLiteral(".epub") : QStringLiteral(".pdf");
}

// The file the user picks; empty when they cancel. A name without the format's extension gets it.
QString askForFile(Format format, QWidget *parent)
{
    const bool epub = format == Format::Epub;
    // The documents folder, or home where there is none yet: the guide makes no folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    const QString proposed = QDir(folder).filePath(phrase(booktexts::kFileStem) + extensionOf(format));
    QString file;
    {
        const DialogsForget forget;
        file = QFileDialog::getSaveFileName(parent, phrase(epub ? booktexts::kSaveEpubTitle : booktexts::kSavePdfTitle),
                                            proposed, phrase(epub ? booktexts::kEpubFilter : booktexts::kPdfFilter));
    }
    if (!file.isEmpty() && formatOf(file) != format)
        file += extensionOf(format);
    return file;
}

// Makes the book, telling why when it cannot; none when it could not or the user cancelled.
template <class Make>
std::optional<QByteArray> madeOrTold(const Make &make, const char *failure, QWidget *parent)
{
    try {
        return make();
    } catch (const AssetError &error) {
        QMessageBox::warning(parent, phrase(failure),
                             phrase(booktexts::kCannotRead).arg(error.asset(), error.reason()));
    } catch (const std::exception &error) {
        QMessageBox::warning(parent, phrase(failure), QString::fromUtf8(error.what()));
    }
    return std::nullopt;
}

// Prints a book through the print dialog, the pages the user chose.
void print(const Book &book, QWidget *parent)
{
    QString error;
    BookModule *module = bookModule(&error);
    if (!module) {
        QMessageBox::warning(parent, phrase(booktexts::kCannotPrint), error);
        return;
    }
    // The job's name, which the dialog also proposes as a file's: no colon.
    const QString name = QString(book.title).replace(QLatin1String(": "), QLatin1String(" - "));
    module->print(parent, name, [&](QPagedPaintDevice &printer, const QString &destination, int first, int last) {
        const BookDocument document(book, printer, BookDocument::Pictures::Decoded);
        QPainter painter;
        if (!painter.begin(&printer)) {
            QMessageBox::warning(parent, phrase(booktexts::kCannotPrint),
                                 phrase(booktexts::kCannotPrintTo).arg(destination));
            return;
        }
        Working working(parent);
        document.paint(painter, printer, working.progress(), first, last);
        painter.end();
    });
}

void printBook(const std::function<Book()> &make, QWidget *parent)
{
    std::optional<Book> book;
    try {
        book = make();
    } catch (const AssetError &error) {
        QMessageBox::warning(parent, phrase(booktexts::kCannotPrint),
                             phrase(booktexts::kCannotRead).arg(error.asset(), error.reason()));
        return;
    }
    print(*book, parent);
}

} // namespace

void saveGuideAs(Format format, QWidget *parent)
{
    const QString file = askForFile(format, parent);
    if (file.isEmpty())
        return;
    Working working(parent);
    const std::optional<QByteArray> bytes
        = madeOrTold([&] { return bytesOf(wholeGuide(), format, working.progress()); }, booktexts::kCannotSave, parent);
    if (!bytes || bytes->isEmpty())
        return;
    if (const QString problem = writeFile(file, *bytes); !problem.isEmpty())
        QMessageBox::warning(parent, phrase(booktexts::kCannotSave), problem);
}

void printGuide(QWidget *parent)
{
    printBook(wholeGuide, parent);
}

void printPage(const FormSpec &page, QWidget *parent)
{
    printBook([&page] { return onePage(page); }, parent);
}

} // namespace vostrel::book
