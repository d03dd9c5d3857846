#pragma once

// The book as an EPUB 3: a navigation document that is also its contents page, an NCX for older
// readers, one XHTML file for the cover, the title page and each chapter, the pictures' own bytes,
// and a stylesheet that lays things out but leaves fonts and colours to the reader (so that an
// e-reader's night mode works). The same book gives the same bytes on every run and every build.

#include <QByteArray>

namespace vostrel::book {

struct Book;

QByteArray epubOf(const Book &book);

} // namespace vostrel::book
