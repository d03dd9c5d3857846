/*
 * Checks the guide's page texts as raw bytes: which bytes and line endings they use, whether their
 * size is near a target, and whether their lines follow the layout of their page's kind.
 * checkLayout splits the text on CR LF, runs the rules shared by every kind, then one checker per
 * Kind. Each checker classifies lines with small predicates and whole-line regular expressions and
 * collects 1-based problems in a Reporter. Tables are measured in pixels from the Arial width
 * table at 12 px per em, with tab stops of 40 and 45 px and with glyph widths both fractional and
 * rounded; columns must line up under all four measurements. weaponCatalogue reads the numbered
 * weapon names that the weapon pages must list in the same order.
 */
#include "textcheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace textcheck {

namespace {

// Advance widths of Arial in thousandths of an em, for the bytes 0x20..0x7E.
constexpr std::array<int, 95> kAsciiWidths = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, // ' '../
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, // 0..?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, // @..O
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556, // P.._
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, // `..o
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,      // p..~
};

constexpr double kEmPixels = 12.0; // 9 pt at 96 dpi

// The table covers printable ASCII, six higher bytes get fixed widths, and any other byte counts
// as 556.
int advanceUnits(unsigned char b)
{
    if (b >= 0x20 && b <= 0x7E)
        return kAsciiWidths[b - 0x20];
    switch (b) {
    case 0x85:
        return 1000; // ellipsis
    case 0x91:
    case 0x92:
        return 222; // curly single quotes
    case 0x97:
        return 1000; // em dash
    case 0xAE:
        return 737; // registered sign
    case 0xB0:
        return 400; // degree sign
    default:
        return 556;
    }
}

double advance(unsigned char b, bool hinted)
{
    // Hinted rounds each glyph to whole pixels before they are summed, so over a long line the two
    // measurements can differ by several pixels.
    const double px = advanceUnits(b) * kEmPixels / 1000.0;
    return hinted ? std::round(px) : px;
}

// Always moves strictly right: with 40 px stops x = 23 goes to 40 and x = 40 goes to 80. The 1e-9
// lets an x that rounding left a hair below a stop count as on it.
double nextTabStop(double x, double tabWidth)
{
    return (std::floor(x / tabWidth + 1e-9) + 1.0) * tabWidth;
}

std::string hex(unsigned char b)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", b);
    return buf;
}

// splitLines leaves no CR inside a line, so only an empty line is blank; a line of tabs is not.
bool isBlank(const std::string &l)
{
    return l.empty();
}

bool endsSentence(const std::string &l)
{
    if (l.empty())
        return false;
    const unsigned char c = static_cast<unsigned char>(l.back());
    // Besides ASCII punctuation, 0x85 and 0x92, the ellipsis and closing single quote of
    // advanceUnits, end a sentence.
    return c == '.' || c == '!' || c == '?' || c == ')' || c == '"' || c == '\'' || c == 0x85 || c == 0x92;
}

// A heading is a short line of its own that does not end like a sentence.
bool isHeading(const std::string &l)
{
    // Broad on purpose: "Damage: 20" or a cheat line also passes. Checkers test their narrower
    // patterns first or exclude those lines.
    if (l.empty() || l.size() > 60 || l.find('\t') != std::string::npos)
        return false;
    const char c = l.back();
    return c != '.' && c != ',' && c != ';' && c != '!' && c != '?';
}

// A paragraph is one long line the panel wraps, ending like a sentence.
bool isParagraph(const std::string &l)
{
    // Shorter lines, and lines indented with a tab or a space, are never paragraphs. l is
    // non-empty whenever front() is read, since size is at least 100.
    return l.size() >= 100 && l.front() != '\t' && l.front() != ' ' && endsSentence(l);
}

struct Reporter {
    std::string file;
    std::vector<Problem> problems;
    void operator()(int lineIndex, std::string message)
    {
        problems.push_back({file, lineIndex + 1, std::move(message)});
    }
    void whole(std::string message) { problems.push_back({file, 0, std::move(message)}); }
};

