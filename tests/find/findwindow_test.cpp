// Find in the guide, driven as a user does: Ctrl+F on the menu, typing, Up and Down, Enter and
// double clicks; and find in a page on the guide's own Weapons page. Words come from the stable
// names of the guide (assets/WORLD.md); what they should find is counted in the texts at test time.
#include "assets.h"
#include "controls.h"
#include "find.h"
#include "findbar.h"
#include "findwindow.h"
#include "guidetest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>

#include <algorithm>
#include <functional>
#include <set>

namespace vostrel::test {
namespace {

using namespace vostrel::forms;

// A match as the plain oracle finds it: each panel's text searched with QString::indexOf.
struct Expected {
    const FormSpec *page;
    const ControlSpec *panel;
    qsizetype start;
};

// The menu's topic buttons as they read: the left column top to bottom, then the right column.
const FormSpec *const kMenuOrder[]
    = {&Features, &Clothing, &Eating, &Gangs, &Locations, &Cheats, &Weapons, &Walkthrough, &Vehicles, &Overview};

std::vector<Expected> expectedMatches(const QString &word)
{
    std::vector<Expected> found;
    for (const FormSpec *page : kMenuOrder) {
        std::vector<const ControlSpec *> panels;
        for (const ControlSpec *control : page->controls) {
            if (control->kind == ControlKind::TextBox)
                panels.push_back(control);
        }
        std::sort(panels.begin(), panels.end(),
                  [](auto *a, auto *b) { return a->keyboard.tabIndex < b->keyboard.tabIndex; });
        for (const ControlSpec *panel : panels) {
            const QString text = loadPageText(panel->text);
            for (qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
                 at = text.indexOf(word, at + word.size(), Qt::CaseInsensitive))
                found.push_back({page, panel, at});
        }
    }
    return found;
}

int pagesOf(const std::vector<Expected> &matches)
{
    std::set<const FormSpec *> pages;
    for (const Expected &match : matches)
        pages.insert(match.page);
    return int(pages.size());
}

// Stable names of the guide (assets/WORLD.md), by kind. The texts may be reworded at any time,
// so each test takes the first name that has what it needs.
const QStringList kRightPanelWeapons = {"Pepperpot",    "Weeper",  "Firewater", "Dunmarr",  "Skyhound",
                                        "Dragonbreath", "Buzzsaw", "Mortarman", "Snapjack", "Owl-Eye"};
const QStringList kWeapons
    = QStringList{"Drumline", "Thunderlance", "Stoat", "Ironsleet", "Vireo", "Hawkreach"} + kRightPanelWeapons;
const QStringList kCities = {"Alvarenza", "Port Varenne", "Bellcaster"};
const QStringList kOtherNames
    = {"Rafe",       "Os Telhados",  "Sorrel",   "Laneway Kings",  "Cinder Jackals", "Big Bolo",
       "Cluckhouse", "Pizza Pirata", "Kickback", "Dockside Denim", "Glint"};

QString pickWord(const QStringList &candidates, const std::function<bool(const std::vector<Expected> &)> &fits)
{
    for (const QString &word : candidates) {
        if (fits(expectedMatches(word)))
            return word;
    }
    ADD_FAILURE() << "no name fits any more; the texts changed: pick other names";
    return {};
}

class FindInGuide : public Guide
{
protected:
    void SetUp() override
    {
        menu = show(Vostrel);
        ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
    }

    void press(QWidget *window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
    }

    // Ctrl+F on the menu, then the words typed into the field.
    FindWindow *find(const QString &words)
    {
        QApplication::setActiveWindow(menu); // as a click on the menu does
        press(menu, Qt::Key_F, Qt::ControlModifier);
        FindWindow *window = FindWindow::of(menu);
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        field(window)->selectAll();
        QTest::keyClicks(field(window), words);
        return window;
    }

