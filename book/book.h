#pragma once

// The guide to take along. The whole guide, or one page, saved as an EPUB or a PDF, and printed:
// from the command line (vostrel --export FILE [--page NAME]) and from the windows (the main
// menu's context menu saves or prints the whole guide; Ctrl+P and a text panel's context menu
// print its page). Both formats hold the same book (bookmodel.h).

#include <QString>

namespace vostrel {

class FormRegistry;
struct FormSpec;

namespace book {

// Gives the main menu its context menu and every topic page its printing.
void install(FormRegistry &registry);

// Writes the whole guide, or the one page, to the file in the format its extension asks for
// (formatOf() must know it). Returns an empty string on success; otherwise one line that names
// the file and the reason, and nothing is left behind. The PDF needs a QGuiApplication.
QString save(const QString &fileName, const FormSpec *page = nullptr);

} // namespace book

} // namespace vostrel
