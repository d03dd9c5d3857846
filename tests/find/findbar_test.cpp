// The find bar of a text panel: searching as one types, next and previous with their wrap, no
// match, Esc before the window's own Esc, the selection a screen reader reads, zoom.
#include "controls.h"
#include "findbar.h"
#include "guitest.h"
#include "shared.h"
#include "textzoom.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <gtest/gtest.h>

namespace vostrel::test {
namespace {

// A long text with "Drumline" written three ways on three lines far apart.
QString fixtureText()
{
    QStringList lines;
    for (int i = 0; i < 150; ++i) {
        if (i == 20)
            lines << QStringLiteral("Line 20: the Drumline .45 rattles.");
        else if (i == 75)
            lines << QStringLiteral("Line 75:\tDRUMLINE in capitals after a tab.");
        else if (i == 130)
            lines << QStringLiteral("Line 130: a drumline at the end.");
        else
            lines << QStringLiteral("Line %1: nothing of note here, only words to fill the panel.").arg(i);
    }
    return lines.join(u'\n');
}

// Builds a window holding one TextPanel, with a find bar and a zoom attached, and records each
// offset where the word occurs in any case. Tests compare the selection's start with these
// offsets.
class FindBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(400, 280);
        panel = new TextPanel(kSpec, fixtureText(), &window);
        FindBar::attach(panel);
        new TextZoom(panel);
        // The panel is placed by hand inside the window; the bar and scroll-bar checks measure
        // against this geometry.
        panel->setGeometry(8, 8, 350, 249);
        window.show();
        // Keys go to the window handle, so the window must be active before any test presses them.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        panel->setFocus();
        // The offsets come from the panel's own plain text rather than fixtureText, so they are in
        // the same positions the cursor reports.
        text = panel->toPlainText();
        // Each search restarts one past the last hit, so every start is found; exactly 3 confirms
        // the fixture.
        for (qsizetype at = text.indexOf(u"drumline", 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(u"drumline", at + 1, Qt::CaseInsensitive))
            drumlines.push_back(at);
        ASSERT_EQ(drumlines.size(), 3u);
    }

    // Keys as the user presses them: to the active window, through its shortcuts.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sending to the window handle rather than a widget lets window shortcuts such as Ctrl+F,
        // F3 and Esc be dispatched as for a real key press.
        QTest::keyClick(window.windowHandle(), Qt::Key(key), modifiers);
    }

    FindBar *openBar()
    {
        // The bar is built on the first Ctrl+F. Opening it must show it and move focus into its
        // field.
        press(Qt::Key_F, Qt::ControlModifier);
        FindBar *bar = FindBar::of(panel);
        EXPECT_NE(bar, nullptr);
        if (bar) {
            EXPECT_TRUE(bar->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), field(bar));
        }
        // The bar may be null after a failed expectation; callers that need it ASSERT on it.
        return bar;
    }

    static QLineEdit *field(FindBar *bar) { return bar->findChild<QLineEdit *>("FindField"); }

    qsizetype selectionStart() const { return panel->textCursor().selectionStart(); }
    QString selected() const { return panel->textCursor().selectedText(); }

    // The selection lies wholly inside the part of the panel not covered by anything.
    bool selectionInSight() const
    {
        // Both ends of the selection are checked: a cursor placed at its start and the panel's own
        // cursor at its end must each lie inside the viewport rectangle. That rectangle no longer
        // includes the bar's strip.
        QTextCursor start = panel->textCursor();
        start.setPosition(start.selectionStart());
        const QRect view = panel->viewport()->rect();
        return view.contains(panel->cursorRect(start)) && view.contains(panel->cursorRect());
    }

    // The highlights are exactly the matches lying in sight.
    void expectHighlightsAreTheMatchesInSight(const char *where, const QString &typed = "drumline")
    {
        SCOPED_TRACE(where);
        // The blocks under the viewport's top-left and bottom-right pixels bound the view. A match
        // is in sight if it starts between the top block's start and the bottom block's end.
        const QTextBlock top = panel->cursorForPosition(QPoint(0, 0)).block();
        const QPoint corner(panel->viewport()->width() - 1, panel->viewport()->height() - 1);
        const QTextBlock bottom = panel->cursorForPosition(corner).block();
        std::vector<qsizetype> inSight;
        for (qsizetype at : drumlines) {
            if (at >= top.position() && at < bottom.position() + bottom.length())
                inSight.push_back(at);
        }
        std::vector<qsizetype> lit;
        for (const QTextEdit::ExtraSelection &mark : panel->extraSelections()) {
            // Every highlight must cover exactly the typed word, in any case.
            EXPECT_EQ(mark.cursor.selectedText().toLower(), typed);
            lit.push_back(mark.cursor.selectionStart());
        }
        // The highlights must match in sight one for one and in text order, with none missing and
        // none extra.
        EXPECT_EQ(lit, inSight);
    }

    static constexpr ControlSpec kSpec{.name = "Text1", .kind = ControlKind::TextBox, .font = &forms::TextPanelFont};
    QWidget window;
    TextPanel *panel = nullptr;
    QString text;
    std::vector<qsizetype> drumlines;
};

