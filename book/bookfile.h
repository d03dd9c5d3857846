#pragma once

// Saving the book to a file. The format follows the file's extension; the file is written beside
// itself and renamed once whole (QSaveFile), so that it appears whole or not at all and an existing
// file is only ever replaced by a whole new one.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace vostrel::book {

struct Book;

enum class Format { Epub, Pdf };

// The format a file name asks for by its extension (.epub or .pdf, in any case); none for
// another.
std::optional<Format> formatOf(const QString &fileName);

// Told how far the work has come, from 0 to `steps`; answers false to stop it.
using Progress = std::function<bool(int done, int steps)>;

// The book's bytes in a format; empty when the progress asked to stop. The PDF needs a
// QGuiApplication (fonts). Throws std::runtime_error when the PDF can't be finished.
QByteArray bytesOf(const Book &book, Format format, const Progress &progress = {});

// Writes the bytes to the file through a temporary file beside it. Returns an empty string on
// success, otherwise one line that names the file and the reason; nothing is left behind then.
QString writeFile(const QString &fileName, const QByteArray &bytes);

} // namespace vostrel::book
