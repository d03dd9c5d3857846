#include "pagestructure.h"

#include <QRegularExpression>

#include <algorithm>

namespace vostrel::book {

int Table::columns() const
{
    qsizetype widest = header.size();
    for (const RowGroup &group : groups) {
        for (const QStringList &row : group.rows)
            widest = std::max(widest, row.size());
    }
    return int(widest);
}

namespace {

// What one line is, seen on its own.
bool isBlank(const QString &line)
{
    return line.trimmed().isEmpty();
}

// A line of hyphens, or of tabs alone: it separates, and says nothing.
bool isSeparator(const QString &line)
{
    static const QRegularExpression separator(QStringLiteral("^(-{3,}|\\t+)$"));
    return separator.match(line).hasMatch();
}

// A ditto mark and a tab before the item: a line of a list.
bool isListItem(const QString &line)
{
    return line.startsWith(QLatin1String("\"\t"));
}

// Text, a tab, then more text: a row of a tab-aligned table.
bool isTableRow(const QString &line)
{
    static const QRegularExpression row(QStringLiteral("^[^\\t]+\\t+[^\\t]"));
    return !isListItem(line) && row.match(line).hasMatch();
}

// A line that starts with a tab and reads "name - description": a catalogue entry.
bool isTabbedEntry(const QString &line)
{
    static const QRegularExpression entry(QStringLiteral("^\\t+[^\\t ][^\\t]*? - \\S"));
    return entry.match(line).hasMatch();
}

const QRegularExpression &cheatLine()
{
    static const QRegularExpression cheat(QStringLiteral("^([A-Z0-9]{2,}) = (\\S.*)$"));
    return cheat;
}

const QRegularExpression &factLine()
{
    static const QRegularExpression fact(QStringLiteral("^(\\S[^\\t~]*?) ~ (\\S.*)$"));
    return fact;
}

// "Label: value", short, with a label of one to three words: a line of an entry ("Sex Appeal:
// 3/10", "Rounds per reload: 17").
bool isEntryLine(const QString &line)
{
    static const QRegularExpression labelled(QStringLiteral("^[A-Z][A-Za-z]*( [A-Za-z]+){0,2}: \\S"));
    return line.size() <= 80 && labelled.match(line).hasMatch();
}

// "*...*": a note of an entry.
bool isNote(const QString &line)
{
    return line.size() > 2 && line.startsWith(u'*') && line.endsWith(u'*');
}

// A heading is a short line of its own that does not end like a sentence or a clause; one that
// ends in a colon is in capitals ("BOATS:"), where prose would introduce what follows.
bool isHeadingLine(const QString &line)
{
    static const QString clauseEnds = QStringLiteral(".,;!?");
    if (line.size() > 60 || line.contains(u'\t') || clauseEnds.contains(line.back()))
        return false;
    return !line.endsWith(u':') || line.toUpper() == line;
}

// A line that goes on from the one above: prose wrapped by hand.
bool continuesProse(const QString &line)
{
    return !line.isEmpty() && line.front().isLower();
}

// Prose ends a paragraph where a line ends a sentence, or introduces what follows.
bool endsParagraph(const QString &line)
{
    static const QString ends = QStringLiteral(".!?:)\"'\u2019\u201d\u2026");
    return ends.contains(line.back());
}

QStringList cellsOf(const QString &row)
{
    return row.split(u'\t', Qt::SkipEmptyParts);
}

class Reader
{
public:
    explicit Reader(const QString &text)
    {
        m_lines = text.split(u'\n');
        for (QString &line : m_lines) {
            if (line.endsWith(u'\r'))
                line.chop(1);
        }
        while (!m_lines.isEmpty() && m_lines.back().isEmpty())
            m_lines.removeLast();
    }

    std::vector<Block> blocks()
    {
        std::vector<Block> out;
        while (m_at < m_lines.size()) {
            const QString &line = m_lines[m_at];
            if (isBlank(line) || isSeparator(line))
                ++m_at;
            else
                out.push_back(block(line));
        }
        return out;
    }

private:
    Block block(const QString &line)
    {
        if (isListItem(line))
            return items();
        if (isTableRow(line))
            return table();
        if (isTabbedEntry(line))
            return tabbedEntries();
        if (cheatLine().match(line).hasMatch())
            return cheats();
        if (factLine().match(line).hasMatch())
            return facts();
        if (opensEntry(m_at))
            return namedEntries();
        const QString *next = lineAt(m_at + 1);
        if (isHeadingLine(line) && !(next && continuesProse(*next)))
            return Heading{m_lines[m_at++]};
        return paragraph();
    }

    const QString *lineAt(qsizetype at) const { return at < m_lines.size() ? &m_lines[at] : nullptr; }

