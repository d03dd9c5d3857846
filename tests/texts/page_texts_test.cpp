// Every page text of the guide: its bytes, line endings, size and layout.
#include "textcheck.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

using textcheck::Kind;
using textcheck::readAsset;

namespace {

// One page text and its targets: checkSize allows 5 % around chars and lines, and the panel width
// in pixels goes to checkLayout, whose table checks subtract 25 from it.
struct Page {
    const char *path; // under assets/
    Kind kind;
    // Bytes with every CR LF pair included, because checkSize counts the string's size.
    int chars;
    // Lines as splitLines counts them: a final CR LF adds no empty line.
    int lines;
    int panelWidth;
};

// Both weapon halves share one catalogue: checkWeapons compares the left half with names 1 to 22
// and the right half with names 23 to 46.
const Page kPages[] = {
    {"overview/Text1.txt", Kind::Overview, 3536, 30, 553},
    {"features/Text1.txt", Kind::Features, 7641, 26, 497},
    {"cheats/Text1.txt", Kind::Cheats, 3135, 104, 497},
    {"gangs/Text1.txt", Kind::Gangs, 7323, 38, 497},
    {"locations/Text1.txt", Kind::Locations, 9756, 40, 497},
    {"eating/Text1.txt", Kind::Eating, 2246, 43, 497},
    {"walkthrough/Text1.txt", Kind::Walkthrough, 3133, 18, 545},
    {"vehicles/Text1.txt", Kind::Vehicles, 10616, 559, 545},
    {"clothing/Text1.txt", Kind::Clothing, 7932, 322, 473},
    {"weapons/Weapons.txt", Kind::WeaponsLeft, 14149, 91, 350},
    {"weapons/Text1.txt", Kind::WeaponsRight, 15045, 65, 353},
};

class PageText : public testing::TestWithParam<Page>
{
protected:
    void SetUp() override
    {
        text = readAsset(GetParam().path);
        // readAsset returns an empty string when the file cannot be opened, so this also catches a
        // missing file. A fatal failure in SetUp keeps the test body from running.
        ASSERT_FALSE(text.empty()) << "missing or empty: " << GetParam().path;
    }
    std::string text;
};

TEST_P(PageText, HasOnlyAllowedBytesAndCrLfLines)
{
    const auto problems = textcheck::checkBytes(GetParam().path, text);
    EXPECT_TRUE(problems.empty()) << textcheck::describe(problems);
}

TEST_P(PageText, HasTheDescribedSize)
{
    const Page &page = GetParam();
    const auto problems = textcheck::checkSize(page.path, text, page.chars, page.lines);
    EXPECT_TRUE(problems.empty()) << textcheck::describe(problems);
}

TEST_P(PageText, FollowsTheLayoutOfItsKind)
{
    const Page &page = GetParam();
    std::vector<std::string> catalogue;
    // Only the weapon pages are compared with the catalogue. checkWeapons compares names only
    // while the catalogue still has them, so a shorter one would check fewer entries. That is why
    // its size must be exactly 46.
    if (page.kind == Kind::WeaponsLeft || page.kind == Kind::WeaponsRight) {
        catalogue = textcheck::weaponCatalogue(readAsset("WORLD.md"));
        ASSERT_EQ(catalogue.size(), 46u) << "the world notes' weapons catalogue";
    }
    const auto problems = textcheck::checkLayout(page.kind, page.path, text, page.panelWidth, catalogue);
    EXPECT_TRUE(problems.empty()) << textcheck::describe(problems);
}

// Names are the path up to its first dot, with every non-alphanumeric byte turned into an
// underscore: "weapons/Weapons.txt" becomes "weapons_Weapons". GoogleTest accepts only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Guide, PageText, testing::ValuesIn(kPages), [](const testing::TestParamInfo<Page> &info) {
    std::string name;
    for (const char *c = info.param.path; *c && *c != '.'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

// ---- The checker on small texts with one known fault each. ----

struct ByteCase {
    const char *what;
    std::string text;
    int line;            // 0: expect no problem
    const char *message; // part of the expected message
};

TEST(CheckBytes, NamesTheFileAndLineOfEachFault)
{
    // The clean case holds a tab and each of the six bytes above ASCII that isAllowedByte admits,
    // so it fails if any of them is dropped from that list.
    const ByteCase cases[] = {
        {"clean", "One\r\n\tTwo \x85 \x91q\x92 \x97 \xAE \xB0\r\n", 0, ""},
        {"stray byte", "Fine line\r\nA \x93smart quote\r\n", 2, "byte 0x93"},
        {"control byte", "Fine\r\nline\r\nbell\x07\r\n", 3, "byte 0x07"},
        {"Cyrillic letter", "\xC0\r\n", 1, "byte 0xC0"},
        {"bare LF", "One\nTwo\r\n", 1, "LF without CR"},
        {"bare CR", "One\r\nTwo\rThree\r\n", 2, "CR without LF"},
        {"no final CR LF", "One\r\nTwo", 2, "does not end with CR LF"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto problems = textcheck::checkBytes("sample.txt", c.text);
        if (c.line == 0) {
            EXPECT_TRUE(problems.empty()) << textcheck::describe(problems);
            continue;
        }
        // Each case holds one fault. ASSERT returns from the whole test function, so a wrong count
        // ends the loop before problems[0] is read.
        ASSERT_EQ(problems.size(), 1u) << textcheck::describe(problems);
        EXPECT_EQ(problems[0].file, "sample.txt");
        EXPECT_EQ(problems[0].line, c.line);
        EXPECT_NE(problems[0].message.find(c.message), std::string::npos) << problems[0].message;
        // rfind at position 0 tests a prefix: describe must start with "sample.txt:<line>: ".
        EXPECT_EQ(textcheck::describe(problems[0]).rfind("sample.txt:" + std::to_string(c.line) + ": ", 0), 0u);
    }
}

TEST(CheckSize, AllowsFivePercentAndTwoLines)
{
    const std::string tenLines = "abcdefgh\r\n" // 10 characters a line, 100 in all
                                 "abcdefgh\r\nabcdefgh\r\nabcdefgh\r\nabcdefgh\r\n"
                                 "abcdefgh\r\nabcdefgh\r\nabcdefgh\r\nabcdefgh\r\nabcdefgh\r\n";
    // 105 allows 5.25 characters and 100 is 5 off. For 12 lines the slack is the floor of 2,
    // because 5 % of 12 is 0.6, and 10 is 2 off.
    EXPECT_TRUE(textcheck::checkSize("t", tenLines, 105, 12).empty());
    EXPECT_TRUE(textcheck::checkSize("t", tenLines, 96, 8).empty());
    // 106 allows 5.3 characters and 100 is 6 off. In the next check, 13 lines against 10 exceeds
    // the two-line slack.
    EXPECT_EQ(textcheck::checkSize("t", tenLines, 106, 10).size(), 1u); // 100 < 100.7
    EXPECT_EQ(textcheck::checkSize("t", tenLines, 100, 13).size(), 1u);
}

TEST(CheckTable, FindsColumnsThatDoNotLineUp)
{
    // At 9 pt "Item" is 23 px wide, "Hat" 19, "Longer item name" 97 and
    // "Wide item name" 87: past the second tab stop when they are 40 px apart,
    // short of it when they are 45 px apart.
    struct Case {
        const char *what;
        std::vector<std::string> rows;
        int badRow; // 1-based line, 0 if the table is fine
    };
    // At 40 px stops, "Wide item name" (87) reaches 120 like the header's Price. At 45 px it
    // reaches 90 while the header reaches 135, so only the wider stops expose it.
    const Case cases[] = {
        {"aligned", {"Item\t\t\tPrice", "Longer item name\tPrice", "Hat\t\t\t$5"}, 0},
        {"one tab short", {"Item\t\t\tPrice", "Hat\t\tPrice"}, 2},
        {"extra column", {"Item\t\t\tPrice", "Hat\t\t\t$5\t\tsale"}, 2},
        {"depends on the tab width", {"Item\t\t\tPrice", "Wide item name\tPrice"}, 2},
        {"wider than the panel", {"Item\tPrice", "Hat\t" + std::string(60, 'W')}, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> indexes;
        for (int i = 0; i < static_cast<int>(c.rows.size()); ++i)
            indexes.push_back(i);
        // checkTable takes the usable width itself, not a panel width, so 448 is compared with row
        // widths directly.
        const auto problems = textcheck::checkTable("t.txt", c.rows, indexes, 448);
        if (c.badRow == 0) {
            EXPECT_TRUE(problems.empty()) << textcheck::describe(problems);
        } else {
            ASSERT_FALSE(problems.empty());
            // Only the first problem's line is checked, because the same row may be reported again
            // under another tab width or font rounding.
            EXPECT_EQ(problems[0].line, c.badRow) << textcheck::describe(problems);
        }
    }
}

// A well-formed text of a kind, as lines, and single faults put into it.
struct Mutation {
    const char *what;
    int line;                // 0-based line to replace, -1 for none
    std::string replacement; // "\x01" deletes the line
    const char *message;     // part of the expected message, "" for none
};

// Ends every line, the last one too, with CR LF. splitLines then gives back exactly these lines,
// with no empty one at the end.
std::string join(const std::vector<std::string> &lines)
{
    std::string out;
    for (const auto &l : lines)
        out += l + "\r\n";
    return out;
}

// Takes the lines by value so that each mutation starts from the untouched good text.
std::vector<std::string> apply(std::vector<std::string> lines, const Mutation &m)
{
    if (m.line < 0)
        return lines;
    if (m.replacement == "\x01")
        lines.erase(lines.begin() + m.line);
    else
        lines[m.line] = m.replacement;
    return lines;
}

// A mutation passes when any one problem contains its message, so other problems caused by the
// same fault do not fail it. Every text is checked as if in a 497 px panel.
void expectMutations(Kind kind, const std::vector<std::string> &good, const std::vector<Mutation> &mutations,
                     const std::vector<std::string> &catalogue = {})
{
    for (const auto &m : mutations) {
        SCOPED_TRACE(m.what);
        const auto problems = textcheck::checkLayout(kind, "t.txt", join(apply(good, m)), 497, catalogue);
        // An empty message marks the well-formed case, which must produce no problem at all.
        if (*m.message == '\0') {
            EXPECT_TRUE(problems.empty()) << textcheck::describe(problems);
            continue;
        }
        bool found = false;
        for (const auto &p : problems)
            found = found || p.message.find(m.message) != std::string::npos;
        EXPECT_TRUE(found) << "expected \"" << m.message << "\", got:\n" << textcheck::describe(problems);
    }
}

TEST(CheckLayout, Cheats)
{
    std::vector<std::string> good;
    for (int g = 0; g < 6; ++g) {
        if (g > 0)
            good.insert(good.end(), {"", std::string(52, '-'), ""});
        good.push_back("Group " + std::to_string(g + 1));
        good.push_back("");
        for (int c = 0; c < 5; ++c)
            good.push_back("CODE" + std::string(1, char('A' + g)) + std::string(1, char('A' + c)) + " = does a thing");
    }
    // lines: 0 heading, 1 blank, 2-6 codes, 7 blank, 8 separator, 9 blank, 10 heading ...
    expectMutations(Kind::Cheats, good,
                    {
                        {"well formed", -1, "", ""},
                        {"short separator", 8, std::string(51, '-'), "52 hyphens"},
                        {"lower-case code", 3, "codeab = lower", "CODE = effect"},
                        {"no spaces round =", 4, "CODEXX=thing", "CODE = effect"},
                        {"code twice", 6, "CODEAA = again", "appears twice"},
                        {"no blank under heading", 1, "\x01", "blank line under the group heading"},
                        {"a group lost", 8, "CODEZZ = merged", "six groups"},
                    });
}

TEST(CheckLayout, WeaponsFirstHalf)
{
    std::vector<std::string> good, catalogue;
    const char *headings[] = {"Handguns", "Submachine guns", "Shotguns", "Assault rifles", "Long rifles"};
    // Each entry's name goes into the catalogue at the same position, so the good text matches it
    // by construction.
    auto entry = [&](bool firearm) {
        catalogue.push_back("Weapon " + std::to_string(catalogue.size() + 1));
        good.push_back("\t" + catalogue.back() + " - a thing that hurts.");
        if (firearm)
            good.insert(good.end(), {"Rounds per reload: 12", "Damage: 20"});
    };
    entry(false);
    good.push_back("");
    entry(false);
    for (const char *h : headings) {
        good.insert(good.end(), {"", h});
        for (int k = 0; k < 4; ++k) {
            if (k > 0)
                good.push_back("");
            entry(true);
        }
    }
    // Padding to the size of the real catalogue. The left half compares only the first 22 names.
    catalogue.resize(46, "Later weapon");
    // lines: 0 entry, 1 blank, 2 entry, 3 blank, 4 Handguns, 5 entry, 6 Rounds, 7 Damage, 8 blank, 9 entry ...
    expectMutations(Kind::WeaponsLeft, good,
                    {
                        {"well formed", -1, "", ""},
                        {"firearm without damage", 7, "\x01", "both"},
                        {"damage not a number", 7, "Damage: high", "Rounds per reload: N\" or \"Damage: N"},
                        {"entry not from the catalogue", 9, "\tWeapon 99 - other.", "the catalogue has \"Weapon 4\""},
                        {"entries run together", 8, "\x01", "blank line separates"},
                        {"hyphen without spaces", 0, "\tWeapon 1-a thing.", "expected an entry"},
                        {"heading lost", 4, "\x01", "expected 5 section headings"},
                    },
                    catalogue);
}

// The guide's own texts with one fault put in by replacing the first
// occurrence of a piece of text.
TEST(CheckLayout, FindsFaultsPutIntoThePageTexts)
{
    struct Case {
        const char *path;
        Kind kind;
        int panelWidth;
        std::string find;
        std::string replace;
        const char *message;
    };
    // Each replacement breaks one rule. "Players: " no longer fits the fact pattern. A blank after
    // "Map" parts a heading from its paragraph. Dropping " (Lisbon)" leaves two city headings.
    // Joining "empty" and "he" makes a prose line longer than 95 bytes.
    const Case cases[] = {
        {"overview/Text1.txt", Kind::Overview, 553, "Players ~ ", "Players: ", "fact line"},
        {"features/Text1.txt", Kind::Features, 497, "Map\r\n", "Map\r\n\r\n", "followed by a paragraph"},
        {"gangs/Text1.txt", Kind::Gangs, 497, "300\t\t5", "300\t5", "column 2 starts"},
        {"gangs/Text1.txt", Kind::Gangs, 497, "450\t\t6", "150\t\t6", "must both rise"},
        {"locations/Text1.txt", Kind::Locations, 497, " (Lisbon)", "", "three city headings"},
        {"eating/Text1.txt", Kind::Eating, 497, "empty\r\nhe", "empty he", "near 90 characters"},
        {"walkthrough/Text1.txt", Kind::Walkthrough, 545, "\r\n\t\t\t\r\n", "\r\n\t\r\n", "nothing but tabs"},
        {"vehicles/Text1.txt", Kind::Vehicles, 545, "\r\nSex Appeal: ", "\r\nSex appeal - ",
         "not part of a vehicle entry"},
        {"clothing/Text1.txt", Kind::Clothing, 473, "\"\t", "\"  ", "six store lines"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.path) + ": " + c.message);
        std::string text = readAsset(c.path);
        // The untouched text is checked first, so a failure below comes from the replacement and
        // not from the page itself.
        ASSERT_TRUE(textcheck::checkLayout(c.kind, c.path, text, c.panelWidth).empty()) << "the text itself is faulty";
        const size_t at = text.find(c.find);
        ASSERT_NE(at, std::string::npos) << "the text no longer holds the piece to change";
        // Only the first occurrence is changed.
        text.replace(at, c.find.size(), c.replace);
        const auto problems = textcheck::checkLayout(c.kind, c.path, text, c.panelWidth);
        bool found = false;
        for (const auto &p : problems)
            found = found || p.message.find(c.message) != std::string::npos;
        EXPECT_TRUE(found) << textcheck::describe(problems);
    }
}

TEST(WeaponCatalogue, ReadsNumberedNamesOfTheWeaponsSection)
{
    // Only numbered lines under a "## " heading that names weapons are read. The Gangs item is
    // outside that section, "### Table" ends it, and the CR before a line's LF is stripped.
    const std::string notes = "## Gangs\n1. Not - a weapon\n"
                              "## Weapons and items\n1. Knife One - sharp\n2. Gun Two - loud\r\n"
                              "### Table\n3. Not - in the list\n";
    EXPECT_EQ(textcheck::weaponCatalogue(notes), (std::vector<std::string>{"Knife One", "Gun Two"}));
    // A gap in the numbering, 1 then 3, empties the whole catalogue.
    EXPECT_TRUE(textcheck::weaponCatalogue("## Weapons\n1. A - a\n3. C - c\n").empty());
}

} // namespace
