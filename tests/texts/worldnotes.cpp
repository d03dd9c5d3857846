/*
 * Reads a Markdown notes file into a register of names and a set of facts, then checks other texts
 * against both. Tables are found by a heading row followed by a separator row. readRegister turns
 * tables with Name and Kind columns into entries, with aliases pointing at their full name through
 * `of`, and readFacts hands each other table to a reader chosen by its columns. findNames finds
 * registered names at word starts, taking the longest, and underlies most checks: capitalised
 * words missing from the register, meal tables, gang turf, cheat pages and mentions, and
 * per-sentence claims. Every check returns Problems holding a file, a 1-based line (0 where no
 * line applies) and a message, so the register has to be read before anything that takes it.
 */
#include "worldnotes.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace worldnotes {

namespace {

// Windows-1251 right single quote, used as an apostrophe in a few texts.
constexpr char kCurlyApostrophe = '\x92';

bool isAlnum(char c)
{
    // The cast to unsigned char matters because bytes above 0x7F are negative where char is
    // signed, and passing a negative value other than EOF to isalnum is undefined.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}
bool isUpper(char c)
{
    // Only ASCII letters count, whatever the locale, so bytes above 0x7F are never upper or lower
    // case here.
    return c >= 'A' && c <= 'Z';
}
bool isLower(char c)
{
    return c >= 'a' && c <= 'z';
}
bool isApostrophe(char c)
{
    return c == '\'' || c == kCurlyApostrophe;
}

std::string lower(std::string_view s)
{
    std::string out(s);
    // Lower-cases byte by byte, so the result has the same length as the input and offsets found
    // in it also hold in the original text.
    for (char &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string upper(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string trim(std::string_view s)
{
    // Strips only spaces and tabs; a string that is empty or all blanks gives an empty string,
    // e.g. "  a b\t" gives "a b".
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos)
        return {};
    const size_t e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

std::vector<std::string> splitList(std::string_view s, char separator)
{
    std::vector<std::string> out;
    size_t start = 0;
    // The loop runs while start <= size, so the segment after a final separator is looked at too;
    // empty items are dropped, so "a,,b," gives {"a", "b"} and an empty input gives an empty list.
    while (start <= s.size()) {
        size_t end = s.find(separator, start);
        if (end == std::string_view::npos)
            end = s.size();
        std::string item = trim(s.substr(start, end - start));
        if (!item.empty())
            out.push_back(item);
        start = end + 1;
    }
    return out;
}

// Lines of the notes, which may end in LF or CR LF.
std::vector<std::string> noteLines(std::string_view notes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // Splits on LF and drops a CR before it; because the loop stops at the end, a final newline
    // adds no empty line, but blank lines in the middle stay as empty strings, which ends the
    // continuation lists read further down.
    while (start < notes.size()) {
        size_t end = notes.find('\n', start);
        if (end == std::string_view::npos)
            end = notes.size();
        std::string line(notes.substr(start, end - start));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool isTableLine(const std::string &l)
{
    return !l.empty() && l.front() == '|';
}

// The cells of a table row; a "\|" is a "|" inside a cell.
std::vector<std::string> tableCells(const std::string &l)
{
    std::vector<std::string> cells;
    std::string cell;
    // Reading starts after the leading '|'; a cell is closed only at a '|', so text after the last
    // pipe is not a cell. "| a \| b | c |" gives {"a | b", "c"}.
    for (size_t i = 1; i < l.size(); ++i) {
        if (l[i] == '\\' && i + 1 < l.size() && l[i + 1] == '|') {
            cell += '|';
            ++i;
        } else if (l[i] == '|') {
            cells.push_back(trim(cell));
            cell.clear();
        } else {
            cell += l[i];
        }
    }
    return cells;
}

// Every cell must be non-empty and consist only of '-', ':' and spaces, as in "---" or ":--:"; one
// other character and the row is not a separator.
bool isSeparatorRow(const std::vector<std::string> &cells)
{
    if (cells.empty())
        return false;
    for (const auto &c : cells)
        if (c.empty() || c.find_first_not_of("-: ") != std::string::npos)
            return false;
    return true;
}

// A Markdown table of the notes: its heading row, its rows and the line each row is on.
struct Table {
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lines; // 1-based
    // Index of the heading in the heading row, or -1 when the table has no such column; callers
    // test for -1 before indexing a row.
    int column(const std::string &heading) const
    {
        const auto it = std::find(headings.begin(), headings.end(), heading);
        return it == headings.end() ? -1 : static_cast<int>(it - headings.begin());
    }
};

std::vector<Table> tables(std::string_view notes)
{
    const auto lines = noteLines(notes);
    std::vector<Table> out;
    // A table starts at a '|' line that does not follow another '|' line and whose next line is a
    // separator row; the look-back keeps body rows from being taken as headings of tables of their
    // own.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!isTableLine(lines[i]) || (i > 0 && isTableLine(lines[i - 1])))
            continue;
        if (!isSeparatorRow(tableCells(lines[i + 1])))
            continue;
        Table t;
        t.headings = tableCells(lines[i]);
        // Body rows run from the line after the separator up to the first line not starting with
        // '|'; each row's 1-based line number is kept beside it for messages.
        for (size_t k = i + 2; k < lines.size() && isTableLine(lines[k]); ++k) {
            t.rows.push_back(tableCells(lines[k]));
            t.lines.push_back(static_cast<int>(k) + 1);
        }
        out.push_back(std::move(t));
    }
    return out;
}

// Ordinary words that open a sentence, heading, label, cheat's effect or vehicle note of the texts
// but never appear there in lower case.
const std::set<std::string> kOpeningWords = {
    "age",       "assault",    "bikers",    "bulletproof",  "collect",   "crushes",      "developer", "double",
    "emergency", "endless",    "equipment", "flower",       "fry",       "gameplay",     "handguns",  "harvest",
    "helipad",   "hydraulics", "infinite",  "match-day",    "military",  "night-vision", "none",      "note",
    "objects",   "off-road",   "official",  "patron",       "publisher", "reviewers",    "riot",      "seventeen",
    "slowest",   "snow",       "somebody",  "spawning",     "sunny",     "survive",      "switch",    "taggers",
    "thermal",   "think",      "thrown",    "thunderstorm", "torso",     "truck-heavy",  "typical",   "unmarked",
    "waist",     "weave",      "wheelies",  "young",
};

// Endings a name may carry in running text, longest first.
const char *const kEndings[] = {"s'", "s\x92", "'s", "\x92s", "es", "s", "'", "\x92", ""};

// After a name and its ending: the end of the line or a character that cannot continue a word.
bool endsWord(std::string_view line, size_t at)
{
    // The end of the line ends a word; a hyphen followed by a letter or digit continues it, so a
    // name "Bay" is not found in "Bay-side", while "Bay - " or "Bay." end it.
    if (at >= line.size())
        return true;
    if (isAlnum(line[at]))
        return false;
    if (line[at] == '-' && at + 1 < line.size() && isAlnum(line[at + 1]))
        return false;
    return true;
}

bool hasLowerCase(std::string_view line)
{
    return std::any_of(line.begin(), line.end(), [](char c) { return isLower(c); });
}

// A word's half-open byte range [begin, end) in its line and the word's text.
struct Token {
    size_t begin;
    size_t end;
    std::string text;
};

// Words: a letter not glued to what comes before it, then letters, digits, inner hyphens and
// inner apostrophes ("Rafe's", "Sky-blue", "SM-5s").
std::vector<Token> words(std::string_view line)
{
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // A letter directly after a letter, digit, apostrophe, hyphen, period or '\xB0' does not
        // start a word, so "3rd" yields no word "rd" and "x.Y" no word "Y".
        const bool glued = i > 0
            && (isAlnum(line[i - 1]) || isApostrophe(line[i - 1]) || line[i - 1] == '-' || line[i - 1] == '.'
                || line[i - 1] == '\xB0');
        if (!std::isalpha(static_cast<unsigned char>(c)) || glued) {
            ++i;
            continue;
        }
        size_t j = i + 1;
        // A hyphen or apostrophe is taken only with the letter or digit after it, two bytes at
        // once, so a trailing apostrophe ends the word; "SM-5s" is read as S, M, then "-5", then
        // s, one word.
        while (j < line.size()) {
            if (isAlnum(line[j]))
                ++j;
            else if ((line[j] == '-' || isApostrophe(line[j])) && j + 1 < line.size() && isAlnum(line[j + 1]))
                j += 2;
            else
                break;
        }
        out.push_back({i, j, std::string(line.substr(i, j - i))});
        i = j;
    }
    return out;
}

// The word without a possessive ending.
std::string withoutPossessive(std::string_view word)
{
    // Each of the two possessive endings is stripped when the word is longer than two bytes, so
    // "'s" alone stays as it is; "Bar's" gives "Bar".
    std::string w(word);
    for (const char *ending : {"'s", "\x92s"})
        if (w.size() > 2 && w.compare(w.size() - 2, 2, ending) == 0)
            w.resize(w.size() - 2);
    return w;
}

// The word without a possessive ending, lower-cased.
std::string bare(std::string_view word)
{
    return lower(withoutPossessive(word));
}

// A word the texts use in lower case, or a plain inflection of one ("Salads", "Dieting").
bool isOrdinary(std::string_view word, const std::set<std::string> &ordinary)
{
    // First the lower-cased word without its possessive is looked up as it stands, in the given
    // lower-case words or among the opening words.
    const std::string w = bare(word);
    if (ordinary.count(w) || kOpeningWords.count(w))
        return true;
    for (std::string_view ending : {"s", "es", "ing", "ed", "er", "ers"}) {
        // An ending is stripped only if at least three bytes remain: "salads" gives stem "salad",
        // "dieting" gives "diet", "baked" gives "bak" and then "bake" through the stem plus "e"
        // lookup.
        if (w.size() <= ending.size() + 2 || w.compare(w.size() - ending.size(), ending.size(), ending) != 0)
            continue;
        const std::string stem = w.substr(0, w.size() - ending.size());
        if (ordinary.count(stem) || ordinary.count(stem + "e"))
            return true;
    }
    return false;
}

// Words that are written with a capital wherever they stand.
const std::set<std::string> kAlwaysCapital = {
    "January", "February", "March",    "April",  "May",     "June",      "July",     "August", "September",
    "October", "November", "December", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
    "Sunday",  "PC",       "CD-ROM",   "GHz",    "MB",      "SWAT",      "RPG", // hardware, units and abbreviations
};

// A short line of its own that is not a sentence: every word in it may be capitalised.
bool isHeadingLine(std::string_view l)
{
    // A heading line has at most 60 bytes, no tab, no leading '*', no ": ", " = " or " ~ "
    // separator, and no closing sentence punctuation; such a line treats every word as opening.
    if (l.empty() || l.size() > 60 || l.find('\t') != std::string_view::npos || l.front() == '*')
        return false;
    if (l.find(": ") != std::string_view::npos || l.find(" = ") != std::string_view::npos
        || l.find(" ~ ") != std::string_view::npos)
        return false;
    const char last = l.back();
    return last != '.' && last != ',' && last != ';' && last != '!' && last != '?';
}

// Where a word stands, which decides what a capital letter there may mean.
enum class Place {
    Middle,    // inside a sentence: a capital marks a name
    Opening,   // first word of a sentence, a heading, a label, a quotation, a parenthesis, a cheat's
               // effect or a note: an ordinary word may be capitalised there
    ListEntry, // first word of a table row's cell or of a label's value ("Typical Patron: Nurses"):
               // the long lists of clothes and drivers, capitalised whatever the word
};

Place placeOf(std::string_view line, size_t at, bool heading)
{
    if (heading)
        return Place::Opening;
    // A line of 100 bytes or more counts as prose, and prose never yields ListEntry, even after a
    // tab or colon.
    const bool prose = line.size() >= 100; // a paragraph: one long line the panel wraps
    // the label of a "Label: value" or "Label ~ value" line is no sentence
    const size_t label = std::min(line.find(": "), line.find(" ~ "));
    if (!prose && label != std::string_view::npos && at < label)
        return Place::Opening;
    size_t j = at;
    while (j > 0 && line[j - 1] == ' ')
        --j;
    // The word is the first on its line, possibly after one leading tab and spaces; it is a list
    // entry only when a tab follows it, as in the first cell of a tab-separated row.
    if (j == 0 || (j == 1 && line[0] == '\t')) {
        const bool row = line.find('\t', at) != std::string_view::npos; // a table row's first cell
        return !prose && row ? Place::ListEntry : Place::Opening;
    }
    const char c = line[j - 1];
    // The j < at test asks for a space between the hyphen and the word, so only "Name - Word"
    // opens an item, not "Name -Word".
    const bool spacedHyphen = c == '-' && j >= 2 && line[j - 2] == ' ' && j < at; // " - " of an entry
    const bool opens = c == '.' || c == '!' || c == '?' || c == '\x85';
    const bool item = spacedHyphen || c == ':' || c == '\t' || c == '"' || c == '(' || c == '=' || c == '~' || c == '*'
        || c == '\x97';
    if (!opens && !item)
        return Place::Middle;
    // Example "Typical Patron: Nurses": "Typical" stands before the label and is Opening; for
    // "Nurses" the scan steps back over the space to ':', which is an item mark on a short line,
    // so ListEntry.
    return !prose && (c == '\t' || c == ':') ? Place::ListEntry : Place::Opening;
}

// Words of the registered names of places, people and gangs that are no ordinary word on their own
// ("Lowmarrow" of "Lowmarrow Coast"): standing alone they are a name the register lacks, even where
// a list may capitalise any word.
std::set<std::string> nameParts(const Register &reg, const std::set<std::string> &ordinary)
{
    // Only names of these kinds give parts; a single-word name is skipped by the part != name
    // test, and a part is kept only if it is capitalised and not an ordinary word, so "Coast" of
    // "Lowmarrow Coast" is left out when the texts use "coast".
    static const std::set<std::string> properKinds = {
        "country", "city", "river", "district", "region", "street", "landmark", "person", "gang",
    };
    std::set<std::string> parts;
    for (const Entry &e : reg.entries) {
        if (!properKinds.count(e.kind))
            continue;
        for (const auto &part : splitList(e.name, ' '))
            if (part != e.name && isUpper(part.front()) && !isOrdinary(part, ordinary))
                parts.insert(part);
    }
    return parts;
}

Problem at(std::string_view file, int line, std::string message)
{
    return {std::string(file), line, std::move(message)};
}

int parseMoney(const std::string &s)
{
    // All digits anywhere in the string are joined, so "$1,250" gives 1250 and "3 to 5" gives 35;
    // a string without digits gives -1, which callers read as no number.
    std::string digits;
    for (char c : s)
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
    return digits.empty() ? -1 : std::stoi(digits);
}

// Paragraph lines of a page and, for each, the heading line just above it (empty if none).
struct Paragraph {
    int line; // 0-based
    std::string heading;
    std::string text;
};

// Each line of 100 bytes or more is a paragraph; its heading is the line just above it only when
// that line is shorter than 100 bytes, otherwise empty.
std::vector<Paragraph> paragraphsWithHeadings(const std::vector<std::string> &lines)
{
    std::vector<Paragraph> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() < 100)
            continue;
        const std::string above = i > 0 && lines[i - 1].size() < 100 ? lines[i - 1] : std::string();
        out.push_back({static_cast<int>(i), above, lines[i]});
    }
    return out;
}

std::set<std::string> namedOfKind(const std::string &text, const Register &reg,
                                  std::initializer_list<const char *> kinds)
{
    std::set<std::string> out;
    // Each match is recorded under its entry's full name, so an alias and its full name count
    // once.
    for (const Match &m : findNames(text, reg))
        for (const char *k : kinds)
            if (m.entry->kind == k)
                out.insert(m.entry->of);
    return out;
}

std::string joined(const std::set<std::string> &names)
{
    // Names come out in the set's sorted order, comma-separated, and an empty set reads "none" in
    // messages.
    if (names.empty())
        return "none";
    std::string out;
    for (const auto &n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

} // namespace

std::string Entry::field(const std::string &heading) const
{
    const auto it = fields.find(heading);
    // An absent column and an empty cell both give an empty string.
    return it == fields.end() ? std::string() : it->second;
}

const Entry *Register::find(std::string_view name) const
{
    // A linear, case-sensitive exact search; the first entry of that name wins, and readRegister
    // admits each name once.
    for (const Entry &e : entries)
        if (e.name == name)
            return &e;
    return nullptr;
}

std::vector<const Entry *> Register::ofKind(std::string_view kind) const
{
    std::vector<const Entry *> out;
    // Skips aliases, whose `of` differs from their name, and keeps register order, which follows
    // the notes' tables and rows; checkMeals and checkCheatsPage compare pages against this order.
    for (const Entry &e : entries)
        if (e.kind == kind && e.of == e.name)
            out.push_back(&e);
    return out;
}

const std::set<std::string> &kinds()
{
    // Built once on first call and shared by every later call.
    static const std::set<std::string> k = {
        "country",          "city",           "real city",     "river",      "district",
        "region",           "street",         "landmark",      "person",     "gang",
        "restaurant chain", "clothing chain", "shop",          "meal",       "vehicle",
        "weapon",           "mission",        "radio station", "festival",   "brand",
        "company",          "console",        "game mode",     "cheat code", "guide page",
    };
    return k;
}

Register readRegister(std::string_view worldNotes, std::vector<Problem> &problems)
{
    Register reg;
    const std::string file = "WORLD.md";
    // The first line each name was registered on, for the message about a second registration.
    std::map<std::string, int> seen; // name -> line
    auto add = [&](Entry e, int line) {
        if (e.name.empty()) {
            problems.push_back(at(file, line, "a register row without a name"));
            return;
        }
        // An unknown kind is reported, but the entry is still registered.
        if (!kinds().count(e.kind))
            problems.push_back(at(file, line, "\"" + e.name + "\" has the unknown kind \"" + e.kind + "\""));
        // On a duplicate the first registration stays and the second is dropped; aliases go
        // through the same test, so an alias equal to another name is reported too.
        if (const auto it = seen.find(e.name); it != seen.end()) {
            problems.push_back(at(
                file, line, "\"" + e.name + "\" is registered twice (also line " + std::to_string(it->second) + ")"));
            return;
        }
        seen[e.name] = line;
        reg.entries.push_back(std::move(e));
    };
    for (const Table &t : tables(worldNotes)) {
        const int name = t.column("Name"), kind = t.column("Kind"), also = t.column("Also called");
        // Tables without both Name and Kind are left to readFacts and pictogramGrid.
        if (name < 0 || kind < 0)
            continue;
        for (size_t r = 0; r < t.rows.size(); ++r) {
            const auto &row = t.rows[r];
            // A row whose cell count differs from its heading row is reported and skipped, so its
            // name and aliases are not registered.
            if (row.size() != t.headings.size()) {
                problems.push_back(at(file, t.lines[r],
                                      "the row has " + std::to_string(row.size()) + " cells, its table "
                                          + std::to_string(t.headings.size())));
                continue;
            }
            // A "Short for" cell makes the row's name an alias of that cell's name; without the
            // column an entry is its own full name.
            const int shortFor = t.column("Short for");
            Entry e{row[name], row[kind], shortFor >= 0 ? row[shortFor] : row[name], {}};
            // Every column other than Name and Kind, including "Also called" and "Short for", is
            // kept as a field under its heading.
            for (size_t c = 0; c < row.size(); ++c)
                if (static_cast<int>(c) != name && static_cast<int>(c) != kind)
                    e.fields[t.headings[c]] = row[c];
            // Name and kind are copied first because `e` is moved into the register on the next
            // line.
            const std::string full = e.name, kindOf = e.kind;
            add(std::move(e), t.lines[r]);
            // Each comma-separated alias gets the row's kind and the row's own name as its full
            // name, and the row's line for messages.
            if (also >= 0)
                for (const auto &alias : splitList(row[also], ','))
                    add(Entry{alias, kindOf, full, {}}, t.lines[r]);
        }
    }
    for (const auto &weapon : textcheck::weaponCatalogue(worldNotes))
        add(Entry{weapon, "weapon", weapon, {}}, 0);
    return reg;
}

std::vector<Match> findNames(std::string_view line, const Register &reg)
{
    // A line with no lower-case letter is matched upper-cased as well, so "OLD TOWN" finds "Old
    // Town".
    const bool capitals = !hasLowerCase(line);
    const std::string upperLine = capitals ? upper(line) : std::string();
    std::vector<Match> out;
    size_t i = 0;
    while (i < line.size()) {
        // A name may start only at a letter or digit that does not follow a letter, digit or
        // hyphen.
        if (!isAlnum(line[i]) || (i > 0 && (isAlnum(line[i - 1]) || line[i - 1] == '-'))) {
            ++i;
            continue;
        }
        Match best;
        for (const Entry &e : reg.entries) {
            const size_t n = e.name.size();
            // Entries no longer than the best match so far are skipped, so the longest name wins
            // and of equal lengths the first in the register.
            if (n <= best.end - best.begin || i + n > line.size())
                continue;
            const bool same = line.compare(i, n, e.name) == 0
                || (capitals && std::string_view(upperLine).substr(i, n) == upper(e.name));
            if (!same)
                continue;
            // Endings are tried longest first and "" last; the first ending followed by a word end
            // decides the match, so for a name "Bay", "Bays' " matches up to and including the
            // apostrophe.
            for (const char *ending : kEndings) {
                const std::string_view end(ending);
                if (line.substr(i + n, end.size()) == end && endsWord(line, i + n + end.size())) {
                    best = {i, i + n + end.size(), &e};
                    break;
                }
            }
        }
        if (best.entry) {
            out.push_back(best);
            // Scanning resumes after the match, so matches never overlap and come out in order of
            // position.
            i = best.end;
        } else {
            ++i;
        }
    }
    return out;
}

std::set<std::string> ordinaryWords(const std::vector<std::string> &texts)
{
    std::set<std::string> out;
    for (const auto &text : texts)
        for (const auto &line : textcheck::splitLines(text))
            for (const Token &t : words(line))
                if (isLower(t.text.front()))
                    out.insert(bare(t.text));
    return out;
}

std::vector<Problem> unregisteredNames(std::string_view file, std::string_view text, const Register &reg,
                                       const std::set<std::string> &ordinary)
{
    std::vector<Problem> problems;
    const auto parts = nameParts(reg, ordinary);
    const auto lines = textcheck::splitLines(text);
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string &line = lines[n];
        const auto names = findNames(line, reg);
        const bool heading = isHeadingLine(line);
        for (const Token &t : words(line)) {
            // Only words with an ASCII capital first letter are judged.
            if (!isUpper(t.text.front()))
                continue;
            // A word starting inside any registered name's match, e.g. "Coast" inside "Lowmarrow
            // Coast", is covered by that name.
            const bool named = std::any_of(names.begin(), names.end(),
                                           [&](const Match &m) { return t.begin >= m.begin && t.begin < m.end; });
            if (named || kAlwaysCapital.count(t.text))
                continue;
            const Place place = placeOf(line, t.begin, heading);
            // In a list entry any capitalised word passes except a lone part of a registered
            // place, person or gang name.
            if (place == Place::ListEntry && !parts.count(withoutPossessive(t.text)))
                continue;
            // At an opening an ordinary word may carry a capital; in the middle of a sentence
            // every capitalised word that is not a name or in kAlwaysCapital is reported.
            if (place == Place::Opening && isOrdinary(t.text, ordinary))
                continue;
            problems.push_back(at(file, static_cast<int>(n) + 1, "\"" + t.text + "\" is not in the register of names"));
        }
    }
    return problems;
}

std::vector<Problem> checkMeals(std::string_view file, std::string_view text, const Register &reg)
{
    std::vector<Problem> problems;
    const auto lines = textcheck::splitLines(text);
    std::map<std::string, std::vector<const Entry *>> wanted; // chain -> meals in order
    for (const Entry *meal : reg.ofKind("meal"))
        wanted[meal->field("Chain")].push_back(meal);
    std::map<std::string, size_t> found;
    std::string chain;
    int chainLine = 0;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string &line = lines[n];
        const int lineNo = static_cast<int>(n) + 1;
        const auto names = findNames(line, reg);
        // A chain heading is a line starting with a restaurant chain's name and holding no tab;
        // meal rows are the tabbed lines after it.
        if (!names.empty() && names.front().begin == 0 && names.front().entry->kind == "restaurant chain"
            && line.find('\t') == std::string::npos) {
            chain = names.front().entry->of;
            chainLine = lineNo;
            // The count restarts at each heading, so the same chain under two headings is compared
            // from its first meal twice.
            found[chain] = 0;
            continue;
        }
        // Tabbed lines before the first chain heading are not checked.
        if (chain.empty() || line.find('\t') == std::string::npos)
            continue;
        std::vector<std::string> cells;
        for (const auto &c : splitList(line, '\t'))
            cells.push_back(c);
        const auto &meals = wanted[chain];
        // A reference into the map, so the k++ below advances this chain's count.
        size_t &k = found[chain];
        if (k >= meals.size()) {
            problems.push_back(at(file, lineNo, "\"" + cells.front() + "\" is not one of " + chain + "'s meals"));
            continue;
        }
        const Entry &m = *meals[k++];
        // A meal row must have exactly four cells, name, price, fat and health, and its name must
        // be the next meal the register lists for this chain.
        if (cells.size() != 4 || cells[0] != m.name) {
            problems.push_back(at(file, lineNo,
                                  chain + "'s meal " + std::to_string(k) + " is \"" + m.name + "\", the table has \""
                                      + cells.front() + "\""));
            continue;
        }
        const std::string what[] = {"Price", "Fat", "Health"};
        for (int c = 0; c < 3; ++c)
            if (parseMoney(cells[c + 1]) != parseMoney(m.field(what[c])) || m.field(what[c]).empty())
                problems.push_back(
                    at(file, lineNo,
                       m.name + ": " + lower(what[c]) + " " + cells[c + 1] + ", the register has " + m.field(what[c])));
    }
    for (const auto &[name, meals] : wanted) {
        if (!found.count(name))
            problems.push_back(at(file, 0, "the table has no line for the chain " + name));
        else if (found[name] < meals.size())
            problems.push_back(at(file, chainLine,
                                  name + " lists " + std::to_string(found[name]) + " meals, the register "
                                      + std::to_string(meals.size())));
    }
    return problems;
}

std::vector<Problem> checkTurf(std::string_view gangsFile, std::string_view gangsText, std::string_view locationsFile,
                               std::string_view locationsText, const Register &reg)
{
    std::vector<Problem> problems;
    std::map<std::string, std::string> holder;         // place -> gang ("" for nobody)
    std::map<std::string, std::set<std::string>> turf; // gang -> places
    // Districts and regions of the register give both maps; "-" and "nobody" in Held by mean
    // nobody holds the place.
    for (const char *kind : {"district", "region"})
        for (const Entry *place : reg.ofKind(kind)) {
            std::string gang = place->field("Held by");
            if (gang == "-" || gang == "nobody")
                gang.clear();
            if (!gang.empty() && (!reg.find(gang) || reg.find(gang)->kind != "gang"))
                problems.push_back(
                    at("WORLD.md", 0, place->name + " is held by \"" + gang + "\", which is no registered gang"));
            holder[place->name] = gang;
            if (!gang.empty())
                turf[reg.find(gang) ? reg.find(gang)->of : gang].insert(place->name);
        }

    std::set<std::string> gangsSeen;
    // On the gangs page a paragraph counts only under a heading line that is exactly a registered
    // gang name or alias.
    for (const Paragraph &p : paragraphsWithHeadings(textcheck::splitLines(gangsText))) {
        const Entry *gang = reg.find(p.heading);
        if (!gang || gang->kind != "gang")
            continue;
        gangsSeen.insert(gang->of);
        const auto named = namedOfKind(p.text, reg, {"district", "region"});
        // The paragraph must name exactly the districts and regions of the gang's turf, no more
        // and no fewer.
        if (named != turf[gang->of])
            problems.push_back(at(gangsFile, p.line + 1,
                                  "the paragraph on " + gang->of + " names " + joined(named)
                                      + ", the register gives its turf as " + joined(turf[gang->of])));
    }
    for (const Entry *gang : reg.ofKind("gang"))
        if (!gangsSeen.count(gang->name))
            problems.push_back(at(gangsFile, 0, "no heading and paragraph for the gang " + gang->name));

    std::set<std::string> placesSeen;
    // On the locations page a paragraph counts only when it opens with a district or region name.
    for (const Paragraph &p : paragraphsWithHeadings(textcheck::splitLines(locationsText))) {
        const auto names = findNames(p.text, reg);
        if (names.empty() || names.front().begin != 0)
            continue;
        const Entry *place = names.front().entry;
        if (place->kind != "district" && place->kind != "region")
            continue;
        placesSeen.insert(place->of);
        const auto gangs = namedOfKind(p.text, reg, {"gang"});
        const std::string &h = holder[place->of];
        // The paragraph must name exactly the gangs in this set: the holder, by its full name, or
        // no gang for an unheld place.
        const std::set<std::string> want = h.empty() ? std::set<std::string>{} : std::set<std::string>{reg.find(h)->of};
        if (gangs != want)
            problems.push_back(at(locationsFile, p.line + 1,
                                  "the paragraph on " + place->of + " names the gangs " + joined(gangs)
                                      + ", the register has it held by " + joined(want)));
    }
    // Every registered district and region needs a paragraph of its own.
    for (const auto &[place, gang] : holder)
        if (!placesSeen.count(place))
            problems.push_back(at(locationsFile, 0, "no paragraph opens with " + place));
    return problems;
}

std::vector<Problem> checkCheatsPage(std::string_view file, std::string_view text, const Register &reg)
{
    std::vector<Problem> problems;
    // A cheat line is capitals and digits, " = ", then the effect, matched against the whole line.
    static const std::regex cheat(R"(^([A-Z0-9]+) = (.+)$)");
    const auto lines = textcheck::splitLines(text);
    const auto codes = reg.ofKind("cheat code");
    size_t k = 0;
    std::string group;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string &line = lines[n];
        const int lineNo = static_cast<int>(n) + 1;
        std::smatch m;
        if (!std::regex_match(line, m, cheat)) {
            // Any other non-empty line not made only of hyphens becomes the current group, so an
            // underline of "-----" leaves the group as it was.
            if (!line.empty() && line.find_first_not_of('-') != std::string::npos)
                group = line;
            continue;
        }
        if (k >= codes.size()) {
            problems.push_back(at(file, lineNo, m[1].str() + " is not in the register's cheat codes"));
            continue;
        }
        // Lines are paired with the register's cheat codes in order; for each line only the first
        // difference among code, effect and group is reported.
        const Entry &c = *codes[k++];
        if (m[1].str() != c.name)
            problems.push_back(
                at(file, lineNo, "cheat " + std::to_string(k) + " is " + m[1].str() + ", the register has " + c.name));
        else if (m[2].str() != c.field("Effect"))
            problems.push_back(
                at(file, lineNo,
                   c.name + " does \"" + m[2].str() + "\", the register says \"" + c.field("Effect") + "\""));
        else if (group != c.field("Group"))
            problems.push_back(at(file, lineNo,
                                  c.name + " stands under \"" + group + "\", the register puts it under \""
                                      + c.field("Group") + "\""));
    }
    if (k < codes.size())
        problems.push_back(at(
            file, 0, "the page lists " + std::to_string(k) + " cheats, the register " + std::to_string(codes.size())));
    return problems;
}

std::vector<Problem> checkCheatMentions(std::string_view file, std::string_view text, const Register &reg,
                                        bool vehicleEntries)
{
    std::vector<Problem> problems;
    // Six or more capitals in a row, not joined to another letter or digit on either side, count
    // as a possible code.
    static const std::regex codeLike(R"((^|[^A-Za-z0-9])([A-Z]{6,})(?![A-Za-z0-9]))");
    const auto lines = textcheck::splitLines(text);
    std::string entryName; // the Vehicles page's current vehicle, in capitals
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string &line = lines[n];
        const int lineNo = static_cast<int>(n) + 1;
        // On vehicle pages a line without lower-case letters, not ending in ':' and not starting
        // with '*' names the current vehicle.
        if (vehicleEntries && !line.empty() && !hasLowerCase(line) && line.back() != ':' && line.front() != '*') {
            entryName = line;
            continue;
        }
        if (!hasLowerCase(line))
            continue; // a line in capitals is a name or a heading, not a mention
        for (auto it = std::sregex_iterator(line.begin(), line.end(), codeLike); it != std::sregex_iterator(); ++it) {
            const std::string code = (*it)[2].str();
            const Entry *c = reg.find(code);
            // A code-like word that is not registered is reported; one registered under another
            // kind, such as a name in capitals, is passed over.
            if (!c || c->kind != "cheat code") {
                if (!c)
                    problems.push_back(
                        at(file, lineNo, code + " looks like a cheat code but is not registered as one"));
                continue;
            }
            // Each weapon or vehicle named in the cheat's Effect must be what the line is about:
            // on vehicle pages the current vehicle, compared in capitals, elsewhere a name on the
            // same line.
            for (const Match &m : findNames(c->field("Effect"), reg)) {
                if (m.entry->kind != "weapon" && m.entry->kind != "vehicle")
                    continue;
                const bool about = vehicleEntries ? upper(m.entry->of) == entryName : [&] {
                    for (const Match &here : findNames(line, reg))
                        if (here.entry->of == m.entry->of)
                            return true;
                    return false;
                }();
                if (!about)
                    problems.push_back(
                        at(file, lineNo, code + " gives " + m.entry->of + ", but this entry is not about it"));
            }
        }
    }
    return problems;
}

