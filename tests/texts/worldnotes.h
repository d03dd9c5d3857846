// The register of names in the world notes (assets/WORLD.md) and the checks that hold the
// page texts to it: every capitalised name in a text must be registered, and the facts that
// several pages share (weapons, meals, turf, cheats) must agree with the register.
// Pure C++; problems name the file and the 1-based line as textcheck does.
#pragma once

#include "textcheck.h"

#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace worldnotes {

using textcheck::Problem;

struct Entry {
    std::string name;
    std::string kind;
    std::string of;                            // the name a short form stands for; the name itself otherwise
    std::map<std::string, std::string> fields; // the row's other columns, by their heading
    std::string field(const std::string &heading) const;
};

struct Register {
    std::vector<Entry> entries; // in the order of the notes
    const Entry *find(std::string_view name) const;
    std::vector<const Entry *> ofKind(std::string_view kind) const; // full names only
};

// The kinds a registered name may have.
const std::set<std::string> &kinds();

// Every row of every Markdown table with a "Name" and a "Kind" column, each short form of its
// "Also called" column (comma-separated) as an entry of the same kind, and the numbered weapons
// catalogue as entries of kind "weapon". Reports unknown kinds, empty names and names listed twice.
Register readRegister(std::string_view worldNotes, std::vector<Problem> &problems);

struct Match {
    size_t begin = 0;
    size_t end = 0;
    const Entry *entry = nullptr;
};

// Registered names in a line, longest first, never overlapping, each bounded by non-word
// characters; a name may carry a plural or possessive ending ("Brask 9s", "Tito's"). In a
// line without lower-case letters names also match in capitals ("CAZADOR GT").
std::vector<Match> findNames(std::string_view line, const Register &reg);

// Words that the page texts use in lower case somewhere (lower-cased, possessive dropped):
// such a word, capitalised at the start of a sentence, heading or table cell, is no name.
std::set<std::string> ordinaryWords(const std::vector<std::string> &texts);

// Capitalised words that are neither part of a registered name, nor an ordinary word at the
// start of a sentence, heading, label, quotation, parenthesis, cheat's effect or note, nor on the
// short list of words that are always written with a capital (months, days, units). The first word
// of a table cell or of a label's value (the clothes and drivers lists) may be any capitalised
// word except a lone part of a registered place's, person's or gang's name ("Lowmarrow").
std::vector<Problem> unregisteredNames(std::string_view file, std::string_view text, const Register &reg,
                                       const std::set<std::string> &ordinary);

// The Eating table: under each chain's line, the chain's meals with price, fat and health,
// exactly as the register's meals of that chain, in the same order.
std::vector<Problem> checkMeals(std::string_view file, std::string_view text, const Register &reg);

// Turf: each gang's paragraph on the Gangs page names exactly the districts and regions the
// register says it holds; each district's paragraph on the Locations page names its holder and
// no other gang (a district nobody holds names no gang).
std::vector<Problem> checkTurf(std::string_view gangsFile, std::string_view gangsText, std::string_view locationsFile,
                               std::string_view locationsText, const Register &reg);

// The Cheats page lists the register's cheat codes, group by group, with the same effects.
std::vector<Problem> checkCheatsPage(std::string_view file, std::string_view text, const Register &reg);

// A cheat code named on another page must be registered, and where its effect names a weapon or
// a vehicle, the entry that mentions the code must be about that weapon or vehicle. An entry is
// the line itself, or on the Vehicles page the vehicle whose name line comes last before it.
std::vector<Problem> checkCheatMentions(std::string_view file, std::string_view text, const Register &reg,
                                        bool vehicleEntries);

// A claim the world notes rule out: `pattern` matched against a sentence about `about` (a registered
// name, a kind of name, or every sentence when empty), unless `unless` matches it too.
struct RuledOut {
    std::string about;
    std::regex pattern;
    std::optional<std::regex> unless;
    std::string truth;
    int line = 0; // in the notes
};