void checkCommon(Kind kind, const std::vector<std::string> &lines, Reporter &report)
{
    // An empty text is reported once and ends the checks; checkLayout also returns before any kind
    // checker runs.
    if (lines.empty()) {
        report.whole("the text is empty");
        return;
    }
    if (isBlank(lines.front()))
        report(0, "the text starts with a blank line");
    if (isBlank(lines.back()))
        report(static_cast<int>(lines.size()) - 1, "the text ends with a blank line");
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string &l = lines[i];
        const int n = static_cast<int>(i);
        // A blank line is also reported when it follows another blank one.
        if (i > 0 && isBlank(l) && isBlank(lines[i - 1]))
            report(n, "two blank lines in a row");
        if (l.empty())
            continue;
        const bool onlyTabs = l.find_first_not_of('\t') == std::string::npos;
        if (onlyTabs) {
            // Only the exact three-tab walkthrough separator is allowed; two or four tabs are
            // faults on that page too.
            if (!(kind == Kind::Walkthrough && l == "\t\t\t"))
                report(n, "a line of nothing but tabs");
            continue;
        }
        if (l.front() == ' ')
            report(n, "the line starts with a space");
        if (l.back() == ' ' || l.back() == '\t')
            report(n, "the line ends with white space");
        if (l.find("  ") != std::string::npos)
            report(n, "two spaces in a row");
    }
}

// Lines that hold a tab between two pieces of text (weapon entries start
// with a tab and are not table rows; nor are lines of tabs alone).
bool isTableRow(const std::string &l)
{
    // The first tab must be followed by more text: "Item\tPrice" is a row, but "Item\t" and a line
    // that starts with a tab are not.
    if (l.empty() || l.front() == '\t')
        return false;
    const size_t tab = l.find('\t');
    return tab != std::string::npos && l.find_first_not_of('\t', tab) != std::string::npos;
}

// A 497 px panel leaves 472 px for text.
int usableWidth(int panelWidth)
{
    // borders, inner margins and the vertical scroll bar
    return panelWidth - 25;
}

// Every pattern must match a whole line through regex_match. kFact is a capitalised label ending
// in a lower-case letter, " ~ " and a value; kCheat is four or more capitals or digits, " = " and
// an effect.
const std::regex kFact(R"(^[A-Z][A-Za-z ]*[a-z] ~ \S.*$)");
const std::regex kCheat(R"(^[A-Z0-9]{4,} = \S.*$)");
const std::regex kCityHeading(R"(^[A-Z][A-Za-z' -]+ \([A-Z][A-Za-z .'-]+\)$)");
const std::regex kOneWord(R"(^[A-Z][a-z]+$)");
// A number cell starts with a digit, may hold commas and may end in '+', as in "1,500+".
const std::regex kNumberCell(R"(^\d[\d,]*\+?$)");
// A vehicle name has no ':' and a group heading ends with one, so no line matches both patterns.
const std::regex kVehicleName(R"(^[A-Z0-9][A-Z0-9 .&'/-]*$)");
const std::regex kVehicleHeading(R"(^[A-Z0-9][A-Z0-9 ,&'/-]*:$)");
const std::regex kStoreLine("^\"\t[^\t]+ - \\S.*$");
// Group 1 is the name, from after the tab up to the first " - ", taken lazily. It cannot start
// with a space, a hyphen or a tab.
const std::regex kWeaponEntry("^\t([^\t -][^\t]*?) - \\S.*$");
const std::regex kRounds(R"(^Rounds per reload: \d+.*$)");
const std::regex kDamage(R"(^Damage: \d+$)");

// Splits on runs of tabs and drops the empty pieces: "300\t\t5" gives {"300", "5"}, and leading or
// trailing tabs give no empty cell.
std::vector<std::string> cells(const std::string &row)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < row.size()) {
        const size_t start = row.find_first_not_of('\t', i);
        if (start == std::string::npos)
            break;
        size_t end = row.find('\t', start);
        if (end == std::string::npos)
            end = row.size();
        out.push_back(row.substr(start, end - start));
        i = end;
    }
    return out;
}

void checkOverview(const std::vector<std::string> &lines, Reporter &report)
{
    for (int i = 0; i < 4 && i < static_cast<int>(lines.size()); ++i)
        if (!std::regex_match(lines[i], kFact))
            report(i, "expected a fact line \"label ~ value\"");
    if (lines.size() > 4 && !isBlank(lines[4]))
        report(4, "expected a blank line after the four facts");
    std::vector<int> headings;
    int before = 0, after = 0;
    // The body starts after the blank line. Paragraphs count toward before until the first heading
    // and toward after from then on; any further heading only raises the count of headings.
    for (int i = 5; i < static_cast<int>(lines.size()); ++i) {
        const std::string &l = lines[i];
        if (isBlank(l))
            continue;
        if (isHeading(l))
            headings.push_back(i);
        else if (isParagraph(l))
            (headings.empty() ? before : after)++;
        else
            report(i, "neither a heading nor a paragraph");
    }
    if (headings.size() != 1)
        report.whole("expected one heading before the story, found " + std::to_string(headings.size()));
    if (before < 3)
        report.whole("expected at least three paragraphs on release, reception and marketing");
    if (after != 5)
        report.whole("expected five paragraphs (story and design) after the heading, found " + std::to_string(after));
}

