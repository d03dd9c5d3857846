#pragma once

// The guide as a book: a cover, a title page, a contents page and the topic pages as chapters,
// read from the pages' layouts. Each chapter holds its page's title, its illustrations (the
// pictures of the page that are neither the banner nor the Close picture: a picture with no Click
// handler) and its text panels' texts with their structure. Both formats, the EPUB and the PDF,
// are written from this one model, so they hold the same content in the same order.

#include "formspec.h"
#include "pagestructure.h"

#include <QByteArray>
#include <QDate>
#include <QSize>
#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace vostrel::book {

// A picture as the book shows it: an embedded file's bytes exactly as they are stored, the @2x
// twin where the picture has one, since e-readers and paper are dense.
struct Picture {
    QString file;         // the embedded file, relative to the assets folder
    QByteArray bytes;     // its bytes, never decoded and written again
    QByteArray mediaType; // image/jpeg or image/gif
    QSize pixels;         // the file's own size
    QSize layoutSize;     // the size its page shows it at, in layout pixels (96 per inch)
    QString name;         // a short name for it
    QString description;  // the sentence screen readers hear: its alternative text

    bool isJpeg() const { return mediaType == "image/jpeg"; }
};

// One text panel's text.
struct Section {
    QString name; // what the panel holds, as a screen reader names it
    std::vector<Block> blocks;
};

struct Chapter {
    QString id;    // the page's name in lower case: "weapons"
    QString title; // the page's title, as its window's caption gives it
    std::vector<Picture> illustrations;
    std::vector<Section> sections; // in the panels' tab order
};

struct Book {
    QString title;
    QString version; // as the guide shows it: "1.00"
    QString maker;
    QDate released;
    QString identifier; // a fixed URN, the same on every run
    // Only the whole guide has a cover, a title page and a contents page; a page on its own is
    // its chapter alone.
    std::optional<Picture> cover;
    std::vector<Chapter> chapters;

    bool isWholeGuide() const { return cover.has_value(); }
};

// The topic pages in the book's order: Overview, Features, Walkthrough, Locations, Gangs, Weapons,
// Vehicles, Clothing, Eating, Cheats.
std::span<const FormSpec *const> chapterOrder();

// The whole guide. Throws AssetError when a picture or a text can't be read.
Book wholeGuide();

// One topic page alone, as a book of one chapter.
Book onePage(const FormSpec &page);

// A page's chapter.
Chapter chapterOf(const FormSpec &page);

} // namespace vostrel::book