namespace {

// A sentence of a page, or a vehicle's note with the vehicle's name in front; `weapon` is the
// catalogue entry it belongs to on the Weapons pages, `topic` the registered name that opens the
// heading of its section (a gang on the Gangs page, a mission on the Walkthrough page).
struct Sentence {
    int line; // 1-based
    std::string text;
    std::string weapon;
    std::string topic;
};

// A sentence ends at '.', '!' or '?' followed by a space or the end, so "3.5" stays whole; "Go.
// Now!" gives "Go." and "Now!", and a rest without a stop becomes a last sentence.
void splitSentences(const Sentence &where, std::string_view text, std::vector<Sentence> &out)
{
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool stop = text[i] == '.' || text[i] == '!' || text[i] == '?';
        if (stop && (i + 1 == text.size() || text[i + 1] == ' ')) {
            out.push_back({where.line, trim(text.substr(start, i + 1 - start)), where.weapon, where.topic});
            start = i + 1;
        }
    }
    if (const std::string rest = trim(text.substr(std::min(start, text.size()))); !rest.empty())
        out.push_back({where.line, rest, where.weapon, where.topic});
}

// The registered name a heading opens with, or nothing.
std::string topicOf(const std::string &heading, const Register &reg)
{
    const auto names = findNames(heading, reg);
    // Only a name at offset 0 counts, returned as its full name.
    return !names.empty() && names.front().begin == 0 ? names.front().entry->of : std::string();
}