void checkFeatures(const std::vector<std::string> &lines, Reporter &report)
{
    int headings = 0;
    if (!isHeading(lines.front()))
        report(0, "the article should open with a heading");
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const std::string &l = lines[i];
        if (isBlank(l) || isParagraph(l))
            continue;
        if (!isHeading(l)) {
            report(i, "neither a heading nor a paragraph");
            continue;
        }
        ++headings;
        // The paragraph must follow directly. A blank line between heading and paragraph is
        // reported, which is the fault the page test puts in after "Map".
        if (i + 1 >= static_cast<int>(lines.size()) || !isParagraph(lines[i + 1]))
            report(i, "a heading must be followed by a paragraph");
    }
    if (headings < 4)
        report.whole("expected at least four headings, found " + std::to_string(headings));
    const int last = static_cast<int>(lines.size()) - 1;
    // last < 2 keeps lines[last - 1] in range. The closing paragraph must stand after a blank
    // line.
    if (last < 2 || !isParagraph(lines[last]) || !isBlank(lines[last - 1]))
        report(last, "the article should end with a closing paragraph of its own");
}

void checkCheats(const std::vector<std::string> &lines, Reporter &report)
{
    const std::string separator(52, '-');
    std::set<std::string> codes;
    int groups = 0;
    size_t i = 0;
    const size_t n = lines.size();
    // Each turn reads one group: heading, blank, cheats up to a separator, then the separator and
    // one blank after it. groups therefore counts separators plus one.
    while (i < n) {
        const int groupStart = static_cast<int>(i);
        ++groups;
        // A separator or a cheat line would pass isHeading, so both are excluded.
        if (!isHeading(lines[i]) || lines[i] == separator || std::regex_match(lines[i], kCheat)) {
            report(groupStart, "a group of cheats must open with a heading");
        }
        ++i;
        if (i >= n || !isBlank(lines[i])) {
            // min keeps the reported index in range when the heading is the last line.
            report(static_cast<int>(std::min(i, n - 1)), "expected a blank line under the group heading");
        } else {
            ++i;
        }
        int count = 0;
        while (i < n && lines[i] != separator) {
            const std::string &l = lines[i];
            // A blank line just before a separator or the end closes the group. Any other blank
            // inside a group fails the cheat pattern.
            const bool beforeSeparator = isBlank(l) && (i + 1 == n || lines[i + 1] == separator);
            if (beforeSeparator) {
                ++i;
                continue;
            }
            if (!std::regex_match(l, kCheat)) {
                report(static_cast<int>(i), "expected \"CODE = effect\"");
            } else {
                ++count;
                // The code is the text up to the first space. The set spans the whole text, so a
                // code repeated in another group is reported too.
                const std::string code = l.substr(0, l.find(' '));
                if (!codes.insert(code).second)
                    report(static_cast<int>(i), "code " + code + " appears twice");
            }
            ++i;
        }
        if (count < 5)
            report(groupStart, "a group needs at least five cheats, found " + std::to_string(count));
        // Here i stands on a separator. A separator on the last line is reported, and one blank
        // after it is skipped.
        if (i < n) { // at a separator
            ++i;
            if (i == n)
                report(static_cast<int>(n) - 1, "the text ends with a separator");
            else if (isBlank(lines[i]))
                ++i;
        }
    }
    // A separate pass finds lines of hyphens of the wrong length. The group walk saw them only as
    // lines that are not cheats.
    for (size_t k = 0; k < n; ++k)
        if (lines[k].find_first_not_of('-') == std::string::npos && !lines[k].empty() && lines[k] != separator)
            report(static_cast<int>(k), "a separator must be 52 hyphens");
    if (groups != 6)
        report.whole("expected six groups of cheats, found " + std::to_string(groups));
}

