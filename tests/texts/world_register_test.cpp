// The page texts against the world notes' register of names: no unregistered name on any
// page, and the facts that several pages share agree with the register.
#include "forms.h"
#include "textcheck.h"
#include "worldnotes.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

using textcheck::readAsset;

namespace {

// The pages under test, by path relative to assets/. Their order matters: World::texts is filled
// in this order, World::text finds a page's text by its index here, and the parameterised page
// test takes both its cases and their names from this list.
const char *const kPages[] = {
    "overview/Text1.txt",  "features/Text1.txt",  "cheats/Text1.txt",      "gangs/Text1.txt",
    "locations/Text1.txt", "eating/Text1.txt",    "walkthrough/Text1.txt", "vehicles/Text1.txt",
    "clothing/Text1.txt",  "weapons/Weapons.txt", "weapons/Text1.txt",
};

// The register and the page texts, read once for all tests.
struct World {
    // Read first because reg and facts are parsed from it. Members are initialised in declaration
    // order, so each member below may use only the ones above it. ReadsWithoutProblems asserts
    // that this text is not empty.
    std::string notes = readAsset("WORLD.md");
    // Declared before reg because readRegister appends to this vector while reg is being
    // initialised, so the vector must already exist. factProblems comes before facts for the same
    // reason.
    std::vector<worldnotes::Problem> registerProblems;
    worldnotes::Register reg = worldnotes::readRegister(notes, registerProblems);
    // Invoked at once so the vector is built in place; texts[i] holds the page kPages[i], which
    // World::text depends on.
    std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (const char *page : kPages)
            t.push_back(readAsset(page));
        return t;
    }();
    // One word list drawn from all the page texts together. Every unregisteredNames call on the
    // real pages gets it, so capitalised ordinary words can be told apart from names.
    std::set<std::string> ordinary = worldnotes::ordinaryWords(texts);
    std::vector<worldnotes::Problem> factProblems;
    // Captures this because it needs notes, reg and text(); that holds only while facts stays
    // declared after all of them. The weapon catalogue comes from the same notes, so readFacts can
    // match the numbered items in the notes' vehicle-fire list against it.
    worldnotes::Facts facts = [this] {
        auto f = worldnotes::readFacts(notes, textcheck::weaponCatalogue(notes), factProblems);
        for (const char *page : {"weapons/Weapons.txt", "weapons/Text1.txt"})
            f.damage.merge(worldnotes::weaponDamage(text(page), reg));
        return f;
    }();

    // Linear lookup over kPages. An unknown page gets a reference to a static empty string instead
    // of an error, which is why tests assert a non-empty text before checking it. The reference
    // stays valid as long as the shared World lives.
    const std::string &text(std::string_view page) const
    {
        for (size_t i = 0; i < std::size(kPages); ++i)
            if (page == kPages[i])
                return texts[i];
        static const std::string none;
        return none;
    }
};

// A function-local static, built on the first call and shared by every later test in the run.
// Problems met while reading are stored in the World, not thrown, and the tests that look at them
// report them.
const World &world()
{
    static const World w;
    return w;
}

// Takes the text by value, so the shared page stays untouched. Only the first occurrence is
// replaced. If `find` is absent, a non-fatal failure is recorded and the text comes back
// unchanged, so an edit to a page that drops the sentence shows up here.
std::string replaced(std::string text, const std::string &find, const std::string &replace)
{
    const size_t at = text.find(find);
    EXPECT_NE(at, std::string::npos) << "the text no longer holds: " << find;
    if (at != std::string::npos)
        text.replace(at, find.size(), replace);
    return text;
}

// Matches substrings of the messages, so callers need give only a distinctive part of a message.
// An empty part matches as soon as there is any problem.
bool mentions(const std::vector<worldnotes::Problem> &problems, const std::string &part)
{
    for (const auto &p : problems)
        if (p.message.find(part) != std::string::npos)
            return true;
    return false;
}

// ---- The register itself ----

TEST(WorldRegister, ReadsWithoutProblems)
{
    const World &w = world();
    ASSERT_FALSE(w.notes.empty());
    EXPECT_TRUE(w.registerProblems.empty()) << textcheck::describe(w.registerProblems);
    // Pinned counts for each kind; adding or removing register rows of these kinds means updating
    // the numbers here.
    EXPECT_EQ(w.reg.ofKind("weapon").size(), 46u);
    EXPECT_EQ(w.reg.ofKind("vehicle").size(), 180u);
    EXPECT_EQ(w.reg.ofKind("cheat code").size(), 82u);
    EXPECT_EQ(w.reg.ofKind("gang").size(), 8u);
    EXPECT_EQ(w.reg.ofKind("city").size(), 3u);
    // Each short form stands for a registered name of its own kind.
    for (const auto &e : w.reg.entries) {
        // An entry whose `of` is not found stops the test, since the kind comparison below would
        // have nothing to compare.
        const auto *full = w.reg.find(e.of);
        ASSERT_NE(full, nullptr) << e.name << " stands for the unregistered " << e.of;
        EXPECT_EQ(full->kind, e.kind) << e.name;
    }
}