    // A name followed at once by lines of its own, after which the entry ends: at a blank line,
    // at the text's end or where the next entry starts. (A line of prose that happens to read
    // "Label: value" goes on into more prose.)
    bool opensEntry(qsizetype at) const
    {
        const QString *line = lineAt(at);
        if (!line || isBlank(*line) || isTableRow(*line))
            return false;
        qsizetype end = at + 1;
        while (lineAt(end) && (isEntryLine(m_lines[end]) || isNote(m_lines[end])))
            ++end;
        if (end == at + 1)
            return false;
        const QString *after = lineAt(end);
        return !after || isBlank(*after) || isSeparator(*after) || opensEntry(end);
    }

    // The entry lines and notes under an entry's name.
    std::vector<EntryLine> entryLines()
    {
        std::vector<EntryLine> lines;
        while (const QString *line = lineAt(m_at)) {
            if (isNote(*line))
                lines.push_back({line->mid(1, line->size() - 2), true});
            else if (isEntryLine(*line))
                lines.push_back({*line});
            else
                break;
            ++m_at;
        }
        return lines;
    }

    // The index of the next line that is not blank, from `at` on.
    qsizetype nextFilled(qsizetype at) const
    {
        while (at < m_lines.size() && isBlank(m_lines[at]))
            ++at;
        return at;
    }

    Paragraph paragraph()
    {
        QString text = m_lines[m_at++].trimmed();
        while (!endsParagraph(text)) {
            const QString *next = lineAt(m_at);
            if (!next || isBlank(*next) || isTableRow(*next) || isListItem(*next) || isTabbedEntry(*next))
                break;
            text += u' ' + next->trimmed();
            ++m_at;
        }
        return {text};
    }

    Items items()
    {
        Items list;
        while (lineAt(m_at) && isListItem(m_lines[m_at]))
            list.items.append(m_lines[m_at++].mid(2).trimmed());
        return list;
    }

    // "\tName - description", its entry lines, then the next entry after blank lines.
    Entries tabbedEntries()
    {
        Entries out;
        do {
            m_at = nextFilled(m_at);
            const QString line = m_lines[m_at++].trimmed();
            const qsizetype dash = line.indexOf(QLatin1String(" - "));
            Entry entry{line.left(dash), {{line.mid(dash + 3)}}};
            for (EntryLine &more : entryLines())
                entry.lines.push_back(std::move(more));
            out.entries.push_back(std::move(entry));
        } while (lineAt(nextFilled(m_at)) && isTabbedEntry(m_lines[nextFilled(m_at)]));
        return out;
    }

    // A name, its entry lines, then the next name straight below.
    Entries namedEntries()
    {
        Entries out;
        while (opensEntry(m_at)) {
            Entry entry{m_lines[m_at++], {}};
            entry.lines = entryLines();
            out.entries.push_back(std::move(entry));
        }
        return out;
    }

    Entries facts()
    {
        Entries out;
        while (const QString *line = lineAt(m_at)) {
            const QRegularExpressionMatch fact = factLine().match(*line);
            if (!fact.hasMatch())
                break;
            out.entries.push_back({fact.captured(1), {{fact.captured(2)}}});
            ++m_at;
        }
        return out;
    }

    Table cheats()
    {
        Table table;
        table.firstColumnHeadsRows = true;
        table.groups.emplace_back();
        while (const QString *line = lineAt(m_at)) {
            const QRegularExpressionMatch cheat = cheatLine().match(*line);
            if (!cheat.hasMatch())
                break;
            table.groups.back().rows.push_back({cheat.captured(1), cheat.captured(2)});
            ++m_at;
        }
        return table;
    }

    // The header row, then rows, with group lines among them (a line of its own straight above a
    // row) and blank lines between; the table ends where neither follows.
    Table table()
    {
        Table table;
        table.header = cellsOf(m_lines[m_at++]);
        table.groups.emplace_back();
        for (;;) {
            const qsizetype next = nextFilled(m_at);
            const QString *line = lineAt(next);
            if (line && isTableRow(*line)) {
                table.groups.back().rows.push_back(cellsOf(*line));
                m_at = next + 1;
            } else if (line && !isListItem(*line) && lineAt(next + 1) && isTableRow(m_lines[next + 1])) {
                if (!table.groups.back().rows.empty() || !table.groups.back().label.isEmpty())
                    table.groups.emplace_back();
                table.groups.back().label = *line;
                m_at = next + 1;
            } else {
                break;
            }
        }
        return table;
    }

    QStringList m_lines;
    qsizetype m_at = 0;
};

} // namespace

std::vector<Block> structureOf(const QString &text)
{
    return Reader(text).blocks();
}

} // namespace vostrel::book