std::vector<Sentence> sentences(std::string_view text, const Register &reg)
{
    static const std::regex weaponEntry(R"(^\t(.+?) - )");
    std::vector<Sentence> out;
    std::string vehicle; // the Vehicles page's name line last seen
    std::string topic;
    const auto lines = textcheck::splitLines(text);
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string &line = lines[n];
        const int lineNo = static_cast<int>(n) + 1;
        const bool letters = std::any_of(line.begin(), line.end(), [](char c) { return isUpper(c) || isLower(c); });
        // A line with letters but none lower-case, not ending in ':' and not starting with '*',
        // names a vehicle and is not itself a sentence.
        if (letters && !hasLowerCase(line) && line.back() != ':' && line.front() != '*') {
            vehicle = line;
            continue;
        }
        // Each heading line resets the topic; a heading that opens with no registered name clears
        // it, and the heading is still split into sentences below.
        if (isHeadingLine(line))
            topic = topicOf(line, reg);
        std::smatch m;
        // "\tName - text" is a weapon entry only if Name is a registered weapon; the lazy match
        // stops at the first " - ", and the sentences keep the weapon's full name.
        if (std::regex_search(line, m, weaponEntry) && reg.find(m[1].str()) && reg.find(m[1].str())->kind == "weapon") {
            splitSentences({lineNo, "", reg.find(m[1].str())->of, topic}, std::string_view(line).substr(m.length()),
                           out);
        } else if (line.size() > 2 && line.front() == '*' && line.back() == '*') {
            out.push_back({lineNo, vehicle + ": " + line.substr(1, line.size() - 2), "", topic});
        } else {
            splitSentences({lineNo, "", "", topic}, line, out);
        }
    }
    return out;
}

