// The structure a book reads from a page text's plain lines: small texts that show each kind of
// line, then the guide's own texts, whose every word and every table row must come through.
#include "bookcheck.h"
#include "pagestructure.h"

#include <gtest/gtest.h>

namespace {

using namespace vostrel::book;
using vostrel::test::missingWords;
using vostrel::test::tableRowsOf;
using vostrel::test::topicPages;
using vostrel::test::wordsOf;

// A block as one short line: its kind, then what it holds.
struct Describe {
    // Headings and paragraphs are shown after joining, so a hand-wrapped paragraph appears as one
    // line.
    QString operator()(const Heading &heading) const { return QStringLiteral("H[%1]").arg(heading.text); }
    QString operator()(const Paragraph &paragraph) const { return QStringLiteral("P[%1]").arg(paragraph.text); }
    // List items are joined by bars; in the cases below, a list line starts with a double quote
    // and a tab, as "\tOne - cheap gives the item One - cheap.
    QString operator()(const Items &items) const { return QStringLiteral("L[%1]").arg(items.items.join(u'|')); }

    // Each entry becomes its term, a colon and its lines joined by bars, with a note line marked
    // by a leading tilde; entries are joined by semicolons, as in E[KURLO:Sex Appeal: 2/10].
    QString operator()(const Entries &entries) const
    {
        QStringList out;
        for (const Entry &entry : entries.entries) {
            QStringList lines;
            for (const EntryLine &line : entry.lines)
                lines.append(line.note ? u'~' + line.text : line.text);
            out.append(entry.term + u':' + lines.join(u'|'));
        }
        return QStringLiteral("E[%1]").arg(out.join(QStringLiteral("; ")));
    }

    // T, then r when the first column heads the rows or h otherwise, then the header cells, then
    // each group as its label and a colon followed by its rows in brackets; an unnamed group shows
    // as {: as in Th[Respect|Members]{:(0|3)(150|4)}.
    QString operator()(const Table &table) const
    {
        QString out = QStringLiteral("T%1[%2]")
                          .arg(QChar(table.firstColumnHeadsRows ? u'r' : u'h'))
                          .arg(table.header.join(u'|'));
        for (const RowGroup &group : table.groups) {
            out += u'{' + group.label + u':';
            for (const QStringList &row : group.rows)
                out += u'(' + row.join(u'|') + u')';
            out += u'}';
        }
        return out;
    }
};

// Runs the parser on a text and joins each block's description with single spaces, giving the
// string the cases compare against.
QString describe(const QString &text)
{
    QStringList out;
    for (const Block &block : structureOf(text))
        out.append(std::visit(Describe{}, block));
    return out.join(u' ');
}

// `what` names the case in test output, `text` is the page text fed in, and `structure` is the
// expected describe() result.
struct Case {
    const char *what;
    const char *text;
    const char *structure;
};

// Each case shows one rule of how lines are read: in the table case, a blank line and a tab-free
// line such as Feet open a new group rather than end the table, and the sentence after the rows
// becomes a paragraph; a *...* line becomes a note shown with a tilde.
const Case kCases[] = {
    {"a heading line, then paragraphs of one long line each",
     "Getting About\nTrams run all night. They are slow.\nBuses "
     "do not.\n",
     "H[Getting About] P[Trams run all night. They are slow.] P[Buses do not.]"},
    {"hand-wrapped prose joined until a line ends a sentence",
     "Dieting\nFat burns off with a long\nswim, and it costs "
     "nothing.\nSalads help.\n",
     "H[Dieting] P[Fat burns off with a long swim, and it costs nothing.] P[Salads help.]"},
    {"a line ending in a colon closes its paragraph", "The chains are these:\n\"\tOne - cheap\n\"\tTwo - dear\n",
     "P[The chains are these:] L[One - cheap|Two - dear]"},
    {"a tab-aligned table: header row, group lines, blank lines inside, prose after",
     "Item\t\tPrice\n\nHead\nCap\t\t$5\nHat\t\t$9\n\nFeet\nBoots\t$40\nThat is all of it.\n",
     "Th[Item|Price]{Head:(Cap|$5)(Hat|$9)}{Feet:(Boots|$40)} P[That is all of it.]"},
    {"a table with no group lines", "Respect\tMembers\n0\t\t3\n150\t\t4\n", "Th[Respect|Members]{:(0|3)(150|4)}"},
    {"cheat groups: heading, code and effect rows, hyphen separators",
     "Money\n\nRICHRAFE = Lots of money\nPOORRAFE = None\n\n----------\nWeather\n\nSUNNY = Sun\n",
     "H[Money] Tr[]{:(RICHRAFE|Lots of money)(POORRAFE|None)} H[Weather] Tr[]{:(SUNNY|Sun)}"},
    {"fact lines: label, tilde, value", "Age rating ~ 18+ (violence)\nPlayers ~ 1\n\nIt came out late.\n",
     "E[Age rating:18+ (violence); Players:1] P[It came out late.]"},
    {"tabbed entries with their labelled lines, blank lines between, then a section heading",
     "\tKnife - A short blade.\n\n\tPistol - A gun.\nRounds per reload: 6 (one at a time)\nDamage: 25\n\nRifles\n\n"
     "\tLong Gun - A long gun.\n",
     "E[Knife:A short blade.; Pistol:A gun.|Rounds per reload: 6 (one at a time)|Damage: 25] H[Rifles] "
     "E[Long Gun:A long gun.]"},
    {"named entries with notes, groups split by blank lines, a group heading ending in a colon",
     "BIMSEL\nTypical Patron: Nurses\nSex Appeal: 3/10\n*Quick in town*\nKURLO\nSex Appeal: 2/10\n\nBOATS:\nSKIFF\n"
     "Sex Appeal: 4/10\n",
     "E[BIMSEL:Typical Patron: Nurses|Sex Appeal: 3/10|~Quick in town; KURLO:Sex Appeal: 2/10] H[BOATS:] "
     "E[SKIFF:Sex Appeal: 4/10]"},
    {"a line of tabs separates and says nothing; a heading may end in a parenthesis",
     "It starts on a ferry.\n\t\t\t\nAlvarenza (Lisbon)\nThe old town is steep.\n",
     "P[It starts on a ferry.] H[Alvarenza (Lisbon)] P[The old town is steep.]"},
    {"a short line of prose that reads like a label is not taken for an entry's line",
     "Dieting\nFat burns: slowly, and only with work\nand patience.\n",
     "H[Dieting] P[Fat burns: slowly, and only with work and patience.]"},
};

// googletest prints a parameter with this, so a failing case is named by its description rather
// than by its bytes.
void PrintTo(const Case &lines, std::ostream *out)
{
    *out << lines.what;
}

class PageStructure : public ::testing::TestWithParam<Case>
{
};

TEST_P(PageStructure, ReadsTheLinesAsTheyAreLaidOut)
{
    EXPECT_EQ(describe(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().structure)) << GetParam().what;
}

// ValuesIn makes one test per element of kCases.
INSTANTIATE_TEST_SUITE_P(Lines, PageStructure, ::testing::ValuesIn(kCases));

// Everything a block holds, word by word, and the rows of its tables.
struct Contents {
    // Every word of the blocks, with a newline after each piece so the words of neighbouring
    // pieces stay apart.
    QString text;
    // The header and each data row of the tables, as lists of cells.
    std::vector<QStringList> rows;