    static QLineEdit *field(FindWindow *window) { return window->findChild<QLineEdit *>("FindField"); }
    static QListView *list(FindWindow *window) { return window->findChild<QListView *>("FindResults"); }
    static QString status(FindWindow *window) { return window->findChild<QLabel *>("FindStatus")->text(); }

    static QStringList rowPages(FindWindow *window)
    {
        QStringList pages;
        QAbstractItemModel *model = list(window)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            pages << model->index(row, 0).data(Qt::UserRole).toString();
        return pages;
    }

    // After a result was opened: the page is in front, the focus in the panel that holds the
    // match, exactly the match selected and in sight.
    void expectOpened(const Expected &match, const QString &word)
    {
        Form *page = registry.window(*match.page);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(page));
        auto *panel = dynamic_cast<TextPanel *>(QApplication::focusWidget());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->window(), page);
        EXPECT_EQ(page->controlOf(panel), match.panel);
        const QTextCursor cursor = panel->textCursor();
        EXPECT_EQ(cursor.selectionStart(), match.start);
        EXPECT_EQ(cursor.selectionEnd(), match.start + word.size());
        EXPECT_EQ(cursor.selectedText().toLower(), word.toLower());
        QTextCursor start(cursor);
        start.setPosition(cursor.selectionStart());
        EXPECT_TRUE(panel->viewport()->rect().contains(panel->cursorRect(start)));
        EXPECT_TRUE(panel->viewport()->rect().contains(panel->cursorRect(cursor)));
    }

    Form *menu = nullptr;
};

