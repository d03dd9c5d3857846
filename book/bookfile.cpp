#include "bookfile.h"

#include "booktexts.h"
#include "epub.h"
#include "pdf.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace vostrel::book {

namespace {

using booktexts::phrase;

QString cannotWrite(const QString &fileName, const QString &reason)
{
    return phrase(booktexts::kCannotWrite).arg(fileName, reason);
}

// What is wrong with the folder the file goes in, said plainly; empty when it is a folder.
QString folderProblem(const QString &fileName)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    QFileInfo above(folder);
    if (above.isDir())
        return {};
    // The nearest thing above the file that exists: a file where a folder should be, or nothing
    // at all.
    while (!above.exists() && !above.isRoot() && above.absoluteFilePath() != above.absolutePath())
        above = QFileInfo(above.absolutePath());
    if (above.exists() && !above.isDir())
        return phrase(booktexts::kNotAFolder).arg(QDir::toNativeSeparators(above.absoluteFilePath()));
    return phrase(booktexts::kNoFolder).arg(QDir::toNativeSeparators(folder));
}

} // namespace

std::optional<Format> formatOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.compare(QLatin1String("epub"), Qt::CaseInsensitive) == 0)
        return Format::Epub;
    if (suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return Format::Pdf;
    return std::nullopt;
}

QByteArray bytesOf(const Book &book, Format format, const Progress &progress)
{
    return format == Format::Epub ? epubOf(book) : pdfOf(book, progress);
}

QString writeFile(const QString &fileName, const QByteArray &bytes)
{
    if (const QString problem = folderProblem(fileName); !problem.isEmpty())
        return cannotWrite(fileName, problem);
    QSaveFile file(fileName);
    // Unbuffered, and written until all is written: a write the disk cuts short returns what it
    // wrote and says nothing; the next one fails and says why ("No space left on device").
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return cannotWrite(fileName, file.errorString());
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return cannotWrite(fileName, reason);
        }
        done += qsizetype(written);
    }
    if (!file.commit())
        return cannotWrite(fileName, file.errorString());
    return {};
}

} // namespace vostrel::book