TEST(WorldRegister, ReportsUnknownKindsTwiceListedNamesAndBrokenRows)
{
    const std::string notes = "| Name | Kind | Also called |\n|---|---|---|\n"
                              "| Zorbo | person | Zob |\n"
                              "| Quayside | wharf | |\n"
                              "| Zob | person | |\n"
                              "| Short row | person |\n";
    std::vector<worldnotes::Problem> problems;
    const auto reg = worldnotes::readRegister(notes, problems);
    EXPECT_TRUE(mentions(problems, "\"Quayside\" has the unknown kind \"wharf\"")) << textcheck::describe(problems);
    EXPECT_TRUE(mentions(problems, "\"Zob\" is registered twice (also line 3)")) << textcheck::describe(problems);
    EXPECT_TRUE(mentions(problems, "the row has 2 cells")) << textcheck::describe(problems);
    // The first registration wins: Zob still stands for Zorbo, not for the later stand-alone row.
    ASSERT_NE(reg.find("Zob"), nullptr);
    EXPECT_EQ(reg.find("Zob")->of, "Zorbo");
}

// ---- Test 1: every capitalised name on a page is registered ----

class PageNames : public testing::TestWithParam<const char *>
{
};

// Runs once for each page in kPages. The assertion stops on an unknown or unreadable page, because
// an empty text would pass trivially.
TEST_P(PageNames, AreAllRegistered)
{
    const World &w = world();
    const std::string &text = w.text(GetParam());
    ASSERT_FALSE(text.empty()) << GetParam();
    const auto problems = worldnotes::unregisteredNames(GetParam(), text, w.reg, w.ordinary);
    EXPECT_TRUE(problems.empty()) << textcheck::describe(problems);
}

