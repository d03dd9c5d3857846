#pragma once

// The book as a PDF: laid out by Qt's text layout on pages of the locale's paper, written by Qt's
// PDF writer and finished by pdffinish.h. Needs a QGuiApplication (fonts).

#include "bookfile.h"

#include <QByteArray>
#include <QPageSize>

namespace vostrel::book {

struct Book;

// The locale's paper: Letter where the locale's paper is Letter (LC_PAPER; where the C library
// does not say, a locale that measures in US units), A4 everywhere else.
QPageSize paperOfLocale();

// The PDF's bytes; empty when the progress asked to stop. Throws std::runtime_error when the PDF
// can't be finished.
QByteArray pdfOf(const Book &book, const Progress &progress = {});

} // namespace vostrel::book