void checkGangs(const std::vector<std::string> &lines, int panelWidth, Reporter &report)
{
    std::vector<int> rows;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        if (isTableRow(lines[i]))
            rows.push_back(i);
    if (rows.size() < 5) {
        report.whole("expected a respect table with a header and at least four rows");
        return;
    }
    for (size_t k = 1; k < rows.size(); ++k)
        if (rows[k] != rows[k - 1] + 1)
            report(rows[k], "the table's rows must follow one another");
    // checkTable has its own Reporter with the same file, and its problems are already 1-based, so
    // they are appended as they are.
    for (auto &p : checkTable(report.file, lines, rows, usableWidth(panelWidth)))
        report.problems.push_back(p);
    // Starting at -1 lets the first data row hold any numbers. Row 0 is the header and is not
    // compared.
    long previousRespect = -1, previousMembers = -1;
    for (size_t k = 1; k < rows.size(); ++k) {
        const auto c = cells(lines[rows[k]]);
        if (c.size() != 2 || !std::regex_match(c[0], kNumberCell) || !std::regex_match(c[1], kNumberCell)) {
            report(rows[k], "a table row pairs a respect number with a number of members");
            continue;
        }
        // kNumberCell guarantees a leading digit, so stol finds a number after the commas are
        // removed. It stops at a trailing '+': "1,500+" reads as 1500.
        auto number = [](std::string s) {
            s.erase(std::remove(s.begin(), s.end(), ','), s.end());
            return std::stol(s);
        };
        const long respect = number(c[0]), members = number(c[1]);
        // Both must rise strictly, so equal values are reported too.
        if (respect <= previousRespect || members <= previousMembers)
            report(rows[k], "respect and members must both rise down the table");
        previousRespect = respect;
        previousMembers = members;
    }
    // After the table: one heading and one paragraph per gang.
    int gangs = 0;
    // After the table each gang is a heading directly followed by one paragraph; a second
    // paragraph right after is reported.
    for (int i = rows.back() + 1; i < static_cast<int>(lines.size()); ++i) {
        const std::string &l = lines[i];
        if (isBlank(l) || isParagraph(l))
            continue;
        if (isHeading(l) && i + 1 < static_cast<int>(lines.size()) && isParagraph(lines[i + 1])) {
            ++gangs;
            if (i + 2 < static_cast<int>(lines.size()) && isParagraph(lines[i + 2]))
                report(i + 2, "one paragraph per gang");
        } else {
            report(i, "expected a gang's name followed by its paragraph");
        }
    }
    if (gangs < 6 || gangs > 8)
        report.whole("expected six to eight gangs, found " + std::to_string(gangs));
}

void checkLocations(const std::vector<std::string> &lines, Reporter &report)
{
    if (!isParagraph(lines.front()))
        report(0, "the text should open with an introduction");
    int cities = 0, regions = 0;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const std::string &l = lines[i];
        if (isBlank(l) || isParagraph(l))
            continue;
        if (!isHeading(l)) {
            report(i, "neither a heading nor a paragraph");
            continue;
        }
        // A heading of the form "Name (Model)" counts as a city; any other heading counts as the
        // countryside region.
        const bool city = std::regex_match(l, kCityHeading);
        (city ? cities : regions)++;
        int districts = 0;
        // District paragraphs count only while they follow one another; a blank line or a heading
        // ends the section.
        for (int k = i + 1; k < static_cast<int>(lines.size()) && isParagraph(lines[k]); ++k)
            ++districts;
        if (districts < 4 || districts > 7)
            report(i, "a section needs four to seven district paragraphs, found " + std::to_string(districts));
    }
    if (cities != 3)
        report.whole("expected three city headings \"City (Model)\", found " + std::to_string(cities));
    if (regions != 1)
        report.whole("expected one countryside heading, found " + std::to_string(regions));
    const int last = static_cast<int>(lines.size()) - 1;
    if (last < 2 || !isParagraph(lines[last]) || !isBlank(lines[last - 1]))
        report(last, "the text should end with a closing paragraph of its own");
}

void checkEating(const std::vector<std::string> &lines, int panelWidth, Reporter &report)
{
    const double usable = usableWidth(panelWidth);
    std::vector<int> headings, rows;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const std::string &l = lines[i];
        if (isBlank(l))
            continue;
        if (isTableRow(l)) {
            rows.push_back(i);
            continue;
        }
        // One-word capitalised lines count as headings only before the first table row. After it
        // they fall through as prose.
        if (std::regex_match(l, kOneWord) && rows.empty()) {
            headings.push_back(i);
            continue;
        }
        // The 95-byte limit applies to every prose line, before the table and among its rows
        // alike.
        if (l.size() > 95)
            report(i, "prose lines are broken near 90 characters, this one has " + std::to_string(l.size()));
        if (!rows.empty())
            continue; // chain names between the table's rows
        // The wider of the two font measurements is used, so a line that fits only when glyphs are
        // rounded is still reported.
        const double widest = std::max(lineWidth(l, 45, false), lineWidth(l, 45, true));
        if (widest > usable)
            report(i, "the line is wider than the panel and would wrap again");
    }
    if (headings.size() != 3)
        report.whole("expected three one-word headings, found " + std::to_string(headings.size()));
    // A heading's next line must be prose, neither blank nor a table row.
    for (int h : headings)
        if (h + 1 >= static_cast<int>(lines.size()) || isBlank(lines[h + 1]) || isTableRow(lines[h + 1]))
            report(h, "a heading must be followed by its prose");
    if (rows.size() < 10) {
        report.whole("expected a table of the chains' meals");
        return;
    }
    // The column count is checked on the first row only; checkTable then requires every row to
    // have as many.
    if (cells(lines[rows.front()]).size() < 3)
        report(rows.front(), "the table needs meal, price and fat columns");
    for (auto &p : checkTable(report.file, lines, rows, usable))
        report.problems.push_back(p);
}