// Where `word` stands in `lowerText` as a whole word, plural "s" or "es" allowed.
std::vector<size_t> wordPlaces(const std::string &lowerText, const std::string &word)
{
    std::vector<size_t> out;
    for (size_t at = lowerText.find(word); at != std::string::npos; at = lowerText.find(word, at + 1)) {
        // A place right after a letter or digit is inside another word and skipped.
        if (at > 0 && isAlnum(lowerText[at - 1]))
            continue;
        size_t end = at + word.size();
        // "es" is taken only when the word would not end without it but ends with it, e.g. "bus"
        // in "buses"; otherwise one "s" is allowed, so "car" is found in "cars." but not in
        // "carton".
        if (lowerText.compare(end, 2, "es") == 0 && !endsWord(lowerText, end) && endsWord(lowerText, end + 2))
            end += 2;
        else if (end < lowerText.size() && lowerText[end] == 's')
            ++end;
        if (endsWord(lowerText, end))
            out.push_back(at);
    }
    return out;
}

int numberWord(const std::string &word)
{
    static const std::map<std::string, int> numbers = {
        {"one", 1},   {"two", 2},   {"three", 3}, {"four", 4}, {"five", 5},    {"six", 6},
        {"seven", 7}, {"eight", 8}, {"nine", 9},  {"ten", 10}, {"eleven", 11}, {"twelve", 12},
    };
    const auto it = numbers.find(lower(word));
    // "one" to "twelve" in any case, else a number with a leading digit through stoi ("7" gives
    // 7), else 0, which callers read as no number.
    return it != numbers.end() ? it->second : std::isdigit(static_cast<unsigned char>(word[0])) ? std::stoi(word) : 0;
}