// Test names may hold only letters, digits and underscores. The path is cut at its first dot and
// every other sign becomes '_', so "weapons/Weapons.txt" gives "weapons_Weapons". The cast keeps
// std::isalnum defined for bytes above 127.
INSTANTIATE_TEST_SUITE_P(Guide, PageNames, testing::ValuesIn(kPages), [](const auto &info) {
    std::string name;
    for (const char *c = info.param; *c && *c != '.'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

// A small register and sample lines: what passes as a registered or ordinary word, and what is
// reported as a name the register lacks.
TEST(UnregisteredNames, TellNamesFromOrdinaryWords)
{
    // Each row gives a name, its kind and an optional short form; Tito stands for Tito Barraca.
    // Cazador GT, Lowmarrow Coast and Dockside Denim supply the multi-word names the cases split.
    const std::string notes
        = "| Name | Kind | Also called |\n|---|---|---|\n"
          "| Tito Barraca | person | Tito |\n| Cazador GT | vehicle | |\n| Pedravelha | district | |\n"
          "| Lowmarrow Coast | region | |\n| Dockside Denim | clothing chain | |\n| PRACAGT | cheat code | |\n";
    std::vector<worldnotes::Problem> ignored;
    // The appended numbered weapons section is what registers "Brask 9", and the first case relies
    // on it for "Brask 9s".
    const auto reg = worldnotes::readRegister(notes + "## Weapons\n1. Brask 9 - a pistol\n", ignored);
    // Ordinary words come only from this one sample line: buy, keep, docks, run, rooftop, eat,
    // salad and so on. The cases use them capitalised, at sentence openings and in headings, and
    // expect them to pass there but not in the middle of a sentence.
    const std::set<std::string> ordinary
        = worldnotes::ordinaryWords({"first line: buy, keep the docks, run on a rooftop, eat a salad\r\n"});
    struct Case {
        const char *what;
        std::string line;
        const char *reported; // the word reported, "" when the line is clean
    };
    // Each case is one line under test. When a word is reported, only the first problem is
    // compared, so a line may hold a second fault without changing the outcome.
    const Case cases[] = {
        {"registered names, plural and possessive", "Tito's car holds two Brask 9s in Pedravelha.", ""},
        {"ordinary words opening sentences", "Buy one. Keep it in the docks.", ""},
        {"an inflected ordinary word opening a sentence", "Salads are cheap.", ""},
        {"a heading of ordinary words", "Rooftop Run", ""},
        {"a name in capitals on its own line", "CAZADOR GT", ""},
        {"the first word of a table cell", "Oilskin hat\t\t10\t0\t$19", ""},
        {"words on the short list", "Keep it from October on the PC.", ""},
        {"an unregistered name inside a sentence", "Tito meets Zorbo at the docks.", "Zorbo"},
        {"an unregistered name opening a sentence", "Zorbo runs the docks.", "Zorbo"},
        {"capitalised ordinary words inside a sentence", "the Long Bar is open.", "Long"},
        {"an unregistered word beside a registered one", "Tito Vane arrives.", "Vane"},
        {"an unregistered name in capitals", "ZORBO GT", "ZORBO"},
        {"an unregistered heading", "Rooftop Zorbo", "Zorbo"},
        {"a label and its value", "Typical Patron: Nurses", ""},
        {"a registered name opening a cheat's effect", "PRACAGT = Lowmarrow Coast storm", ""},
        {"an ordinary word opening a cheat's effect", "PRACAGT = Rooftop storm", ""},
        {"an unregistered name opening a cheat's effect", "PRACAGT = Zorbo storm", "Zorbo"},
        {"part of a registered place name opening a cheat's effect", "PRACAGT = Lowmarrow storm", "Lowmarrow"},
        {"an unregistered name opening a note between asterisks", "*Zorbo pier; best at night*", "Zorbo"},
        {"an unregistered name opening a parenthesis", "Keep a bat (Zorbo sells them) on the docks.", "Zorbo"},
        {"part of a registered place name opening a table cell", "Lowmarrow hat\t\t10\t0\t$19", "Lowmarrow"},
        {"part of a registered place name as a label's value", "Typical Patron: Lowmarrow fishermen", "Lowmarrow"},
        {"part of a registered chain's name opening a table cell", "Denim jacket\t\t20\t30\t$60", ""},
        {"an unregistered name opening a quotation in a paragraph",
         "Tito keeps the docks quiet, run after run, and on the rooftop he says \"Zorbo sent me\" to anyone who asks.",
         "Zorbo"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto problems
            = worldnotes::unregisteredNames("t.txt", "First line.\r\n" + c.line + "\r\n", reg, ordinary);
        // An empty `reported` means the line must raise no problem at all.
        if (*c.reported == '\0') {
            EXPECT_TRUE(problems.empty()) << textcheck::describe(problems);
            continue;
        }
        // Checked without stopping, so the remaining cases still run; the continue keeps front()
        // from being called on an empty vector.
        EXPECT_FALSE(problems.empty()) << c.line;
        if (problems.empty())
            continue;
        EXPECT_EQ(textcheck::describe(problems.front()),
                  std::string("t.txt:2: \"") + c.reported + "\" is not in the register of names");
    }
}

TEST(UnregisteredNames, CatchANameSlippedIntoARealPage)
{
    const World &w = world();
    // Adds two invented names after a registered one, inside a real sentence of the gangs page.
    const std::string text = replaced(w.text("gangs/Text1.txt"), "Their leader, the foreman Bento Cravo,",
                                      "Their leader, the foreman Bento Cravo, with his cousin Vasco Querida,");
    const auto problems = worldnotes::unregisteredNames("gangs/Text1.txt", text, w.reg, w.ordinary);
    ASSERT_EQ(problems.size(), 2u) << textcheck::describe(problems);
    EXPECT_EQ(textcheck::describe(problems[0]), "gangs/Text1.txt:26: \"Vasco\" is not in the register of names");
    EXPECT_EQ(textcheck::describe(problems[1]), "gangs/Text1.txt:26: \"Querida\" is not in the register of names");
}

// A cheat's effect is a phrase of its own: a name that opens it must be registered like any other.
TEST(UnregisteredNames, CatchANameOpeningACheatsEffectOnTheRealPage)
{
    const World &w = world();
    struct Case {
        const char *replace;
        const char *message;
    };
    const Case cases[] = {
        {"GANNETGALE = Lowmarrow storm", "cheats/Text1.txt:96: \"Lowmarrow\" is not in the register of names"},
        {"GANNETGALE = Skerrow Bay storm", "cheats/Text1.txt:96: \"Skerrow\" is not in the register of names"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.replace);
        // Each case starts again from the real page, so the replacements never stack.
        const std::string text = replaced(w.text("cheats/Text1.txt"), "GANNETGALE = Lowmarrow Coast storm", c.replace);
        const auto problems = worldnotes::unregisteredNames("cheats/Text1.txt", text, w.reg, w.ordinary);
        EXPECT_FALSE(problems.empty()) << c.replace;
        if (problems.empty())
            continue;
        EXPECT_EQ(textcheck::describe(problems.front()), c.message);
    }
}

// ---- Test 2: facts that several pages share ----

TEST(SharedFacts, MealsOnTheEatingPageAreTheRegistersMeals)
{
    const World &w = world();
    const auto problems = worldnotes::checkMeals("eating/Text1.txt", w.text("eating/Text1.txt"), w.reg);
    EXPECT_TRUE(problems.empty()) << textcheck::describe(problems);
}

TEST(SharedFacts, TurfOnTheGangsAndLocationsPagesIsTheRegistersTurf)
{
    const World &w = world();
    // The gangs page goes in the first slot and the locations page in the second; the fault test
    // below keeps that order for both pages.
    const auto problems = worldnotes::checkTurf("gangs/Text1.txt", w.text("gangs/Text1.txt"), "locations/Text1.txt",
                                                w.text("locations/Text1.txt"), w.reg);
    EXPECT_TRUE(problems.empty()) << textcheck::describe(problems);
    // The gangs table's Turf column says the same as the districts' Held by column.
    for (const auto *gang : w.reg.ofKind("gang")) {
        std::set<std::string> listed, held;
        // Turf is a comma-separated list, and each item loses its leading spaces, so "A, B" gives
        // {"A", "B"}.
        std::stringstream turf(gang->field("Turf"));
        for (std::string place; std::getline(turf, place, ',');)
            listed.insert(place.substr(place.find_first_not_of(' ')));
        for (const char *kind : {"district", "region"})
            for (const auto *place : w.reg.ofKind(kind))
                if (place->field("Held by") == gang->name)
                    held.insert(place->name);
        // Compared as sets, so the order and any repeats in either list do not matter.
        EXPECT_EQ(listed, held) << gang->name;
    }
}

TEST(SharedFacts, CheatsPageListsTheRegistersCodes)
{
    const World &w = world();
    const auto problems = worldnotes::checkCheatsPage("cheats/Text1.txt", w.text("cheats/Text1.txt"), w.reg);
    EXPECT_TRUE(problems.empty()) << textcheck::describe(problems);
}

TEST(SharedFacts, CheatCodesNamedOnOtherPagesFitTheirEntries)
{
    const World &w = world();
    // The cheats page is skipped because CheatsPageListsTheRegistersCodes covers it with
    // checkCheatsPage. The last argument is true only for the Vehicles page.
    for (const char *page : kPages) {
        if (std::string_view(page) == "cheats/Text1.txt")
            continue;
        const auto problems
            = worldnotes::checkCheatMentions(page, w.text(page), w.reg, std::string_view(page) == "vehicles/Text1.txt");
        EXPECT_TRUE(problems.empty()) << textcheck::describe(problems);
    }
}

// The grid table of the notes, the Weapons page's layout and the pictures the art generator draws.
TEST(SharedFacts, PictogramGridMatchesCatalogueLayoutAndArt)
{
    const World &w = world();
    const auto catalogue = textcheck::weaponCatalogue(w.notes);
    const auto grid = worldnotes::pictogramGrid(w.notes);
    const auto problems = worldnotes::checkGrid(grid, worldnotes::itemsWithoutPictogram(w.notes), catalogue);
    EXPECT_TRUE(problems.empty()) << textcheck::describe(problems);

    // VOSTREL_SOURCE_DIR is a preprocessor definition naming the source tree's root. The art
    // generator's source is read as plain text here, not built.
    const std::string pictograms
        = textcheck::readFile(std::string(VOSTREL_SOURCE_DIR) + "/tools/artgen/pictograms.cpp");
    ASSERT_FALSE(pictograms.empty());
    // Matches entries shaped like {"Image12", render<Name and captures the control name and the
    // name of its drawing function.
    const std::regex drawing(R"re(\{"(Image\d+)", render<(\w+))re");
    std::map<std::string, std::string> drawn; // control -> drawing function
    for (auto it = std::sregex_iterator(pictograms.begin(), pictograms.end(), drawing); it != std::sregex_iterator();
         ++it)
        drawn[(*it)[1].str()] = (*it)[2].str();
    // Forty drawings, one for each cell of the 10 x 4 grid that GridFaultsAreFound describes.
    EXPECT_EQ(drawn.size(), 40u);

    for (const auto &cell : grid) {
        SCOPED_TRACE(cell.control + " " + cell.name);
        const vostrel::ControlSpec *control = nullptr;
        // If several controls share the name, the last one wins.
        for (const vostrel::ControlSpec *c : vostrel::forms::Weapons.controls)
            if (c->name == cell.control)
                control = c;
        ASSERT_NE(control, nullptr) << "no such control on the Weapons page";
        // Cells are 72 pixels apart from an origin at (8, 264). For example, column 2 of row 1
        // must sit at x 152, y 336.
        EXPECT_EQ(control->rect.x, 8 + 72 * cell.column);
        EXPECT_EQ(control->rect.y, 264 + 72 * cell.row);
        EXPECT_EQ(control->picture, "weapons/" + cell.control + ".gif");
        // drawn[...] inserts an empty string for a control nobody draws, which then fails against
        // the item's name. Both sides pass through squeezed before they are compared.
        EXPECT_EQ(worldnotes::squeezed(drawn[cell.control]), worldnotes::squeezed(cell.name));
    }
}

// Rafe's own gang: it holds its districts from the start, so no page has him win one of them.
constexpr const char *kCrew = "Os Telhados";

// What the pages say about wanted levels, weapons fired from vehicles and who holds which district.
TEST(SharedFacts, ClaimsOnEveryPageAgreeWithTheWorldNotes)
{
    const World &w = world();
    // Reading problems come first. Each table must also come out non-empty, because an empty one
    // would let checkClaims pass without checking anything.
    EXPECT_TRUE(w.factProblems.empty()) << textcheck::describe(w.factProblems);
    EXPECT_FALSE(w.facts.starsFor.empty()) << "the notes' table of wanted levels";
    EXPECT_FALSE(w.facts.fromVehicle.empty()) << "the notes' list of what fires from a vehicle";
    EXPECT_FALSE(w.facts.takes.empty()) << "the notes' table of vehicle strength";
    EXPECT_FALSE(w.facts.ruledOut.empty()) << "the notes' claims ruled out";
    EXPECT_EQ(w.facts.damage.size(), 22u) << "the firearms' damage on the Weapons pages";
    ASSERT_NE(w.reg.find(kCrew), nullptr);
    for (const char *page : kPages) {
        // Every page, including the cheats page, is checked against the same facts, and the crew's
        // name is passed in so its districts count as held from the start.
        const auto problems = worldnotes::checkClaims(page, w.text(page), w.reg, w.facts, kCrew);
        EXPECT_TRUE(problems.empty()) << textcheck::describe(problems);
    }
}

TEST(SharedFacts, ReadsWantedLevelsAndWhatFiresFromAVehicle)
{
    // Traced through: the "six" row has no number of stars and is reported. SWAT appears at 4 and
    // again at 6; that is reported, and 4 is kept. Names are stored in lower case, and "SWAT, riot
    // police" splits at the comma. The vehicle list carries on past a line break.
    const std::string notes = "| Stars | Who comes |\n|---|---|\n| 4 | SWAT, riot police |\n| six | soldier |\n"
                              "| 6 | SWAT |\n\nFrom a vehicle: 1 Knife One, 2 Gun Three,\n3 Gun Three.\n";
    std::vector<worldnotes::Problem> problems;
    // Items in this catalogue are numbered from 1. "2 Gun Three" is reported because item 2 is Gun
    // Two, while "1 Knife One" and "3 Gun Three" are kept.
    const auto facts = worldnotes::readFacts(notes, {"Knife One", "Gun Two", "Gun Three"}, problems);
    EXPECT_EQ(facts.starsFor, (std::map<std::string, int>{{"riot police", 4}, {"swat", 4}}));
    EXPECT_EQ(facts.fromVehicle, (std::set<std::string>{"Knife One", "Gun Three"}));
    EXPECT_TRUE(mentions(problems, "a wanted level needs a number of stars")) << textcheck::describe(problems);
    EXPECT_TRUE(mentions(problems, "\"SWAT\" comes at two wanted levels")) << textcheck::describe(problems);
    EXPECT_TRUE(mentions(problems, "\"2 Gun Three\" is no number and name")) << textcheck::describe(problems);
}

// ---- The shared-fact checks on real pages with one fault put in ----

// A fault put into a real page by replacing the first occurrence of `find`, and part of the
// message a check must give for it.
struct PageFault {
    // Path as written in kPages, so World::text finds the real page.
    const char *page;
    // Must occur in the page as it is now; replaced() flags a failure when it does not.
    std::string find;
    std::string replace;
    // Only a part of the report, matched with mentions().
    const char *message;
};

// Puts each fault into its page and expects `check(page, text)` to report it.
template <typename Check>
void expectFound(const std::vector<PageFault> &faults, Check check)
{
    const World &w = world();
    for (const auto &f : faults) {
        SCOPED_TRACE(std::string(f.page) + ": " + f.message);
        // Every fault starts from the real page, so faults never stack. The check gets the page
        // path and the faulted text.
        const auto problems = check(std::string(f.page), replaced(w.text(f.page), f.find, f.replace));
        EXPECT_TRUE(mentions(problems, f.message)) << textcheck::describe(problems);
    }
}

TEST(SharedFacts, FaultsPutIntoThePagesAreFound)
{
    const World &w = world();
    // Each message part pins the wording of one check's report. Deleting a whole cheat line shifts
    // every later code up one place, so the check reports the first slot that no longer matches:
    // cheat 43 is then FENGLIDE.
    const std::vector<PageFault> faults = {
        {"eating/Text1.txt", "Roost Burger\t\t$4\t3\t30", "Roost Burger\t\t$5\t3\t30",
         "Roost Burger: price $5, the register has $4"},
        {"eating/Text1.txt", "Cabin Boy\t\t$2", "Cabin Lad\t\t$2", "Pizza Pirata's meal 1 is \"Cabin Boy\""},
        {"gangs/Text1.txt", "the towers of Collier Flats and the pubs of Wrenlow",
         "the towers of Collier Flats and the pubs of Hedgemere",
         "the paragraph on Laneway Kings names Collier Flats, Hedgemere, Lantern Lanes"},
        {"locations/Text1.txt", "Its roads twist through the trees", "Les Corbeaux race its roads through the trees",
         "the paragraph on Mont Aubel names the gangs Les Corbeaux, the register has it held by none"},
        {"locations/Text1.txt", "Les Corbeaux have their workshops along the canal",
         "Fleur Noire have their workshops along the canal",
         "the paragraph on Les Vannelles names the gangs Fleur Noire"},
        {"cheats/Text1.txt", "PRACAGT = Cazador GT", "PRACAGT = Cirrello", "PRACAGT does \"Cirrello\""},
        {"cheats/Text1.txt", "AUBELWHEELIE = Tavrino 600\r\n", "",
         "cheat 43 is FENGLIDE, the register has AUBELWHEELIE"},
        {"weapons/Text1.txt", "the SNAPDARIO cheat gives you another", "the PRACAROSES cheat gives you another",
         "PRACAROSES gives Sweetheart Bouquet, but this entry is not about it"},
        {"weapons/Text1.txt", "The CISTERNOCAN cheat", "The CISTERNACAN cheat",
         "CISTERNACAN looks like a cheat code but is not registered"},
        {"vehicles/Text1.txt", "or type PRACAGT", "or type PIPKART",
         "PIPKART gives Pipsqueak, but this entry is not about it"},
    };
    // Sends each fault to the check that owns its page. A faulted gangs or locations text goes
    // into its own slot of checkTurf while the other page stays real. Every branch returns the
    // same type, as the lambda's deduced return type requires.
    expectFound(faults, [&](const std::string &page, const std::string &text) {
        if (page == "eating/Text1.txt")
            return worldnotes::checkMeals(page, text, w.reg);
        if (page == "gangs/Text1.txt")
            return worldnotes::checkTurf(page, text, "locations/Text1.txt", w.text("locations/Text1.txt"), w.reg);
        if (page == "locations/Text1.txt")
            return worldnotes::checkTurf("gangs/Text1.txt", w.text("gangs/Text1.txt"), page, text, w.reg);
        if (page == "cheats/Text1.txt")
            return worldnotes::checkCheatsPage(page, text, w.reg);
        return worldnotes::checkCheatMentions(page, text, w.reg, page == "vehicles/Text1.txt");
    });
}

// The contradictions the pages once held, and others like them, put back into the real pages.
TEST(SharedFacts, ClaimsAgainstTheWorldNotesAreFound)
{
    const World &w = world();
    // Each replacement rewrites a sentence so that it contradicts the notes: star levels, weapons
    // fired from vehicles, who holds a district, how many city gangs there are, and the rule that
    // the crew's home district is held from the start.
    const std::vector<PageFault> faults = {
        {"weapons/Weapons.txt", "and so do the soldiers who come after you at six stars",
         "and a wanted level of five stars brings soldiers who drop it",
         "\"soldier\" comes at 6 stars, the page says 5"},
        {"cheats/Text1.txt", "KARSTENWAR = Six stars", "KARSTENWAR = Five stars",
         "\"tank\" comes at 6 stars, the page says 5"},
        {"vehicles/Text1.txt", "*Comes at three stars;", "*Comes at four stars;",
         "\"vigilo interceptor\" comes at 3 stars, the page says 4"},
        {"weapons/Text1.txt", "police snipers of a five-star wanted level", "police snipers of a six-star wanted level",
         "\"police sniper\" comes at 5 stars, the page says 6"},
        {"weapons/Weapons.txt", "On foot, one shot at the tyres of a car coming at you spins it out at once.",
         "Shoot the tyres of a chasing car and it spins out at once.",
         "Ironsleet Drum does not fire from a vehicle, the page has it do so (\"chasing car\")"},
        {"weapons/Text1.txt", "so on foot it can stop the police cars of a five-star wanted level one lock at a time",
         "so it is the best answer to a five-star chase on the ring road",
         "Skyhound Launcher does not fire from a vehicle"},
        {"weapons/Weapons.txt", "Its small size lets Rafe fire it from a car",
         "Its size means Rafe cannot fire it from a car",
         "Farrier Sawn-Off fires from a vehicle, the page says it cannot"},
        {"gangs/Text1.txt", "firing Wasp MPs from the saddle", "firing Kovac KR-9s from the saddle",
         "Kovac KR-9 does not fire from a vehicle"},
        {"features/Text1.txt",
         "side story (the Cinder Jackals' once you win their three regions); only the Sorrel Family has none, because "
         "its fall is the main story.",
         "side story; each of the six rival street gangs has one, including the Cinder Jackals once you win their three "
         "countryside regions, while the seventh rival, the Sorrel Family, is the main story.",
         "Cinder Jackals hold no city district, the page counts them among the city gangs"},
        {"features/Text1.txt", "one of the seven city gangs", "one of the eight city gangs",
         "the page counts eight city gangs, the register has 7"},
        {"overview/Text1.txt", "Rafe has to gather the crew on the rooftops of Pedravelha, rebuild it",
         "Rafe has to win back the rooftops of Pedravelha, rebuild his crew",
         "Pedravelha is Os Telhados' from the start: no page has Rafe win it"},
        {"gangs/Text1.txt", "villas in Belvento and most of Hedgemere", "villas in Belvento and most of Wrenlow",
         "the page has Sorrel Family hold Wrenlow, the register has it held by Laneway Kings"},
    };
    expectFound(faults, [&](const std::string &page, const std::string &text) {
        // checkClaims is used for every page here, with the same facts and crew name as the test
        // on the real pages.
        return worldnotes::checkClaims(page, text, w.reg, w.facts, kCrew);
    });
}

// Statements that once strained against other pages, each put back where its mend now stands.
TEST(SharedFacts, StrainsOnceBetweenThePagesAreFound)
{
    const World &w = world();
    // Each replacement takes out the current wording, and the check must object with the quoted
    // part. Worked numbers: at 10 points per rating point, a 9/10 car adds 90, not 9. Four
    // 300-damage shots make 1200 against a helicopter's 800, and three, at 900, would already do.
    // A single 400-damage rocket is too few for an 800 truck.
    const std::vector<PageFault> faults = {
        {"weapons/Text1.txt", "and the whistle is too faint to carry", "and they are completely silent",
         "they whistle softly as they fly"},
        {"weapons/Weapons.txt", "quiet street, so open it before creeping up.", "quiet street.",
         "Rafe opens it before he creeps up"},
        {"walkthrough/Text1.txt", "grab the Longball Bat leaning on the ticket office",
         "pick up the Longball Bat that the second one drops", "Os Ganchos carry the Longball Bat"},
        {"walkthrough/Text1.txt", "at noon, this mission's time limit.", "at noon.", "says it is its time limit"},
        {"features/Text1.txt", "and a stray rocket may blow up", "and he will happily blow up", "never attack Rafe"},
        {"features/Text1.txt",
         "In a rival's district, kill three of its members while in Os Telhados colours (a disguise starts no war)",
         "Start a fight in a rival's district and kill enough of its members", "when Rafe kills three members"},
        {"features/Text1.txt", "kill three of its members while in Os Telhados colours (a disguise starts no war)",
         "kill three of its members", "a disguise starts none"},
        {"gangs/Text1.txt", "All three waves of a war against them wait indoors, so bring",
         "A war against Fleur Noire is won indoors, room by room, so bring", "all three waves wait indoors"},
        {"features/Text1.txt", "The first two waves come on foot and the third in cars",
         "The first waves attack on foot, the last ones arrive in cars", "each wave is named"},
        {"features/Text1.txt", "brings no revenge attack.", "starts no fight.", "neither starts a fight"},
        {"features/Text1.txt", "Cheats work at any time, from the first mission on, and the Cheats page turns",
         "When you have seen the ending, the cheats on the Cheats page turn", "cheats work at any time"},
        {"features/Text1.txt", "from the first mission on, and the Cheats page turns",
         "once you have seen the ending, the Cheats page turns", "never only after it"},
        {"gangs/Text1.txt",
         "each bigger than the last and armed with the gang's own weapons: the first two come on foot and the third in "
         "cars",
         "the first on foot with knives and pistols, the second on foot with submachine guns, the third in cars with "
         "shotguns",
         "each wave carries its own gang's weapons"},
        {"weapons/Weapons.txt",
         "the gun most police officers and bank guards carry, though no gang of Vostrel relies on it",
         "the gun most police officers carry and gang foot soldiers bring to the first wave of a war",
         "no gang carries the plain Brask 9"},
        {"locations/Text1.txt", "Its Rowdian shop is the chain's flagship",
         "Its Rowdian shop sells the best hoodies in Vostrel", "the chain's one list"},
        {"vehicles/Text1.txt", "*Slowest small car: 95 km/h*", "*Slowest car of all: 95 km/h*",
         "a speed record names the group it leads"},
        {"clothing/Text1.txt", "a 9/10 car adds 90", "a 9/10 car adds 9",
         "a 9/10 vehicle adds 90 sex appeal, the page says 9"},
        {"weapons/Weapons.txt", "three bring down a helicopter", "four bring down a helicopter",
         "4 x Thunderlance .50 (300 each) = 1200 against a helicopter, which takes 800: one fewer would do"},
        {"weapons/Text1.txt", "One rocket destroys any car or boat, two destroy a truck or a helicopter,",
         "One rocket destroys any car, truck or boat,",
         "1 x Dunmarr RPG (400 each) = 400 against a truck, which takes 800: too few"},
        {"weapons/Text1.txt", "and two bring down any helicopter", "and a single missile brings down any helicopter",
         "1 x Skyhound Launcher (400 each) = 400 against a helicopter, which takes 800: too few"},
        {"overview/Text1.txt", "is as large as a city:", "is big:", "as large as any one of the three cities"},
        {"locations/Text1.txt", "in the middle of the city's island", "in the middle of the island",
         "a page says which"},
        {"locations/Text1.txt", "Ile Fresnel is a small island of its own in the river:",
         "Ile Fresnel is the island in the river:", "a page says which"},
        {"gangs/Text1.txt", "each rival gang whistles", "each gang whistles", "only the seven rival gangs"},
        {"gangs/Text1.txt", "runs them from the ship-repair hall in Costa Ferrugem but sleeps on a barge",
         "sleeps on a moored barge", "from their ship-repair hall"},
        {"gangs/Text1.txt", "Its men carry Brask 9 Hush pistols (its bodyguards, Vireo Bullpups),",
         "Its men carry Brask 9 Hush pistols and Vireo Bullpups,", "only the Sorrel Family's bodyguards"},
        {"weapons/Weapons.txt", "raids into rival turf", "raids through Pointe-Gaspard",
         "Les Corbeaux raid Pointe-Gaspard, which they hold"},
        {"weapons/Weapons.txt", "It fires for as long as you hold the trigger",
         "It fires as fast as you pull the trigger", "it is fully automatic"},
        {"weapons/Text1.txt", "which tells you which one in a car park has just arrived",
         "which makes them the tool for tracking a stolen vehicle back to its owner", "never whose it is"},
    };
    expectFound(faults, [&](const std::string &page, const std::string &text) {
        return worldnotes::checkClaims(page, text, w.reg, w.facts, kCrew);
    });
}

// The Vehicles page rates sex appeal out of 10, the Clothing page counts it to 1,000: a page must say
// what the one adds to the other, and without the Clothing page's example none does.
TEST(SharedFacts, APageSaysWhatAVehicleRatingAddsToSexAppeal)
{
    const World &w = world();
    // Ten sex-appeal points for each rating point: a 9/10 car adds 9 x 10 = 90.
    EXPECT_EQ(w.facts.appealPerPoint, 10);
    // Counts the examples on all pages, with the given text standing in for the Clothing page, so
    // one page can be changed without touching the shared World.
    const auto examples = [&](const std::string &clothing) {
        size_t n = 0;
        for (const char *page : kPages)
            n += worldnotes::appealExamples(std::string_view(page) == "clothing/Text1.txt" ? clothing : w.text(page))
                     .size();
        return n;
    };
    EXPECT_GT(examples(w.text("clothing/Text1.txt")), 0u);
    // Cutting the one example from the Clothing page must leave no example on any page, so this
    // page carries the only one and has to keep it.
    EXPECT_EQ(examples(replaced(w.text("clothing/Text1.txt"), ": a 9/10 car adds 90.", ".")), 0u);
}

TEST(SharedFacts, ReadsVehicleStrengthSexAppealAndRuledOutClaims)
{
    const std::string notes = "| Vehicle | Takes |\n|---|---|\n| Car | 400 |\n| boat | lots |\n\n"
                              "| Rating out of 10 | Sex appeal while driving |\n|---|---|\n| 2 | 25 |\n\n"
                              "| About | Pattern | Unless | Truth |\n|---|---|---|---|\n"
                              "| Zorbo | \\b(red\\|blue)\\b | \\bpaint | it is green |\n"
                              "| | (unclosed | | broken |\n"
                              "| | | | no pattern |\n";
    std::vector<worldnotes::Problem> problems;
    const auto facts = worldnotes::readFacts(notes, {}, problems);
    // The "boat | lots" row is reported, and only the car survives, under a lower-case key.
    EXPECT_EQ(facts.takes, (std::map<std::string, int>{{"car", 400}}));
    EXPECT_TRUE(mentions(problems, "a vehicle's strength needs a kind and a number")) << textcheck::describe(problems);
    EXPECT_EQ(facts.appealPerPoint, 0); // 25 is no whole number of points per rating point
    EXPECT_TRUE(mentions(problems, "expected one row: a rating and its sex appeal")) << textcheck::describe(problems);
    EXPECT_TRUE(mentions(problems, "a pattern that is no regular expression")) << textcheck::describe(problems);
    EXPECT_TRUE(mentions(problems, "a ruled-out claim needs a pattern and the truth")) << textcheck::describe(problems);
    // Only the Zorbo row survives: the "(unclosed" pattern fails to compile, and the last row has
    // no pattern.
    ASSERT_EQ(facts.ruledOut.size(), 1u);
    const auto &claim = facts.ruledOut.front();
    EXPECT_EQ(claim.about, "Zorbo");
    EXPECT_EQ(claim.line, 12);
    EXPECT_TRUE(std::regex_search("a Blue door", claim.pattern)); // "\|" is the pattern's "|", case ignored
    EXPECT_FALSE(std::regex_search("a green door", claim.pattern));
    ASSERT_TRUE(claim.unless.has_value());
    EXPECT_TRUE(std::regex_search("fresh PAINT", *claim.unless));
}

TEST(SharedFacts, GridFaultsAreFound)
{
    // A catalogue of 46 items: the first 40 in the grid in reading order, the last 6 without.
    std::vector<std::string> catalogue;
    // Cell i holds item i + 1 at row i / 10, column i % 10. For example, i = 14 is Item 15 at row
    // 1, column 4, with control Image15.
    std::vector<worldnotes::GridCell> cells;
    for (int i = 1; i <= 46; ++i)
        catalogue.push_back("Item " + std::to_string(i));
    for (int i = 0; i < 40; ++i)
        cells.push_back({i / 10, i % 10, "Image" + std::to_string(i + 1), i + 1, catalogue[i], i + 10});
    // Items 41 to 46 have no pictogram. The clean grid must pass first, so each case below shows
    // only the fault it adds.
    const std::vector<int> without = {41, 42, 43, 44, 45, 46};
    ASSERT_TRUE(worldnotes::checkGrid(cells, without, catalogue).empty());

    struct Case {
        const char *what;
        // A plain function pointer; the captureless generic lambdas below convert to it.
        void (*fault)(std::vector<worldnotes::GridCell> &, std::vector<int> &);
        const char *message;
    };
    // g[1] sits at row 0, column 1. Moving it to column 0 collides with g[0], and column 10 leaves
    // the range 0 to 9. Pushing 2 onto `without` places item 2 twice, popping `without` leaves
    // item 46 nowhere, and popping the grid leaves 39 cells.
    const Case cases[] = {
        {"another name", [](auto &g, auto &) { g[1].name = "Club"; },
         "item 2 is \"Item 2\" in the catalogue, \"Club\" in the grid"},
        {"a cell twice", [](auto &g, auto &) { g[1].column = 0; }, "the cell is taken twice"},
        {"outside", [](auto &g, auto &) { g[1].column = 10; }, "outside the 10 x 4 grid"},
        {"a control twice", [](auto &g, auto &) { g[1].control = "Image1"; }, "Image1 stands in two cells"},
        {"an item twice", [](auto &, auto &w) { w.push_back(2); }, "Item 2 is placed twice"},
        {"an item nowhere", [](auto &, auto &w) { w.pop_back(); },
         "Item 46 is neither in the grid nor without a pictogram"},
        {"a cell missing", [](auto &g, auto &) { g.pop_back(); }, "the pictogram table has 39 cells"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Copies for each case, so one fault never leaks into the next.
        auto g = cells;
        auto w = without;
        c.fault(g, w);
        const auto problems = worldnotes::checkGrid(g, w, catalogue);
        EXPECT_TRUE(mentions(problems, c.message)) << textcheck::describe(problems);
    }
}

} // namespace
