// Checks for the guide's page texts: bytes, line endings, size and the
// layout each kind of page uses. Pure C++; every check returns the problems
// it found, each naming the file and the 1-based line (0 = the whole file).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace textcheck {

struct Problem {
    std::string file;
    int line = 0;
    std::string message;
};

std::string describe(const Problem &p); // "file:line: message"
std::string describe(const std::vector<Problem> &problems);

// A whole file's bytes, or an empty string when it cannot be read.
std::string readFile(const std::string &path);
// A file under assets/, by its path relative to that folder.
std::string readAsset(const std::string &relative);

enum class Kind {
    Overview,
    Features,
    Cheats,
    Gangs,
    Locations,
    Eating,
    Walkthrough,
    Vehicles,
    Clothing,
    WeaponsLeft,
    WeaponsRight,
};

// Bytes a page text may hold: printable ASCII, tab, CR, LF and the few
// Windows-1251 signs the guide uses (ellipsis, curly single quotes, em dash,
// registered sign, degree sign).
bool isAllowedByte(unsigned char b);

// Allowed bytes only; every line ends with CR LF, including the last one.
std::vector<Problem> checkBytes(std::string_view file, std::string_view text);

// Splits at CR LF; the text's final CR LF does not start another line.
std::vector<std::string> splitLines(std::string_view text);

// Characters (CR LF counted as two) and lines within 5 % of the target;
// for lines at least 2 either way.
std::vector<Problem> checkSize(std::string_view file, std::string_view text, int targetChars, int targetLines);

// Width in pixels of a line drawn in Arial 9 pt at 96 dpi, with the panel's
// tab stops `tabWidth` pixels apart. `hinted` rounds every advance to whole
// pixels the way a hinted screen font does.
double lineWidth(std::string_view line, double tabWidth, bool hinted);

// Pixel x at which each non-empty tab-separated cell of `line` starts.
std::vector<double> cellStarts(std::string_view line, double tabWidth, bool hinted);

// Tab-separated rows must have the same number of cells, their cells must
// start at the same x on every row for tab stops 40 to 45 pixels apart (both
// font models), and every row must fit `usableWidth`.
std::vector<Problem> checkTable(std::string_view file, const std::vector<std::string> &lines,
                                const std::vector<int> &rowIndexes, double usableWidth);

// The layout rules of one kind of page. `panelWidth` is the text panel's
// width in pixels; `catalogue` lists the weapon names the two weapons texts
// must present in order (ignored by other kinds).
std::vector<Problem> checkLayout(Kind kind, std::string_view file, std::string_view text, int panelWidth,
                                 const std::vector<std::string> &catalogue = {});

// Numbered "N. Name - what it is" lines of the world notes' weapons section.
std::vector<std::string> weaponCatalogue(std::string_view worldNotes);

} // namespace textcheck