// Any of these words anywhere in a sentence counts as a denial of the whole sentence.
const std::regex kNegation(R"(\b(no|not|never|cannot|can't)\b)", std::regex::icase);

void checkStars(std::string_view file, const Sentence &s, const Facts &facts, std::vector<Problem> &problems)
{
    static const std::regex stars(R"(\b(one|two|three|four|five|six|seven|[1-9])[- ]stars?\b)", std::regex::icase);
    std::vector<std::pair<size_t, int>> given; // where, how many
    for (auto it = std::sregex_iterator(s.text.begin(), s.text.end(), stars); it != std::sregex_iterator(); ++it)
        given.emplace_back(static_cast<size_t>(it->position()), numberWord((*it)[1].str()));
    if (given.empty())
        return;
    const std::string text = lower(s.text);
    // starsFor keys are lower-cased, and the lowered copy has the same offsets as the sentence.
    for (const auto &[who, want] : facts.starsFor)
        for (const size_t place : wordPlaces(text, who)) {
            const auto distance
                = [place](const auto &g) { return std::abs(static_cast<long>(g.first) - static_cast<long>(place)); };
            // Each mention of a pursuer is paired with the star count nearest to it by byte
            // distance, the first of equal distances; in "police at one star, the army at six
            // stars" "army" is nearest to "six stars".
            const auto nearest = std::min_element(
                given.begin(), given.end(), [&](const auto &a, const auto &b) { return distance(a) < distance(b); });
            if (nearest->second != want)
                problems.push_back(at(file, s.line,
                                      "\"" + who + "\" comes at " + std::to_string(want) + " stars, the page says "
                                          + std::to_string(nearest->second)));
        }
}

void checkVehicleFire(std::string_view file, const Sentence &s, const Register &reg, const Facts &facts,
                      std::vector<Problem> &problems)
{
    static const char *const kFromAVehicle[] = {
        "from a car", "from a vehicle", "from a motorbike", "from the saddle", "while driving",
        "drive-by",   "car window",     "inside a car",     "chasing car",     "-star chase",
    };
    const std::string text = lower(s.text);
    // The first listed phrase found in the lowered sentence decides that it speaks of firing from
    // a vehicle and is quoted in messages.
    const auto phrase = std::find_if(std::begin(kFromAVehicle), std::end(kFromAVehicle),
                                     [&](const char *p) { return text.find(p) != std::string::npos; });
    if (phrase == std::end(kFromAVehicle))
        return;
    const bool denied = std::regex_search(s.text, kNegation);
    std::set<std::string> weapons;
    // A Weapons page entry is about its own weapon; elsewhere every weapon the sentence names is
    // checked.
    if (!s.weapon.empty())
        weapons.insert(s.weapon);
    else
        weapons = namedOfKind(s.text, reg, {"weapon"});
    for (const std::string &w : weapons) {
        const bool fires = facts.fromVehicle.count(w) > 0;
        // A sentence is reported when it denies firing from a vehicle for a weapon listed in the
        // notes, or affirms it for one not listed.
        if (fires == !denied)
            continue;
        problems.push_back(at(file, s.line,
                              fires
                                  ? w + " fires from a vehicle, the page says it cannot"
                                  : w + " does not fire from a vehicle, the page has it do so (\"" + *phrase + "\")"));
    }
}

bool isGang(const Match &m)
{
    return m.entry->kind == "gang";
}

bool isPlace(const Match &m)
{
    return m.entry->kind == "district" || m.entry->kind == "region";
}

// The gang that holds a place when Rafe comes home, empty for nobody.
std::string holderOf(const Register &reg, const std::string &place)
{
    // The place must be registered; a Held by of "-", "nobody" or an unregistered name finds no
    // entry and gives an empty string.
    const Entry *gang = reg.find(reg.find(place)->field("Held by"));
    return gang ? gang->of : std::string();
}