void checkWalkthrough(const std::vector<std::string> &lines, Reporter &report)
{
    // Starts with one chunk. Each "\t\t\t" line opens a new chunk and belongs to none, so n
    // separators give n + 1 chunks, counted as missions.
    std::vector<std::vector<int>> chunks(1);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (lines[i] == "\t\t\t")
            chunks.emplace_back();
        else
            chunks.back().push_back(i);
    }
    if (chunks.size() < 4)
        report.whole("expected at least four missions, found " + std::to_string(chunks.size()));
    for (size_t c = 0; c < chunks.size(); ++c) {
        const auto &ch = chunks[c];
        // A chunk shorter than three lines is reported and skipped before ch[m + 2] could be read
        // out of range.
        if (ch.size() < 3) {
            report.whole("a mission needs a heading, a blank line and a paragraph");
            continue;
        }
        // The last three lines of a chunk are name, blank and paragraph. A first chunk of intro,
        // blank, name, blank, paragraph gives m = 2; every later chunk must be just those three
        // lines, so m = 0.
        const size_t m = ch.size() - 3; // the mission starts here
        if (c > 0 && m != 0)
            report(ch.front(), "only one mission between two separators");
        if (c == 0 && (m < 2 || !isParagraph(lines[ch[0]]) || !isBlank(lines[ch[m - 1]])))
            report(ch.front(), "an introduction and a blank line come before the first mission");
        if (!isHeading(lines[ch[m]]))
            report(ch[m], "expected the mission's name");
        if (!isBlank(lines[ch[m + 1]]))
            report(ch[m + 1], "expected a blank line under the mission's name");
        if (!isParagraph(lines[ch[m + 2]]))
            report(ch[m + 2], "expected the mission's paragraph");
        // Lines between the introduction and the first mission may be blanks, paragraphs or
        // headings.
        for (size_t k = 1; k < m; ++k)
            if (!isBlank(lines[ch[k]]) && !isParagraph(lines[ch[k]]) && !isHeading(lines[ch[k]]))
                report(ch[k], "neither a heading nor a paragraph");
    }
}

void checkVehicles(const std::vector<std::string> &lines, Reporter &report)
{
    int entries = 0, headings = 0;
    bool groupStart = true;
    int entryStart = -1, sexAppeal = 0, patron = 0;
    // Runs at every blank line, at each new name and after the last line. It checks the open
    // entry's counts, then resets them.
    auto closeEntry = [&] {
        if (entryStart >= 0 && sexAppeal != 1)
            report(entryStart, "a vehicle needs one \"Sex Appeal: \" line");
        if (entryStart >= 0 && patron > 1)
            report(entryStart, "a vehicle has one \"Typical Patron: \" line at most");
        entryStart = -1;
        sexAppeal = patron = 0;
    };
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const std::string &l = lines[i];
        if (isBlank(l)) {
            closeEntry();
            groupStart = true;
            continue;
        }
        // groupStart is true at the start and after each blank line, and the next line consumes
        // it.
        const bool opensGroup = groupStart;
        groupStart = false;
        if (std::regex_match(l, kVehicleHeading)) {
            if (!opensGroup)
                report(i, "a group heading must open its group");
            ++headings;
        } else if (std::regex_match(l, kVehicleName)) {
            closeEntry();
            entryStart = i;
            ++entries;
            // Groups before the first heading may open with a vehicle's name; after it, every
            // group must open with a heading.
            if (opensGroup && headings > 0)
                report(i, "after the first heading every group opens with a heading");
        } else if (entryStart < 0) {
            report(i, "expected a vehicle's name in capitals");
        } else if (l.rfind("Typical Patron: ", 0) == 0 && l.size() > 16) {
            if (sexAppeal)
                report(i, "\"Typical Patron: \" comes before \"Sex Appeal: \"");
            ++patron;
        } else if (l.rfind("Sex Appeal: ", 0) == 0 && l.size() > 12) {
            ++sexAppeal;
        } else if (!(l.size() > 2 && l.front() == '*' && l.back() == '*')) {
            report(i, "not part of a vehicle entry");
        }
    }
    closeEntry();
    if (headings != 9)
        report.whole("expected nine group headings, found " + std::to_string(headings));
    if (entries < 170 || entries > 190)
        report.whole("expected about 180 vehicles, found " + std::to_string(entries));
}

