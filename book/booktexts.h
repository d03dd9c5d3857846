/*
 * Holds the English texts that the book and its windows show, as UTF-8 char arrays that phrase
 * turns into QString where they are used. Texts with %1 or %2 are templates for QString::arg,
 * filled in order by the callers; for example, kCannotRead takes the asset and then the reason
 * from an AssetError.
 */
#pragma once

// What the book and its windows say beyond the guide's own texts, in one table.

#include <QString>

namespace vostrel::booktexts {

// The book
inline constexpr char kContents[] = "Contents";
// %1 takes book.version on the title page, so a version of 3 reads "Version 3".
inline constexpr char kVersion[] = "Version %1";
inline constexpr char kCoverName[] = "Cover";
inline constexpr char kCoverDescription[]
    = "The cover: comic-book panels of the game's people, a bridge at sunset, a speeding car and a police "
      "helicopter at night around the title Zivizerozo about Vostrel.";
inline constexpr char kRights[] = "Texts and pictures licensed under CC BY 4.0 "
                                  "(https://creativecommons.org/licenses/by/4.0/)";
inline constexpr char kAccessibilitySummary[]
    = "Every picture has a text alternative; headings, lists and tables carry the structure of the guide's "
      "pages, and the contents lead to every chapter.";

// The windows
inline constexpr char kSaveEpub[] = "Save the guide as EPUB\u2026";
inline constexpr char kSavePdf[] = "Save the guide as PDF\u2026";
inline constexpr char kPrintGuide[] = "Print the guide\u2026";
inline constexpr char kPrintPage[] = "Print this page\u2026";
inline constexpr char kSaveEpubTitle[] = "Save the guide as EPUB";
inline constexpr char kSavePdfTitle[] = "Save the guide as PDF";
inline constexpr char kEpubFilter[] = "EPUB books (*.epub)";
inline constexpr char kPdfFilter[] = "PDF documents (*.pdf)";
// askForFile adds ".epub" or ".pdf" to this stem and puts the result in the documents folder or
// the home folder.
inline constexpr char kFileStem[] = "Zivizerozo Zavev Vostrel";
inline constexpr char kWorking[] = "Making the book\u2026";
inline constexpr char kCannotSave[] = "The guide could not be saved";
inline constexpr char kCannotPrint[] = "The guide could not be printed";

// Why a file could not be written, the file named.
inline constexpr char kCannotWrite[] = "cannot write %1: %2";
// %1 is the folder's path.
inline constexpr char kNoFolder[] = "the folder %1 does not exist";
inline constexpr char kNotAFolder[] = "%1 is not a folder";
// %1 is the destination: the output file when printing to a file, and the printer's name
// otherwise.
inline constexpr char kCannotPrintTo[] = "cannot print to %1";
inline constexpr char kCannotRead[] = "cannot make the book: the embedded file %1: %2";

// The texts are decoded with fromUtf8 because the arrays hold UTF-8 bytes, such as the ellipsis,
// that a Latin-1 conversion would garble.
inline QString phrase(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace vostrel::booktexts
