#pragma once

// The book from the windows. The main menu's context menu (a right click on its picture, the Menu
// key or Shift+F10) saves the whole guide as an EPUB or a PDF, or prints it; on a topic page,
// Ctrl+P and "Print this page..." in a text panel's context menu print that page. A save dialog
// proposes the guide's name in the documents folder; printing goes through the platform's print
// dialog. A progress dialog shows when the work takes more than a moment, and a failure is told in
// a message box, after which the guide goes on.

#include "bookfile.h"

class QWidget;

namespace vostrel {

struct FormSpec;

namespace book {

// Asks where to save the whole guide in the format, and saves it there.
void saveGuideAs(Format format, QWidget *parent);

// Prints the whole guide, or one page, through the print dialog.
void printGuide(QWidget *parent);
void printPage(const FormSpec &page, QWidget *parent);

} // namespace book

} // namespace vostrel