// "<gang> ... holds ... <place>": the places after the verb, up to the next gang, are the gang's.
void checkHoldClaims(std::string_view file, const Sentence &s, const std::vector<Match> &names, const Register &reg,
                     std::vector<Problem> &problems)
{
    static const std::regex holds(R"(\b(hold|holds|own|owns|run|runs|rule|rules|control|controls)\b)",
                                  std::regex::icase);
    // For each holding verb the gang is the last gang named before it, and the places are those
    // named after it up to the next gang; "A hold X and Y, B hold Z" pairs A with X and Y, B with
    // Z.
    for (auto it = std::sregex_iterator(s.text.begin(), s.text.end(), holds); it != std::sregex_iterator(); ++it) {
        const size_t verb = static_cast<size_t>(it->position());
        const Match *gang = nullptr;
        for (const Match &m : names)
            if (m.begin < verb && isGang(m))
                gang = &m;
        if (!gang)
            continue;
        for (const Match &m : names) {
            if (m.begin < verb || !(isGang(m) || isPlace(m)))
                continue;
            if (isGang(m))
                break;
            const std::string holder = holderOf(reg, m.entry->of);
            if (holder != gang->entry->of)
                problems.push_back(at(file, s.line,
                                      "the page has " + gang->entry->of + " hold " + m.entry->of
                                          + ", the register has it held by " + (holder.empty() ? "nobody" : holder)));
        }
    }
}

// Rafe wins districts from rivals only: his own gang holds its districts from the start.
void checkWinClaims(std::string_view file, const Sentence &s, const std::vector<Match> &names, const Register &reg,
                    std::string_view crew, std::vector<Problem> &problems)
{
    static const std::regex wins(R"(\b(win|wins|won|winning|take over|takes over|capture|captures)\b)",
                                 std::regex::icase);
    // Every district or region named after a winning verb whose holder is the crew is reported,
    // with no regard to negation; crew must be the holder's full name for the comparison to hold.
    for (auto it = std::sregex_iterator(s.text.begin(), s.text.end(), wins); it != std::sregex_iterator(); ++it)
        for (const Match &m : names)
            if (m.begin > static_cast<size_t>(it->position()) && isPlace(m) && holderOf(reg, m.entry->of) == crew)
                problems.push_back(
                    at(file, s.line,
                       m.entry->of + " is " + std::string(crew) + "' from the start: no page has Rafe win it"));
}

// The city gangs are those that hold a district of a city.
void checkCityGangs(std::string_view file, const Sentence &s, const std::vector<Match> &names, const Register &reg,
                    bool denied, std::vector<Problem> &problems)
{
    static const std::regex counted(R"(\b(\w+) city gangs\b)", std::regex::icase);
    const std::string text = lower(s.text);
    // Only sentences with "city gang" or "street gang" are checked.
    if (text.find("city gang") == std::string::npos && text.find("street gang") == std::string::npos)
        return;
    std::set<std::string> cityGangs;
    // City gangs are the holders of districts; holding only regions does not make one.
    for (const Entry *place : reg.ofKind("district"))
        if (const std::string holder = holderOf(reg, place->name); !holder.empty())
            cityGangs.insert(holder);
    // Each gang named in the sentence that holds no district is reported, unless the sentence
    // contains a denial.
    for (const Match &m : names)
        if (isGang(m) && !cityGangs.count(m.entry->of) && !denied)
            problems.push_back(
                at(file, s.line, m.entry->of + " hold no city district, the page counts them among the city gangs"));
    std::smatch count;
    // "three city gangs" is compared with the number of city gangs; a word before "city gangs"
    // that is no number gives 0 and no check.
    const int said = std::regex_search(s.text, count, counted) ? numberWord(count[1].str()) : 0;
    if (said != 0 && said != static_cast<int>(cityGangs.size()))
        problems.push_back(at(file, s.line,
                              "the page counts " + count[1].str() + " city gangs, the register has "
                                  + std::to_string(cityGangs.size())));
}

// The gang a sentence speaks of and where: the first gang it names, else the gang that heads its
// section (standing at the start of the sentence).
const Entry *gangOf(const Sentence &s, const std::vector<Match> &names, const Register &reg, size_t &where)
{
    // Matches come in order of position, so the first gang named wins; its entry is looked up by
    // full name.
    for (const Match &m : names)
        if (isGang(m)) {
            where = m.begin;
            return reg.find(m.entry->of);
        }
    const Entry *topic = reg.find(s.topic);
    where = 0;
    return topic && topic->kind == "gang" ? topic : nullptr;
}

// "<gang> ... carry / drop / fire / swing ... <weapon>", or the entry's weapon as "it", "them", "one"
// or "his" after such a verb: the weapon must be in the gang's Arms column ("any": whatever Rafe
// hands them).
void checkArms(std::string_view file, const Sentence &s, const std::vector<Match> &names, const Register &reg,
               std::vector<Problem> &problems)
{
    static const std::regex verb(
        R"(\b(carry|carries|carrying|drop|drops|dropped|swing|swings|fire|fires|firing|fight with|fights with|armed with)\b)",
        std::regex::icase);
    static const std::regex pronoun(R"(\b(carry|carries|drop|drops|swing|swings|fire|fires) (it|them|one|his)\b)",
                                    std::regex::icase);
    size_t gangAt = 0;
    const Entry *gang = gangOf(s, names, reg, gangAt);
    // Gangs with no Arms or with "any" are not checked.
    if (!gang || gang->field("Arms").empty() || gang->field("Arms") == "any")
        return;
    std::set<std::string> carried;
    const std::string afterGang = s.text.substr(gangAt);
    // Once an arming verb follows the gang, every weapon named after the gang counts as carried,
    // whether it stands before or after the verb.
    if (std::regex_search(afterGang, verb)) // "Ganchos fight with ...", "the Bat that the Gancho drops"
        for (const Match &m : names)
            if (m.entry->kind == "weapon" && m.begin > gangAt)
                carried.insert(m.entry->of);
    if (!s.weapon.empty() && std::regex_search(afterGang, pronoun))
        carried.insert(s.weapon);
    // Arms are compared by full weapon name, exactly, after splitting on commas.
    const auto arms = splitList(gang->field("Arms"), ',');
    for (const std::string &w : carried)
        if (std::find(arms.begin(), arms.end(), w) == arms.end())
            problems.push_back(
                at(file, s.line, gang->name + " carry the " + w + ", the notes arm them with " + gang->field("Arms")));
}

// "<gang> ... raids into <place>": a gang raids rival turf, never its own.
void checkRaids(std::string_view file, const Sentence &s, const std::vector<Match> &names, const Register &reg,
                std::vector<Problem> &problems)
{
    static const std::regex raids(R"(\braids?\b)", std::regex::icase);
    size_t gangAt = 0;
    const Entry *gang = gangOf(s, names, reg, gangAt);
    if (!gang)
        return;
    for (auto it = std::sregex_iterator(s.text.begin(), s.text.end(), raids); it != std::sregex_iterator(); ++it) {
        const size_t raid = static_cast<size_t>(it->position());
        // A raid word before the gang's position is not this gang's raid; with a section topic the
        // gang stands at 0 and every raid word counts.
        if (gangAt > raid)
            continue;
        for (const Match &m : names)
            if (m.begin > raid && isPlace(m) && holderOf(reg, m.entry->of) == gang->name)
                problems.push_back(at(
                    file, s.line, gang->name + " raid " + m.entry->of + ", which they hold: a gang raids rival turf"));
    }
}

// The weapon a sentence is about: its entry's, or the only weapon it names.
std::string weaponOf(const Sentence &s, const std::vector<Match> &names)
{
    if (!s.weapon.empty())
        return s.weapon;
    std::set<std::string> named;
    for (const Match &m : names)
        if (m.entry->kind == "weapon")
            named.insert(m.entry->of);
    // With no entry weapon the sentence is about a weapon only if it names exactly one; two or
    // none give an empty string.
    return named.size() == 1 ? *named.begin() : std::string();
}