TEST_F(FindBarTest, TakesNoRoomUntilCtrlFOpensItOverThePanelsBottomEdge)
{
    const QRect fullView = panel->viewport()->geometry();
    // Before the first Ctrl+F, FindBar::of finds nothing on the panel.
    EXPECT_EQ(FindBar::of(panel), nullptr) << "nothing is built before the first Ctrl+F";

    FindBar *bar = openBar();
    ASSERT_NE(bar, nullptr);
    const QRect view = panel->viewport()->geometry();
    EXPECT_EQ(view.top(), fullView.top());
    // The viewport keeps its top and shrinks at the bottom by exactly the bar's height.
    EXPECT_EQ(view.bottom() + bar->height(), fullView.bottom()) << "the text gives up the bar's strip";
    // The bar sits right under the viewport and is just as wide. It stays left of the vertical
    // scroll bar, which still spans the panel's full height inside the frame.
    EXPECT_EQ(bar->geometry(), QRect(view.left(), view.bottom() + 1, view.width(), bar->height()));
    EXPECT_LT(bar->geometry().right(), panel->verticalScrollBar()->mapTo(panel, QPoint(0, 0)).x())
        << "the scroll bar stays whole";
    EXPECT_EQ(panel->verticalScrollBar()->height() + 2 * panel->frameWidth(), panel->height());
    EXPECT_LE(bar->height(), 40) << "a slim strip";

    EXPECT_EQ(field(bar)->accessibleName(), "Find in this text");
    for (auto *button : bar->findChildren<QToolButton *>())
        EXPECT_FALSE(button->accessibleName().isEmpty());

    press(Qt::Key_Escape);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(panel->viewport()->geometry(), fullView) << "closed, it gives the room back";
}

TEST_F(FindBarTest, TypingSelectsTheFirstMatchAtOrAfterTheCaretAndMarksThoseInSight)
{
    // The caret a little after the first match: the search starts there.
    QTextCursor caret = panel->textCursor();
    // The caret at drumlines[0] + 3 is past the first match's start. The first match at or after
    // the caret is therefore the second one, in capitals, counted as "2 of 3".
    caret.setPosition(int(drumlines[0] + 3));
    panel->setTextCursor(caret);

    FindBar *bar = openBar();
    QTest::keyClicks(field(bar), "drum");
    EXPECT_EQ(selectionStart(), drumlines[1]);
    EXPECT_EQ(selected(), "DRUM") << "the text as written is selected";
    EXPECT_EQ(bar->status(), "2 of 3");
    EXPECT_TRUE(selectionInSight());
    expectHighlightsAreTheMatchesInSight("after typing", "drum");

    // Typing on narrows the search from the same place.
    QTest::keyClicks(field(bar), "LINE");
    // Adding letters searches again from the same starting place, not from after the current
    // match, so the selection stays on the second match.
    EXPECT_EQ(selectionStart(), drumlines[1]);
    EXPECT_EQ(selected(), "DRUMLINE");

    // A blank typed as a space matches the tab in the text.
    field(bar)->setText("75: drumline");
    EXPECT_EQ(selected(), "75:\tDRUMLINE");
}