void checkClothing(const std::vector<std::string> &lines, int panelWidth, Reporter &report)
{
    std::vector<int> stores, rows;
    int groupLines = 0;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const std::string &l = lines[i];
        // Any line that starts with '"' and a tab counts as a store line even if it is malformed,
        // so the count and order checks see it.
        if (l.rfind("\"\t", 0) == 0) {
            if (!std::regex_match(l, kStoreLine))
                report(i, "a store line reads '\"', tab, name, hyphen, description");
            if (!rows.empty())
                report(i, "the store lines come before the table");
            stores.push_back(i);
        } else if (isTableRow(l)) {
            rows.push_back(i);
        } else if (!rows.empty() && !isBlank(l)) {
            ++groupLines;
        }
    }
    if (stores.size() != 6)
        report.whole("expected six store lines, found " + std::to_string(stores.size()));
    for (size_t k = 1; k < stores.size(); ++k)
        if (stores[k] != stores[k - 1] + 1)
            report(stores[k], "the store lines follow one another");
    // A first store line at index 0 means there is no introduction.
    if (!stores.empty() && (stores.front() == 0 || isBlank(lines[0])))
        report(0, "an introduction comes first");
    if (rows.size() < 100) {
        report.whole("expected a long table of items, found " + std::to_string(rows.size()) + " rows");
        return;
    }
    if (cells(lines[rows.front()]).size() != 4)
        report(rows.front(), "the table has item, respect, sex appeal and price");
    if (groupLines < 4)
        report.whole("expected group lines by body part, found " + std::to_string(groupLines));
    for (auto &p : checkTable(report.file, lines, rows, usableWidth(panelWidth)))
        report.problems.push_back(p);
}

void checkWeapons(bool left, const std::vector<std::string> &lines, const std::vector<std::string> &catalogue,
                  Reporter &report)
{
    struct Entry {
        int line;
        int section; // headings seen before it
        std::string name;
        bool rounds = false;
        bool damage = false;
    };
    std::vector<Entry> entries;
    int headings = 0;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const std::string &l = lines[i];
        const std::string previous = i > 0 ? lines[i - 1] : std::string();
        std::smatch m;
        if (isBlank(l))
            continue;
        if (std::regex_match(l, m, kWeaponEntry)) {
            // isHeading would accept "Rounds per reload: 12" and "Damage: 20", so they are
            // excluded. An entry right under a firearm's last line lacks its blank line, while one
            // right under a section heading needs none.
            const bool afterHeading
                = isHeading(previous) && !std::regex_match(previous, kRounds) && !std::regex_match(previous, kDamage);
            if (i > 0 && !isBlank(previous) && !afterHeading)
                report(i, "a blank line separates one entry from the next");
            entries.push_back({i, headings, m[1].str()});
        } else if (std::regex_match(l, kRounds)) {
            // Rounds must sit on the line right under the entry, and Damage two lines under it
            // with Rounds already recorded.
            if (entries.empty() || entries.back().line != i - 1)
                report(i, "\"Rounds per reload: \" belongs right under an entry");
            else
                entries.back().rounds = true;
        } else if (std::regex_match(l, kDamage)) {
            if (entries.empty() || entries.back().line != i - 2 || !entries.back().rounds)
                report(i, "\"Damage: \" follows the \"Rounds per reload: \" line");
            else
                entries.back().damage = true;
        } else if (l.rfind("Rounds", 0) == 0 || l.rfind("Damage", 0) == 0) {
            report(i, "expected \"Rounds per reload: N\" or \"Damage: N\"");
        } else if (isHeading(l)) {
            if (i > 0 && !isBlank(previous))
                report(i, "a blank line comes before a section heading");
            // The left half must start with entries; a heading before any entry is reported.
            if (headings == 0 && left && entries.empty())
                report(i, "close-combat weapons come first, without a heading");
            ++headings;
        } else {
            report(i, "expected an entry (tab, name, spaced hyphen, description)");
        }
    }
    for (const Entry &e : entries) {
        // Having only one of the two lines is always reported. On the left half, every entry after
        // the first heading (section > 0) must also have both.
        if (e.rounds != e.damage)
            report(e.line, "a firearm has both \"Rounds per reload: \" and \"Damage: \"");
        else if (left && e.section > 0 && !e.rounds)
            report(e.line, "a firearm needs \"Rounds per reload: \" and \"Damage: \" lines");
    }
    if (!left && !isHeading(lines.front()))
        report(0, "the second half opens with a section heading");
    const int wantHeadings = left ? 5 : 4;
    if (headings != wantHeadings)
        report.whole("expected " + std::to_string(wantHeadings) + " section headings, found "
                     + std::to_string(headings));
    const size_t wantEntries = left ? 22 : 24;
    if (entries.size() != wantEntries)
        report.whole("expected " + std::to_string(wantEntries) + " entries, found " + std::to_string(entries.size()));
    // The right half continues the numbering at 23. Comparisons stop where the catalogue ends, so
    // an empty catalogue compares nothing.
    const size_t offset = left ? 0 : 22;
    for (size_t k = 0; k < entries.size() && offset + k < catalogue.size(); ++k)
        if (entries[k].name != catalogue[offset + k])
            report(entries[k].line,
                   "entry " + std::to_string(offset + k + 1) + " is \"" + entries[k].name + "\", the catalogue has \""
                       + catalogue[offset + k] + "\"");
}

} // namespace