// "one rocket destroys any car or boat, two destroy a truck": the number of hits before each verb
// (after the one before it) and the kinds of vehicle after it, up to the next number or ";".
void checkVehicleDamage(std::string_view file, const Sentence &s, const std::vector<Match> &names, const Facts &facts,
                        std::vector<Problem> &problems)
{
    static const std::regex verb(R"(\b(destroys?|destroyed|brings? down|brought down)\b)", std::regex::icase);
    static const std::regex number(R"(\b(a single|one|two|three|four|five|six|seven|eight|nine|ten|\d+)\b)",
                                   std::regex::icase);
    const std::string weapon = weaponOf(s, names);
    // Only weapons with a damage value from weaponDamage are checked.
    const auto damage = facts.damage.find(weapon);
    if (damage == facts.damage.end())
        return;
    size_t from = 0;
    for (auto it = std::sregex_iterator(s.text.begin(), s.text.end(), verb); it != std::sregex_iterator(); ++it) {
        const size_t verbAt = static_cast<size_t>(it->position()), end = verbAt + it->length();
        const std::string before = s.text.substr(from, verbAt - from);
        from = end;
        int hits = 0;
        // The hit count is the last number between the previous verb and this one; "a single"
        // counts 1, and a plain "a" is no number.
        for (auto n = std::sregex_iterator(before.begin(), before.end(), number); n != std::sregex_iterator(); ++n)
            hits = lower((*n)[1].str()) == "a single" ? 1 : numberWord((*n)[1].str());
        if (hits == 0)
            continue;
        const size_t semicolon = s.text.find(';', end);
        // The text after the verb runs to the next ";" or the end, then is cut at the next number.
        // In "one rocket destroys any car or boat, two destroy a truck" the first verb gets 1 hit
        // and " any car or boat, ", the second 2 hits and " a truck".
        std::string after = s.text.substr(end, semicolon == std::string::npos ? semicolon : semicolon - end);
        if (std::smatch next; std::regex_search(after, next, number))
            after.resize(static_cast<size_t>(next.position()));
        for (const auto &[kind, takes] : facts.takes) {
            if (wordPlaces(lower(after), kind).empty())
                continue;
            // With 60 damage against a truck taking 100, 2 hits deal 120, enough while 1 hit (60)
            // is not, so nothing is reported; if the truck took 50 the second hit would be
            // reported as one too many.
            const int dealt = hits * damage->second;
            const std::string said = std::to_string(hits) + " x " + weapon + " (" + std::to_string(damage->second)
                + " each) = " + std::to_string(dealt) + " against a " + kind + ", which takes " + std::to_string(takes);
            if (dealt < takes)
                problems.push_back(at(file, s.line, said + ": too few"));
            else if (dealt - damage->second >= takes)
                problems.push_back(at(file, s.line, said + ": one fewer would do"));
        }
    }
}

void checkAppeal(std::string_view file, const Sentence &s, const Facts &facts, std::vector<Problem> &problems)
{
    // Each "N/10 ... adds M" must have M equal N times the points per rating point; with 5 per
    // point, "8/10 adds 40" passes and "8/10 adds 30" is reported.
    for (const AppealExample &e : appealExamples(s.text))
        if (e.adds != e.rating * facts.appealPerPoint)
            problems.push_back(at(file, s.line,
                                  "a " + std::to_string(e.rating) + "/10 vehicle adds "
                                      + std::to_string(e.rating * facts.appealPerPoint) + " sex appeal, the page says "
                                      + std::to_string(e.adds)));
}

// Whether a sentence is about `about`, a registered name or a kind of names: whether it names it, stands in
// its Weapons page entry or under a heading that opens with it.
bool isAbout(const Sentence &s, const std::vector<Match> &names, const Register &reg, const std::string &about)
{
    if (about.empty())
        return true;
    // A name fits when its entry's full name or its kind equals `about`, so the About column may
    // hold a full name or a kind such as "weapon".
    const auto fits = [&](const std::string &name) {
        const Entry *e = name.empty() ? nullptr : reg.find(name);
        return e && (e->of == about || e->kind == about);
    };
    return fits(s.weapon) || fits(s.topic)
        || std::any_of(names.begin(), names.end(), [&](const Match &m) { return fits(m.entry->of); });
}

void checkRuledOut(std::string_view file, const Sentence &s, const std::vector<Match> &names, const Register &reg,
                   const Facts &facts, std::vector<Problem> &problems)
{
    // A claim is reported when the sentence is about the row's subject and matches its pattern,
    // unless the row's Unless pattern matches as well.
    for (const RuledOut &r : facts.ruledOut)
        if (isAbout(s, names, reg, r.about) && std::regex_search(s.text, r.pattern)
            && !(r.unless && std::regex_search(s.text, *r.unless)))
            problems.push_back(at(file, s.line, "the notes rule this out: " + r.truth));
}

const std::string kNotes = "WORLD.md";

void readWantedLevels(const Table &t, Facts &facts, std::vector<Problem> &problems)
{
    const int stars = t.column("Stars"), who = t.column("Who comes");
    for (size_t r = 0; r < t.rows.size(); ++r) {
        // A row too short for either column, or a Stars cell without a positive number, is
        // reported and skipped.
        const int n = static_cast<int>(t.rows[r].size()) > std::max(stars, who) ? parseMoney(t.rows[r][stars]) : -1;
        if (n <= 0) {
            problems.push_back(at(kNotes, t.lines[r], "a wanted level needs a number of stars"));
            continue;
        }
        // Pursuers are stored lower-cased to match lowered sentences; a name on a second row keeps
        // its first level and is reported.
        for (const std::string &name : splitList(t.rows[r][who], ','))
            if (!facts.starsFor.emplace(lower(name), n).second)
                problems.push_back(at(kNotes, t.lines[r], "\"" + name + "\" comes at two wanted levels"));
    }
}

void readVehicleStrength(const Table &t, Facts &facts, std::vector<Problem> &problems)
{
    const int vehicle = t.column("Vehicle"), takes = t.column("Takes");
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const auto &row = t.rows[r];
        // Vehicle kinds are lower-cased for wordPlaces on lowered text; a later row of the same
        // kind replaces the earlier value.
        const int points = static_cast<int>(row.size()) > std::max(vehicle, takes) ? parseMoney(row[takes]) : -1;
        if (points <= 0 || row[vehicle].empty())
            problems.push_back(at(kNotes, t.lines[r], "a vehicle's strength needs a kind and a number"));
        else
            facts.takes[lower(row[vehicle])] = points;
    }
}

void readAppeal(const Table &t, Facts &facts, std::vector<Problem> &problems)
{
    const int rating = t.column("Rating out of 10"), adds = t.column("Sex appeal while driving");
    // Exactly one row, a positive rating, and an appeal that divides evenly by it: rating 10 with
    // appeal 50 gives 5 per point. Testing the rating first keeps the modulo from dividing by zero
    // or by -1.
    const bool read = t.rows.size() == 1 && static_cast<int>(t.rows[0].size()) > std::max(rating, adds)
        && parseMoney(t.rows[0][rating]) > 0 && parseMoney(t.rows[0][adds]) % parseMoney(t.rows[0][rating]) == 0;
    if (read)
        facts.appealPerPoint = parseMoney(t.rows[0][adds]) / parseMoney(t.rows[0][rating]);
    else
        problems.push_back(
            at(kNotes, t.lines.empty() ? 0 : t.lines[0], "expected one row: a rating and its sex appeal"));
}

void readRuledOut(const Table &t, Facts &facts, std::vector<Problem> &problems)
{
    const int about = t.column("About"), pattern = t.column("Pattern"), unless = t.column("Unless"),
              truth = t.column("Truth");
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const auto &row = t.rows[r];
        if (static_cast<int>(row.size()) <= std::max({about, pattern, unless, truth}) || row[pattern].empty()
            || row[truth].empty()) {
            problems.push_back(at(kNotes, t.lines[r], "a ruled-out claim needs a pattern and the truth"));
            continue;
        }
        try {
            // Patterns and Unless patterns are compiled ECMAScript, case-insensitive; one that
            // fails to compile is reported with the library's message and its row skipped.
            const auto flags = std::regex::ECMAScript | std::regex::icase;
            RuledOut claim{row[about], std::regex(row[pattern], flags), std::nullopt, row[truth], t.lines[r]};
            if (!row[unless].empty())
                claim.unless = std::regex(row[unless], flags);
            facts.ruledOut.push_back(std::move(claim));
        } catch (const std::regex_error &e) {
            problems.push_back(
                at(kNotes, t.lines[r], std::string("a pattern that is no regular expression: ") + e.what()));
        }
    }
}

void readFromVehicle(std::string_view worldNotes, const std::vector<std::string> &catalogue, Facts &facts,
                     std::vector<Problem> &problems)
{
    static const std::regex item(R"(^(\d+) (.+)$)");
    const auto lines = noteLines(worldNotes);
    for (size_t i = 0; i < lines.size(); ++i) {
        // A list starts at a line beginning with "From a vehicle:", whose 15 bytes are cut off,
        // and runs on over following lines until a blank or table line.
        if (lines[i].rfind("From a vehicle:", 0) != 0)
            continue;
        std::string list = lines[i].substr(15);
        for (size_t k = i + 1; k < lines.size() && !lines[k].empty() && !isTableLine(lines[k]); ++k)
            list += " " + lines[k];
        for (std::string entry : splitList(list, ',')) {
            // Each entry is "N Name" with a 1-based catalogue number; a trailing period is
            // dropped, and the name must equal the catalogue's name at that number exactly.
            if (!entry.empty() && entry.back() == '.')
                entry.pop_back();
            std::smatch m;
            const int number = std::regex_match(entry, m, item) ? std::stoi(m[1].str()) : 0;
            if (number < 1 || number > static_cast<int>(catalogue.size()) || catalogue[number - 1] != m[2].str())
                problems.push_back(at(kNotes, static_cast<int>(i) + 1,
                                      "\"" + entry + "\" is no number and name of the weapons catalogue"));
            else
                facts.fromVehicle.insert(m[2].str());
        }
    }
}

} // namespace