    void operator()(const Heading &heading) { text += heading.text + u'\n'; }
    void operator()(const Paragraph &paragraph) { text += paragraph.text + u'\n'; }
    void operator()(const Items &items) { text += items.items.join(u'\n') + u'\n'; }
    void operator()(const Entries &entries)
    {
        for (const Entry &entry : entries.entries) {
            text += entry.term + u'\n';
            for (const EntryLine &line : entry.lines)
                text += line.text + u'\n';
        }
    }
    // The header is pushed as a row, so the comparison below requires it among tableRowsOf's rows;
    // group labels go into the text, and every row collected so far is then written out, one cell
    // per line.
    void operator()(const Table &table)
    {
        if (!table.header.isEmpty())
            rows.push_back(table.header);
        for (const RowGroup &group : table.groups) {
            text += group.label + u'\n';
            for (const QStringList &row : group.rows)
                rows.push_back(row);
        }
        // This writes out every row `rows` holds, not only this table's, so each table needs a
        // Contents of its own.
        for (const QStringList &row : rows)
            text += row.join(u'\n') + u'\n';
    }
};

TEST(GuideTexts, KeepEveryWordAndEveryTableRow)
{
    for (const auto &page : topicPages()) {
        for (const QString &text : page.texts) {
            Contents contents;
            for (const Block &block : structureOf(text)) {
                // A fresh visitor per block stops each table from writing the rows of earlier
                // tables into the text again, which would count their words twice; its text and
                // rows are then appended to the totals.
                Contents one;
                std::visit(one, block);
                contents.text += one.text;
                contents.rows.insert(contents.rows.end(), one.rows.begin(), one.rows.end());
            }
            // Words are compared as multisets both ways against the raw text, so the parse may
            // neither drop nor duplicate a word.
            const QStringList want = wordsOf(text);
            const QStringList got = wordsOf(contents.text);
            EXPECT_EQ(missingWords(want, got), QStringList()) << page.id.toStdString() << ": words lost";
            EXPECT_EQ(missingWords(got, want), QStringList()) << page.id.toStdString() << ": words added";
            // Takes a copy and sorts it, since the parser's row order need not match
            // tableRowsOf's.
            auto sorted = [](std::vector<QStringList> rows) {
                std::sort(rows.begin(), rows.end());
                return rows;
            };
            EXPECT_EQ(sorted(contents.rows), sorted(tableRowsOf(text))) << page.id.toStdString();
            // Tabs only lay a text out; none may survive in a block's text, so the parse must have
            // taken every tab as layout.
            EXPECT_FALSE(contents.text.contains(u'\t')) << page.id.toStdString() << ": a tab left in the text";
        }
    }
}

} // namespace