std::string describe(const Problem &p)
{
    return p.file + ":" + std::to_string(p.line) + ": " + p.message;
}

std::string describe(const std::vector<Problem> &problems)
{
    std::string out;
    for (const auto &p : problems)
        out += describe(p) + "\n";
    return out;
}

bool isAllowedByte(unsigned char b)
{
    if (b == '\t' || b == '\r' || b == '\n')
        return true;
    if (b >= 0x20 && b <= 0x7E)
        return true;
    // These are the same six bytes above ASCII that advanceUnits gives widths for.
    return b == 0x85 || b == 0x91 || b == 0x92 || b == 0x97 || b == 0xAE || b == 0xB0;
}

std::vector<Problem> checkBytes(std::string_view file, std::string_view text)
{
    Reporter report{std::string(file), {}};
    if (text.empty()) {
        report.whole("the text is empty");
        return report.problems;
    }
    // Counts LFs seen so far, so each fault is reported on the line it lies in.
    int line = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (!isAllowedByte(b))
            report(line, "byte " + hex(b) + " is not allowed");
        // A CR as the last byte of the text is reported too.
        if (b == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            report(line, "CR without LF");
        if (b == '\n') {
            if (i == 0 || text[i - 1] != '\r')
                report(line, "LF without CR");
            ++line;
        }
    }
    // The text is not empty here, so back() is valid.
    if (text.back() != '\n')
        report(line, "the last line does not end with CR LF");
    return report.problems;
}

// "a\r\n\r\nb\r\n" gives {"a", "", "b"}. A final CR LF adds no empty line, an unterminated tail is
// kept as the last line, a bare LF stays inside a line, and an empty text gives no lines.
std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::vector<Problem> checkSize(std::string_view file, std::string_view text, int targetChars, int targetLines)
{
    Reporter report{std::string(file), {}};
    const long chars = static_cast<long>(text.size());
    const long lines = static_cast<long>(splitLines(text).size());
    // Characters may differ by 5 % of the target and lines by 5 % but never less than 2: for 10
    // lines, 8 to 12 pass.
    const double charSlack = targetChars * 0.05;
    const double lineSlack = std::max(2.0, targetLines * 0.05);
    if (std::abs(chars - targetChars) > charSlack)
        report.whole(std::to_string(chars) + " characters, expected " + std::to_string(targetChars) + " within 5 %");
    if (std::abs(lines - targetLines) > lineSlack)
        report.whole(std::to_string(lines) + " lines, expected " + std::to_string(targetLines) + " within 5 %");
    return report.problems;
}

double lineWidth(std::string_view line, double tabWidth, bool hinted)
{
    double x = 0;
    // A tab jumps to the next stop; every other byte adds its advance.
    for (char c : line)
        x = c == '\t' ? nextTabStop(x, tabWidth) : x + advance(static_cast<unsigned char>(c), hinted);
    return x;
}

// Returns the x at which each run of non-tab bytes begins: at 40 px stops "Item\t\t\tPrice" gives
// {0, 120}, and a leading tab makes the first cell start at 40.
std::vector<double> cellStarts(std::string_view line, double tabWidth, bool hinted)
{
    std::vector<double> starts;
    double x = 0;
    bool inCell = false;
    for (char c : line) {
        if (c == '\t') {
            x = nextTabStop(x, tabWidth);
            inCell = false;
            continue;
        }
        if (!inCell)
            starts.push_back(x);
        inCell = true;
        x += advance(static_cast<unsigned char>(c), hinted);
    }
    return starts;
}

