#pragma once

// The structure a page text carries in its plain lines. A text panel shows the lines as they are;
// a book shows what they mean: heading lines as headings, prose as paragraphs (hand-wrapped
// lines joined again), tab-aligned rows as tables with their header row, the cheat lines
// "CODE = effect" as a table of code and effect, the store lines as a list, and the catalogue
// entries (a name followed by lines of its own) as entries with their lines.
//
// Only the marks that lay the structure out are dropped: the tabs between cells, the ditto mark
// that starts a list line, the tilde and the equals sign between a label and its value, the
// spaced hyphen after an entry's name, the asterisks round a note and the separator lines. Every
// word stays, in its order, and nothing is added.

#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace vostrel::book {

// A heading line: short, of its own, not ending like a sentence.
struct Heading {
    QString text;
};

// Prose: one long line, or hand-wrapped lines joined with spaces.
struct Paragraph {
    QString text;
};

// A line of an entry. A note keeps its words without the asterisks round it.
struct EntryLine {
    QString text;
    bool note = false;
};

// One entry of a catalogue: its name and the lines that belong to it (a description, "Label:
// value" lines, notes).
struct Entry {
    QString term;
    std::vector<EntryLine> lines;
};

// Entries in a row: a list of facts (label and value), weapons or vehicles.
struct Entries {
    std::vector<Entry> entries;
};

// The lines of a list, each one item.
struct Items {
    QStringList items;
};

// Rows under a group line of their own ("Head (Rowdian)"); the first group of a table may have
// none.
struct RowGroup {
    QString label;
    std::vector<QStringList> rows;
};

// A table. Either it has a header row (the tab-aligned tables), or its first column heads each
// row (the cheats: the code heads its effect).
struct Table {
    QStringList header;
    bool firstColumnHeadsRows = false;
    std::vector<RowGroup> groups;

    // The widest row's number of cells.
    int columns() const;
};

using Block = std::variant<Heading, Paragraph, Entries, Items, Table>;

// The blocks of a page text, in order. The text's lines end with "\n" (or "\r\n").
std::vector<Block> structureOf(const QString &text);

} // namespace vostrel::book