TEST_F(FindInGuide, CtrlFOnTheMenuOpensTheWindowWhichReadsNoTextBeforeTheFirstSearch)
{
    EXPECT_EQ(FindWindow::of(menu), nullptr);
    press(menu, Qt::Key_F, Qt::ControlModifier);
    FindWindow *window = FindWindow::of(menu);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(window->windowTitle(), "Find in the guide");
    EXPECT_EQ(QApplication::focusWidget(), field(window));
    EXPECT_EQ(field(window)->accessibleName(), "Find in the guide");
    EXPECT_EQ(list(window)->accessibleName(), "Matches");
    EXPECT_EQ(window->search(), nullptr) << "no text is decoded until something is searched for";
    QTest::keyClicks(field(window), "b");
    EXPECT_NE(window->search(), nullptr);

    press(window, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), list(window)) << "the field, then the list";
    press(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible()) << "Esc closes the window from the list too";
    // Opened again, it is the same window with its field ready to be typed over.
    QApplication::setActiveWindow(menu);
    press(menu, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(FindWindow::of(menu), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(field(window)->selectedText(), "b");
}

TEST_F(FindInGuide, OnlyAWindowThatLeadsToPagesHasOne)
{
    // The splash leads to no page: Ctrl+F there opens nothing.
    registry.Show(Load);
    Form *splash = registry.window(Load);
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
    QApplication::setActiveWindow(splash);
    press(splash, Qt::Key_F, Qt::ControlModifier);
    settle();
    EXPECT_EQ(FindWindow::of(splash), nullptr);
    EXPECT_EQ(FindWindow::of(menu), nullptr) << "nor does the menu's open from another window";
}

TEST_F(FindInGuide, AWordOnOnePageOnSeveralAndOnNone)
{
    const QString words[] = {
        pickWord(kWeapons, [](const auto &m) { return pagesOf(m) == 1; }),
        pickWord(kCities, [](const auto &m) { return pagesOf(m) > 2; }),
        "Quernwick", // named nowhere
    };
    FindWindow *window = find("");
    ASSERT_NE(window, nullptr);
    for (const QString &word : words) {
        SCOPED_TRACE(word.toStdString());
        const std::vector<Expected> expected = expectedMatches(word);
        field(window)->selectAll();
        QTest::keyClicks(field(window), word);
        QStringList pages;
        for (const Expected &match : expected)
            pages << QString::fromUtf8(match.page->name.data());
        EXPECT_EQ(rowPages(window), pages) << "one row per match, page by page in the menu's order";
        const QColor base = field(window)->palette().color(QPalette::Base);
        if (expected.empty()) {
            EXPECT_EQ(status(window), "No matches");
            EXPECT_GT(base.red(), base.green() + 20) << "the field turns reddish";
            EXPECT_FALSE(list(window)->currentIndex().isValid());
        } else {
            EXPECT_EQ(status(window),
                      QStringLiteral("%1 match%2 on %3 page%4")
                          .arg(expected.size())
                          .arg(expected.size() == 1 ? "" : "es")
                          .arg(pagesOf(expected))
                          .arg(pagesOf(expected) == 1 ? "" : "s"));
            EXPECT_EQ(list(window)->currentIndex().row(), 0) << "the first row is selected at once";
            EXPECT_TRUE(list(window)->selectionModel()->isRowSelected(0, {}));
            // The row shows the page and the line around the match.
            const QString shown = list(window)->model()->index(0, 0).data(Qt::DisplayRole).toString();
            EXPECT_TRUE(shown.contains(word, Qt::CaseInsensitive)) << shown.toStdString();
            EXPECT_TRUE(shown.startsWith(pages.first() + ": ")) << shown.toStdString();
        }
    }
}

TEST_F(FindInGuide, TheSearchTakesThePagesInTheOrderTheMenusButtonsRead)
{
    // Clicked in the order the keyboard walks the menu, the topic buttons open the pages in the
    // order the find window lists them.
    std::vector<const FormSpec *> opened;
    for (const ControlSpec *area : Vostrel.keyboardButtons) {
        if (area->rect.x >= 217 && area->rect.x < 424)
            continue; // the middle column: Zavev and Exit
        QApplication::setActiveWindow(menu);
        clickAt(menu, {area->rect.x + area->rect.width / 2, area->rect.y + area->rect.height / 2});
        for (const FormSpec *form : forms::table()) {
            if (loaded(*form) && form != &Vostrel && std::find(opened.begin(), opened.end(), form) == opened.end())
                opened.push_back(form);
        }
    }
    const std::span<const FormSpec *const> order = Vostrel.pages;
    EXPECT_EQ(opened, std::vector<const FormSpec *>(order.begin(), order.end()));
    EXPECT_EQ(opened, std::vector<const FormSpec *>(std::begin(kMenuOrder), std::end(kMenuOrder)));

    // Every name of the guide lists its matches page by page in that order.
    FindWindow *window = find("");
    ASSERT_NE(window, nullptr);
    std::set<const FormSpec *> seen;
    for (const QString &word : kWeapons + kCities + kOtherNames) {
        const std::vector<Expected> expected = expectedMatches(word);
        QStringList pages;
        for (const Expected &match : expected) {
            pages << QString::fromUtf8(match.page->name.data());
            seen.insert(match.page);
        }
        field(window)->selectAll();
        QTest::keyClicks(field(window), word);
        EXPECT_EQ(rowPages(window), pages) << word.toStdString();
    }
    EXPECT_GE(seen.size(), 7u) << "the names reach most pages";
}

TEST_F(FindInGuide, TheListStopsAtAFewHundredRowsAndSaysHowManyMore)
{
    // At most 300 rows of matches, as the guide promises, then one that says how many more.
    constexpr std::size_t kRows = 300;
    const std::vector<Expected> expected = expectedMatches("e");
    ASSERT_GT(expected.size(), kRows);
    FindWindow *window = find("e");
    ASSERT_NE(window, nullptr);
    QAbstractItemModel *model = list(window)->model();
    ASSERT_EQ(model->rowCount(), int(kRows) + 1);
    const QModelIndex last = model->index(int(kRows), 0);
    EXPECT_EQ(last.data().toString(), QStringLiteral("and %1 more").arg(expected.size() - kRows));
    EXPECT_FALSE(last.flags().testFlag(Qt::ItemIsSelectable));

    // Down from the field never lands on that row; the focus stays in the field.
    for (std::size_t i = 0; i < kRows + 5; ++i)
        press(window, Qt::Key_Down);
    EXPECT_EQ(list(window)->currentIndex().row(), int(kRows) - 1);
    EXPECT_EQ(QApplication::focusWidget(), field(window));
}

TEST_F(FindInGuide, EnterOpensTheChosenMatchSelectedExactlyInThePanelThatHoldsIt)
{
    // A weapon of the right-hand panel of the Weapons page, which does not take the focus by
    // itself, and not its first match, so that Down has to choose it.
    const auto inRightPanel = [](const std::vector<Expected> &matches) {
        return std::find_if(matches.begin() + (matches.empty() ? 0 : 1), matches.end(),
                            [](const Expected &m) { return m.panel == &weapons::rightText; });
    };
    const QString word = pickWord(kRightPanelWeapons, [&](const auto &m) { return inRightPanel(m) != m.end(); });
    const std::vector<Expected> expected = expectedMatches(word);
    const int row = int(inRightPanel(expected) - expected.begin());
    ASSERT_LT(row, int(FindWindow::kShownMatches));

    FindWindow *window = find(word.toLower());
    ASSERT_NE(window, nullptr);
    press(window, Qt::Key_Down);
    press(window, Qt::Key_Up);
    for (int i = 0; i < row; ++i)
        press(window, Qt::Key_Down);
    EXPECT_EQ(list(window)->currentIndex().row(), row);
    EXPECT_EQ(QApplication::focusWidget(), field(window));
    press(window, Qt::Key_Return);
    expectOpened(expected[std::size_t(row)], word);
    EXPECT_TRUE(window->isVisible()) << "the window stays for the next match";
}

TEST_F(FindInGuide, AnOpenPageComesToTheFrontWithItsSelectionMoved)
{
    // Two matches in one panel, far enough apart for the panel to scroll between them.
    const auto farApart = [](const std::vector<Expected> &m) -> std::pair<std::size_t, std::size_t> {
        for (std::size_t i = 0; i < m.size(); ++i) {
            for (std::size_t j = i + 1; j < m.size() && j < FindWindow::kShownMatches; ++j) {
                if (m[j].page == m[i].page && m[j].panel == m[i].panel && m[j].start - m[i].start > 3000)
                    return {i, j};
            }
        }
        return {0, 0};
    };
    const QString word = pickWord(kCities, [&](const auto &m) { return farApart(m).second != 0; });
    const std::vector<Expected> expected = expectedMatches(word);
    const auto [a, b] = farApart(expected);
    ASSERT_NE(b, 0u);
    const FormSpec &form = *expected[a].page;

    Form *page = show(form);
    auto *panel = dynamic_cast<TextPanel *>(page->widgetOf(*expected[a].panel));
    ASSERT_NE(panel, nullptr);
    QApplication::setActiveWindow(menu);
    FindWindow *window = find(word);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    list(window)->setCurrentIndex(list(window)->model()->index(int(b), 0));
    press(window, Qt::Key_Return);
    EXPECT_EQ(registry.window(form), page) << "not built again";
    expectOpened(expected[b], word);
    SCOPED_TRACE("after a double click");
    const int scrolled = panel->verticalScrollBar()->value();
    EXPECT_GT(scrolled, 0);

    // A double click on a row does the same.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QListView *view = list(window);
    view->scrollTo(view->model()->index(int(a), 0));
    const QRect row = view->visualRect(view->model()->index(int(a), 0));
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       view->viewport()->mapTo(window, row.center()));
    expectOpened(expected[a], word);
    EXPECT_EQ(registry.window(form), page);
}