TEST_F(FindBarTest, NextAndPreviousWrapRoundAndSaySo)
{
    FindBar *bar = openBar();
    QTest::keyClicks(field(bar), "drumline");
    ASSERT_EQ(selectionStart(), drumlines[0]);
    EXPECT_EQ(bar->status(), "1 of 3");

    // Starting on match 0: Return goes to 1, and F3 goes to 2. Enter past the last match wraps to
    // 0 and says "from the top", and Shift+Return before the first wraps to 2 and says "from the
    // bottom". Shift+F3 and Shift+Return then walk back to 0 with no wrap note, and focus stays in
    // the field throughout.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::size_t expected;
        const char *status;
    } steps[] = {
        {Qt::Key_Return, Qt::NoModifier, 1, "2 of 3"},
        {Qt::Key_F3, Qt::NoModifier, 2, "3 of 3"},
        {Qt::Key_Enter, Qt::NoModifier, 0, "1 of 3, from the top"},
        {Qt::Key_Return, Qt::ShiftModifier, 2, "3 of 3, from the bottom"},
        {Qt::Key_F3, Qt::ShiftModifier, 1, "2 of 3"},
        {Qt::Key_Return, Qt::ShiftModifier, 0, "1 of 3"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.status);
        press(step.key, step.modifiers);
        EXPECT_EQ(selectionStart(), drumlines[step.expected]);
        EXPECT_EQ(selected().toLower(), "drumline");
        EXPECT_EQ(bar->status(), step.status);
        EXPECT_TRUE(selectionInSight());
        expectHighlightsAreTheMatchesInSight("after a step");
        EXPECT_EQ(QApplication::focusWidget(), field(bar));
    }

    // F3 works from the panel too, and so do the bar's buttons.
    panel->setFocus();
    press(Qt::Key_F3);
    EXPECT_EQ(selectionStart(), drumlines[1]);
    // The first tool button steps back, here from match 1 to match 0.
    bar->findChildren<QToolButton *>()[0]->click(); // previous
    EXPECT_EQ(selectionStart(), drumlines[0]);

    // The reader clicked further down: next goes on from there.
    QTextCursor caret = panel->textCursor();
    // Twenty characters past the second match's start is beyond it, so the next match from the
    // caret is the third.
    caret.setPosition(int(drumlines[1] + 20));
    panel->setTextCursor(caret);
    bar->findNext();
    EXPECT_EQ(selectionStart(), drumlines[2]);
}

TEST_F(FindBarTest, NoMatchSaysSoTurnsTheFieldReddishAndLeavesNothingSelected)
{
    FindBar *bar = openBar();
    const QColor usual = field(bar)->palette().color(QPalette::Base);
    QTest::keyClicks(field(bar), "drum");
    ASSERT_TRUE(panel->textCursor().hasSelection());
    // "drumkit" matches nothing in the text.
    QTest::keyClicks(field(bar), "kit");
    EXPECT_EQ(bar->status(), "No matches");
    EXPECT_FALSE(panel->textCursor().hasSelection());
    EXPECT_TRUE(panel->extraSelections().isEmpty());
    const QColor reddish = field(bar)->palette().color(QPalette::Base);
    // The field counts as reddish when its base colour's red exceeds its green by more than 20.
    EXPECT_GT(reddish.red(), reddish.green() + 20) << "the field turns reddish";
    press(Qt::Key_Return);
    press(Qt::Key_F3);
    EXPECT_FALSE(panel->textCursor().hasSelection()) << "stepping with nothing found does nothing";

    // Back to a word that matches: back to the usual colour, from where the caret stayed.
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Backspace);
    // Three backspaces leave "drum", which matches again from where the caret stayed: the first
    // match, written "Drum".
    EXPECT_EQ(selected(), "Drum");
    EXPECT_EQ(field(bar)->palette().color(QPalette::Base), usual);
}