// Facts of the world notes that are no names but that several pages state: who the police send at
// each wanted level (the table with the columns Stars and Who comes), what fires from a vehicle
// (the "From a vehicle:" list of catalogue numbers and names), the damage that destroys a vehicle of
// each kind (Vehicle, Takes), the sex appeal a vehicle's rating out of 10 adds (Rating out of 10,
// Sex appeal while driving) and the claims the notes rule out (About, Pattern, Unless, Truth; a "\|"
// in a cell is a "|" of the pattern). Reports rows it cannot read.
struct Facts {
    std::map<std::string, int> starsFor; // who comes, lower-case ("soldier"), and at how many stars
    std::set<std::string> fromVehicle;   // catalogue names
    std::map<std::string, int> takes;    // vehicle kind, lower-case ("truck"), and the damage that destroys it
    int appealPerPoint = 0;              // sex appeal added for each point of a vehicle's rating
    std::vector<RuledOut> ruledOut;
    std::map<std::string, int> damage; // weapon and its damage a shot, from the Weapons pages (weaponDamage)
};
Facts readFacts(std::string_view worldNotes, const std::vector<std::string> &catalogue, std::vector<Problem> &problems);

// The "Damage: N" of each entry of a Weapons page, by the entry's registered weapon.
std::map<std::string, int> weaponDamage(std::string_view weaponsText, const Register &reg);

// The places in a text that give a vehicle's rating and the sex appeal it adds ("a 9/10 car adds 90").
struct AppealExample {
    int line = 0;
    int rating = 0;
    int adds = 0;
};
std::vector<AppealExample> appealExamples(std::string_view text);

// What a page says, sentence by sentence (a vehicle's note counts as a sentence about that vehicle),
// about the facts several pages share:
// - stars: a sentence that gives a number of stars and names who comes gives the notes' number
//   (the nearest number of stars to the name counts);
// - vehicles: a weapon said to fire from a car, a motorbike's saddle or at chasing cars is on the
//   "From a vehicle" list, a weapon said not to is not; on the Weapons pages the sentence is about
//   its entry's weapon, elsewhere about each weapon it names;
// - turf: a gang said to hold, own, run, rule or control a district or region holds it; no page has
//   Rafe win a district that `crew`, his own gang, holds from the start; a gang without a city
//   district is never counted among the city or street gangs, and "N city gangs" counts those that
//   hold one; a gang's raids go into rival turf, never its own;
// - arms: a gang (named in the sentence, or the heading of its section) that carries, fires, swings
//   or drops a weapon has it in its Arms column;
// - vehicles: "N shots (rockets, missiles) destroy / bring down a car (truck, boat, helicopter)" of
//   a weapon with a known damage: N times the damage destroys that kind, N - 1 times does not;
// - sex appeal: "a 9/10 car adds 90" multiplies by the notes' sex appeal per point;
// - every claim the notes rule out.
std::vector<Problem> checkClaims(std::string_view file, std::string_view text, const Register &reg, const Facts &facts,
                                 std::string_view crew);

// One cell of the Weapons page's pictogram grid, as the world notes' table gives it.
struct GridCell {
    int row = -1;
    int column = -1;
    std::string control; // "Image4"
    int item = 0;        // catalogue number
    std::string name;    // catalogue name
    int line = 0;        // in the notes
};
std::vector<GridCell> pictogramGrid(std::string_view worldNotes);
std::vector<int> itemsWithoutPictogram(std::string_view worldNotes); // the "No pictogram:" list

// Forty distinct cells of a 10 x 4 grid, each item named as in the catalogue, and every
// catalogue item either in the grid or in the list without a pictogram, never both.
std::vector<Problem> checkGrid(const std::vector<GridCell> &grid, const std::vector<int> &without,
                               const std::vector<std::string> &catalogue);

// Letters and digits only, lower-cased: "Brask 9 Hush" and "brask9Hush" both give "brask9hush".
std::string squeezed(std::string_view name);

} // namespace worldnotes