TEST_F(FindInGuide, TheWindowBelongsToTheMenuAndNeverKeepsTheProgramAlive)
{
    FindWindow *window = find("Brask");
    ASSERT_NE(window, nullptr);
    // The menu unloaded with a page open: the window goes with the menu, the page runs on.
    show(Gangs);
    registry.Unload(Vostrel);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(registry.hasEnded());
    registry.Unload(Gangs);
    EXPECT_TRUE(registry.hasEnded()) << "the find window does not count as a form";
}

TEST_F(FindInGuide, EndClosesTheFindWindowWithEverythingElse)
{
    FindWindow *window = find("Brask");
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(menu);
    clickAt(menu, {324, 440}); // Exit
    EXPECT_TRUE(registry.hasEnded());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FindInGuide, TheMenusTwelveAreasStillDoWhatTheyDid)
{
    // With the find window open beside it, each area shows its form and nothing else.
    FindWindow *window = find("Brask");
    ASSERT_NE(window, nullptr);
    const struct {
        QPoint centre;
        const FormSpec *form; // null: Exit
    } areas[] = {
        {{112, 236}, &Features},  {{528, 236}, &Cheats},      {{112, 288}, &Clothing}, {{528, 288}, &Weapons},
        {{112, 340}, &Eating},    {{528, 340}, &Walkthrough}, {{112, 388}, &Gangs},    {{528, 388}, &Vehicles},
        {{112, 440}, &Locations}, {{528, 436}, &Overview},    {{320, 388}, &Quillon},  {{324, 440}, nullptr},
    };
    std::set<const FormSpec *> open{&Vostrel};
    for (const auto &area : areas) {
        SCOPED_TRACE(area.form ? area.form->name : "Exit");
        QApplication::setActiveWindow(menu);
        clickAt(menu, area.centre);
        if (!area.form) {
            EXPECT_TRUE(registry.hasEnded());
            EXPECT_EQ(registry.exitCode(), 0);
            break;
        }
        open.insert(area.form);
        for (const FormSpec *form : forms::table())
            EXPECT_EQ(loaded(*form), open.count(form) == 1) << form->name;
        EXPECT_TRUE(QTest::qWaitForWindowActive(registry.window(*area.form)));
        EXPECT_TRUE(menu->isVisible());
    }
}