Facts readFacts(std::string_view worldNotes, const std::vector<std::string> &catalogue, std::vector<Problem> &problems)
{
    Facts facts;
    // Each table goes to the first reader whose two columns it has, in this order; tables matching
    // none, such as the register's, are left out.
    for (const Table &t : tables(worldNotes)) {
        if (t.column("Stars") >= 0 && t.column("Who comes") >= 0)
            readWantedLevels(t, facts, problems);
        else if (t.column("Vehicle") >= 0 && t.column("Takes") >= 0)
            readVehicleStrength(t, facts, problems);
        else if (t.column("Rating out of 10") >= 0 && t.column("Sex appeal while driving") >= 0)
            readAppeal(t, facts, problems);
        else if (t.column("Pattern") >= 0 && t.column("Truth") >= 0)
            readRuledOut(t, facts, problems);
    }
    readFromVehicle(worldNotes, catalogue, facts, problems);
    return facts;
}

std::map<std::string, int> weaponDamage(std::string_view weaponsText, const Register &reg)
{
    static const std::regex entry(R"(^\t(.+?) - )");
    static const std::regex damage(R"(^Damage: (\d+)$)");
    std::map<std::string, int> out;
    std::string weapon;
    for (const auto &line : textcheck::splitLines(weaponsText)) {
        std::smatch m;
        // A weapon entry line sets the current weapon, and an unregistered name clears it, so a
        // "Damage: N" line is credited only to a registered weapon above it; a second Damage line
        // replaces the first.
        if (std::regex_search(line, m, entry)) {
            const Entry *e = reg.find(m[1].str());
            weapon = e && e->kind == "weapon" ? e->of : std::string();
        } else if (std::regex_match(line, m, damage) && !weapon.empty()) {
            out[weapon] = std::stoi(m[1].str());
        }
    }
    return out;
}

std::vector<AppealExample> appealExamples(std::string_view text)
{
    // "N/10" and then "adds M" in the same sentence, with no '.' between them; the lazy gap takes
    // the nearest "adds".
    static const std::regex example(R"(\b(\d+)/10\b[^.]*?\badds (\d+)\b)");
    std::vector<AppealExample> out;
    int lineNo = 0;
    for (const auto &line : textcheck::splitLines(text)) {
        ++lineNo;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), example); it != std::sregex_iterator(); ++it)
            out.push_back({lineNo, std::stoi((*it)[1].str()), std::stoi((*it)[2].str())});
    }
    return out;
}

std::vector<Problem> checkClaims(std::string_view file, std::string_view text, const Register &reg, const Facts &facts,
                                 std::string_view crew)
{
    std::vector<Problem> problems;
    // Names and negation are worked out once per sentence; a denial skips hold claims and exempts
    // city-gang naming, while the fire check tests negation itself and the other checks ignore it.
    for (const Sentence &s : sentences(text, reg)) {
        checkStars(file, s, facts, problems);
        checkVehicleFire(file, s, reg, facts, problems);
        const auto names = findNames(s.text, reg);
        const bool denied = std::regex_search(s.text, kNegation);
        if (!denied)
            checkHoldClaims(file, s, names, reg, problems);
        checkWinClaims(file, s, names, reg, crew, problems);
        checkCityGangs(file, s, names, reg, denied, problems);
        checkRaids(file, s, names, reg, problems);
        checkArms(file, s, names, reg, problems);
        checkVehicleDamage(file, s, names, facts, problems);
        checkAppeal(file, s, facts, problems);
        checkRuledOut(file, s, names, reg, facts, problems);
    }
    return problems;
}

std::vector<GridCell> pictogramGrid(std::string_view worldNotes)
{
    static const std::regex cell(R"(^r(\d+) c(\d+)$)");
    static const std::regex item(R"(^(\d+) (.+)$)");
    std::vector<GridCell> grid;
    for (const Table &t : tables(worldNotes)) {
        const int c = t.column("Cell"), ctl = t.column("Control"), it = t.column("Item");
        if (c < 0 || ctl < 0 || it < 0)
            continue;
        // Each row becomes a cell even when it is too short or its Cell or Item text does not
        // match, keeping GridCell's defaults there, so checkGrid still counts and reports it.
        for (size_t r = 0; r < t.rows.size(); ++r) {
            const auto &row = t.rows[r];
            GridCell g;
            g.line = t.lines[r];
            std::smatch m;
            if (static_cast<int>(row.size()) > std::max({c, ctl, it})) {
                if (std::regex_match(row[c], m, cell)) {
                    g.row = std::stoi(m[1].str());
                    g.column = std::stoi(m[2].str());
                }
                g.control = row[ctl];
                if (std::regex_match(row[it], m, item)) {
                    g.item = std::stoi(m[1].str());
                    g.name = m[2].str();
                }
            }
            grid.push_back(g);
        }
    }
    return grid;
}

std::vector<int> itemsWithoutPictogram(std::string_view worldNotes)
{
    // Every number followed by a space and a capital letter is an item number; the label text
    // itself holds no digits.
    static const std::regex number(R"((\d+) [A-Z])");
    std::vector<int> out;
    const auto lines = noteLines(worldNotes);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("No pictogram:", 0) != 0)
            continue;
        std::string list = lines[i];
        for (size_t k = i + 1; k < lines.size() && !lines[k].empty() && !isTableLine(lines[k]); ++k)
            list += " " + lines[k];
        for (auto it = std::sregex_iterator(list.begin(), list.end(), number); it != std::sregex_iterator(); ++it)
            out.push_back(std::stoi((*it)[1].str()));
    }
    return out;
}

std::vector<Problem> checkGrid(const std::vector<GridCell> &grid, const std::vector<int> &without,
                               const std::vector<std::string> &catalogue)
{
    std::vector<Problem> problems;
    const std::string file = "WORLD.md";
    // The grid holds 40 cells, 4 rows numbered 0 to 3 by 10 columns numbered 0 to 9.
    if (grid.size() != 40)
        problems.push_back(
            at(file, 0, "the pictogram table has " + std::to_string(grid.size()) + " cells, the grid 40"));
    std::set<std::pair<int, int>> cells;
    std::set<std::string> controls;
    std::map<int, int> placed; // item -> times
    for (const GridCell &g : grid) {
        if (g.row < 0 || g.row > 3 || g.column < 0 || g.column > 9)
            problems.push_back(at(file, g.line, "the cell lies outside the 10 x 4 grid"));
        else if (!cells.insert({g.row, g.column}).second)
            problems.push_back(at(file, g.line, "the cell is taken twice"));
        // Each control may stand in one cell only.
        if (!controls.insert(g.control).second)
            problems.push_back(at(file, g.line, g.control + " stands in two cells"));
        if (g.item < 1 || g.item > static_cast<int>(catalogue.size()))
            problems.push_back(at(file, g.line, "item " + std::to_string(g.item) + " is not in the catalogue"));
        else if (catalogue[g.item - 1] != g.name)
            problems.push_back(at(file, g.line,
                                  "item " + std::to_string(g.item) + " is \"" + catalogue[g.item - 1]
                                      + "\" in the catalogue, \"" + g.name + "\" in the grid"));
        ++placed[g.item];
    }
    // Items listed without a pictogram count as placed, so each catalogue item must be in the grid
    // or that list exactly once; one in both counts 2 and is reported as placed twice.
    for (int w : without)
        ++placed[w];
    for (int i = 1; i <= static_cast<int>(catalogue.size()); ++i)
        if (placed[i] != 1)
            problems.push_back(at(file, 0,
                                  catalogue[i - 1] + " is "
                                      + (placed[i] ? "placed twice" : "neither in the grid nor without a pictogram")));
    return problems;
}

std::string squeezed(std::string_view name)
{
    std::string out;
    // Keeps only letters and digits, lower-cased, so "CD-ROM" and "cd rom" both give "cdrom".
    for (char c : name)
        if (isAlnum(c))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace worldnotes