std::vector<Problem> checkTable(std::string_view file, const std::vector<std::string> &lines,
                                const std::vector<int> &rowIndexes, double usable)
{
    Reporter report{std::string(file), {}};
    if (rowIndexes.empty())
        return report.problems;
    const std::string &first = lines[rowIndexes.front()];
    // The number of cells depends on neither tab width nor rounding, so 42 is only an argument
    // here.
    const size_t columns = cellStarts(first, 42, false).size();
    for (int r : rowIndexes) {
        const size_t n = cellStarts(lines[r], 42, false).size();
        if (n != columns)
            report(r, std::to_string(n) + " columns, the table's first row has " + std::to_string(columns));
    }
    // The alignment loop reads starts[c] for every column of the first row, which holds only when
    // all rows have that many cells.
    if (!report.problems.empty())
        return report.problems;
    // Every row is measured four times, at 40 and 45 px stops with fractional and rounded glyphs;
    // a row must line up and fit under each.
    for (double tab : {40.0, 45.0}) {
        for (bool hinted : {false, true}) {
            const auto reference = cellStarts(first, tab, hinted);
            for (int r : rowIndexes) {
                const auto starts = cellStarts(lines[r], tab, hinted);
                for (size_t c = 0; c < columns; ++c) {
                    if (std::abs(starts[c] - reference[c]) > 0.01) {
                        char buf[160];
                        std::snprintf(buf, sizeof buf,
                                      "column %zu starts at x %.0f, not %.0f as on the first row (tab stops %.0f px%s)",
                                      c + 1, starts[c], reference[c], tab, hinted ? ", whole-pixel font" : "");
                        report(r, buf);
                        // After the first misplaced column of a row, the rest of that row is not
                        // compared under this measurement.
                        break;
                    }
                }
                if (lineWidth(lines[r], tab, hinted) > usable) {
                    char buf[120];
                    std::snprintf(buf, sizeof buf, "the row is %.0f px wide, the panel shows %.0f",
                                  lineWidth(lines[r], tab, hinted), usable);
                    report(r, buf);
                }
            }
        }
    }
    // One message per row is enough.
    std::vector<Problem> unique;
    // A problem is dropped when its line equals that of the problem kept just before it.
    for (auto &p : report.problems)
        if (unique.empty() || unique.back().line != p.line)
            unique.push_back(p);
    return unique;
}

std::vector<Problem> checkLayout(Kind kind, std::string_view file, std::string_view text, int panelWidth,
                                 const std::vector<std::string> &catalogue)
{
    Reporter report{std::string(file), {}};
    const auto lines = splitLines(text);
    checkCommon(kind, lines, report);
    // The kind checkers read lines.front() and lines.back(), so they run only on a text of at
    // least one line.
    if (lines.empty())
        return report.problems;
    switch (kind) {
    case Kind::Overview:
        checkOverview(lines, report);
        break;
    case Kind::Features:
        checkFeatures(lines, report);
        break;
    case Kind::Cheats:
        checkCheats(lines, report);
        break;
    case Kind::Gangs:
        checkGangs(lines, panelWidth, report);
        break;
    case Kind::Locations:
        checkLocations(lines, report);
        break;
    case Kind::Eating:
        checkEating(lines, panelWidth, report);
        break;
    case Kind::Walkthrough:
        checkWalkthrough(lines, report);
        break;
    case Kind::Vehicles:
        checkVehicles(lines, report);
        break;
    case Kind::Clothing:
        checkClothing(lines, panelWidth, report);
        break;
    case Kind::WeaponsLeft:
        checkWeapons(true, lines, catalogue, report);
        break;
    case Kind::WeaponsRight:
        checkWeapons(false, lines, catalogue, report);
        break;
    }
    return report.problems;
}

std::vector<std::string> weaponCatalogue(std::string_view worldNotes)
{
    static const std::regex item(R"(^(\d+)\. (.+?) - .*$)");
    std::vector<std::string> names;
    bool inSection = false;
    size_t start = 0;
    while (start < worldNotes.size()) {
        size_t end = worldNotes.find('\n', start);
        if (end == std::string_view::npos)
            end = worldNotes.size();
        std::string line(worldNotes.substr(start, end - start));
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("#", 0) == 0) {
            // Any line starting with '#' closes the section. Only a "## " heading containing
            // "eapons" opens it, which matches "Weapons" and "weapons" alike.
            inSection = line.rfind("## ", 0) == 0 && line.find("eapons") != std::string::npos;
            continue;
        }
        std::smatch m;
        if (inSection && std::regex_match(line, m, item)) {
            // \d+ guarantees digits for stoul. Numbers must run 1, 2, 3 in order; a gap or repeat
            // returns an empty list.
            if (std::stoul(m[1].str()) != names.size() + 1)
                return {}; // numbering broken
            names.push_back(m[2].str());
        }
    }
    return names;
}

std::string readFile(const std::string &path)
{
    // Binary mode keeps every CR LF as it is for checkBytes. A file that cannot be opened gives an
    // empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string readAsset(const std::string &relative)
{
    // Paths are relative to the directory in VOSTREL_ASSETS_DIR.
    return readFile(std::string(VOSTREL_ASSETS_DIR) + "/" + relative);
}

} // namespace textcheck