TEST_F(FindInGuide, OnTheWeaponsPageCtrlFSearchesThePanelWithTheFocus)
{
    Form *page = show(Weapons);
    ASSERT_TRUE(QTest::qWaitForWindowActive(page));
    auto *left = dynamic_cast<TextPanel *>(page->widgetOf(weapons::leftText));
    auto *right = dynamic_cast<TextPanel *>(page->widgetOf(weapons::rightText));
    ASSERT_EQ(QApplication::focusWidget(), left);
    press(page, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), right);

    // A weapon of the right-hand half of the catalogue, counted in each panel's own text.
    QString word;
    for (const QString &candidate : kRightPanelWeapons) {
        if (word.isEmpty() && right->toPlainText().contains(candidate, Qt::CaseInsensitive))
            word = candidate;
    }
    const qsizetype inRight = right->toPlainText().count(word, Qt::CaseInsensitive);
    ASSERT_GT(inRight, 0) << "the texts changed: pick another word";
    press(page, Qt::Key_F, Qt::ControlModifier);
    FindBar *bar = FindBar::of(right);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(FindBar::of(left), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), word.toLower());
    EXPECT_EQ(bar->status(), QStringLiteral("1 of %1").arg(inRight));
    EXPECT_EQ(right->textCursor().selectedText(),
              right->toPlainText().mid(right->toPlainText().indexOf(word, 0, Qt::CaseInsensitive), word.size()));
    EXPECT_FALSE(left->textCursor().hasSelection());

    press(page, Qt::Key_Escape);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), right);
    EXPECT_TRUE(loaded(Weapons)) << "Esc closed the bar, not the page";
    press(page, Qt::Key_Escape);
    EXPECT_FALSE(loaded(Weapons)) << "with the bar closed, Esc closes the page";
}

} // namespace
} // namespace vostrel::test