TEST_F(FindBarTest, EscClosesTheBarBeforeTheWindowsOwnEscAndKeepsTheMatchSelected)
{
    // What a page does with Esc: closes itself.
    QShortcut pageEscape(QKeySequence(Qt::Key_Escape), &window);
    int pageClosings = 0;
    QObject::connect(&pageEscape, &QShortcut::activated, [&] { ++pageClosings; });

    FindBar *bar = openBar();
    QTest::keyClicks(field(bar), "drumline");
    press(Qt::Key_Return);
    ASSERT_EQ(selectionStart(), drumlines[1]);

    press(Qt::Key_Escape); // from the field
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(pageClosings, 0);
    // Closing the bar hands focus back to the panel and leaves the selection.
    EXPECT_EQ(QApplication::focusWidget(), panel);
    EXPECT_EQ(selectionStart(), drumlines[1]) << "the last match stays selected";
    EXPECT_EQ(selected(), "DRUMLINE");
    EXPECT_TRUE(panel->extraSelections().isEmpty()) << "the highlights go with the bar";

    // Opened again it searches again; Esc from the panel closes it as well.
    openBar();
    // On reopening, the field's previous words are preselected and the search runs again from the
    // caret, landing on the same match.
    EXPECT_EQ(field(bar)->selectedText(), "drumline");
    EXPECT_EQ(selectionStart(), drumlines[1]);
    panel->setFocus();
    press(Qt::Key_Escape);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(pageClosings, 0);

    // With the bar closed, Esc reaches the window's shortcut, which counts one closing.
    press(Qt::Key_Escape); // the bar is closed: Esc is the window's again
    EXPECT_EQ(pageClosings, 1);
}

TEST_F(FindBarTest, TheMatchIsTheSelectionAScreenReaderReads)
{
    FindBar *bar = openBar();
    QTest::keyClicks(field(bar), "drumline");
    press(Qt::Key_F3);
    // Through Qt's accessibility interface the panel must report one selection, covering the eight
    // characters from drumlines[1] to drumlines[1] + 8.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(panel);
    ASSERT_NE(reader, nullptr);
    ASSERT_NE(reader->textInterface(), nullptr);
    ASSERT_EQ(reader->textInterface()->selectionCount(), 1);
    int start = -1;
    int end = -1;
    reader->textInterface()->selection(0, &start, &end);
    EXPECT_EQ(start, drumlines[1]);
    EXPECT_EQ(end, drumlines[1] + 8);
    EXPECT_EQ(reader->textInterface()->text(start, end), "DRUMLINE");
}

TEST_F(FindBarTest, MatchesStayRightAndInSightAtAnyZoom)
{
    FindBar *bar = openBar();
    QTest::keyClicks(field(bar), "drumline");
    TextZoom *zoom = TextZoom::of(panel);
    ASSERT_NE(zoom, nullptr);
    // The zoom is set to 300 and then to 50 percent. After each, the highlights must again match
    // what is in sight, and pressing Return once per match keeps every selection wholly in view.
    for (int percent : {300, 50}) {
        SCOPED_TRACE(percent);
        zoom->setPercent(percent);
        // Events are processed once so that the panel has taken up the new zoom before anything is
        // measured.
        QCoreApplication::processEvents();
        expectHighlightsAreTheMatchesInSight("after zooming");
        for (std::size_t i = 0; i < drumlines.size(); ++i) {
            press(Qt::Key_Return);
            EXPECT_EQ(selected().toLower(), "drumline");
            EXPECT_TRUE(selectionInSight());
            expectHighlightsAreTheMatchesInSight("after a step");
        }
    }
    // Scrolled by hand, the marks follow what is in sight.
    panel->verticalScrollBar()->setValue(0);
    // After scrolling by hand, the highlights must again equal the matches in sight, even if that
    // is none.
    expectHighlightsAreTheMatchesInSight("scrolled to the top");
}

} // namespace
} // namespace vostrel::test
