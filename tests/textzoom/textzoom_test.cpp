// Text zoom in the guide's text panels: the keys and the wheel, the limits, one zoom per panel for
// as long as its page is open, tables that keep their columns, and a panel that stays the same
// widget with the same text (for selection, finding and screen readers) at every size.
#include "controls.h"
#include "findbar.h"
#include "guidetest.h"
#include "textzoom.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace vostrel::test {
namespace {

using namespace vostrel::forms;

QPlainTextEdit *panelOf(Form *window, const ControlSpec &panel)
{
    return &window->control<TextPanel>(panel);
}

int zoomOf(QPlainTextEdit *panel)
{
    const TextZoom *zoom = TextZoom::of(panel);
    return zoom ? zoom->percent() : -1;
}

void press(QPlainTextEdit *panel, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QTest::keyClick(panel, key, modifiers);
}

void turnWheel(QPlainTextEdit *panel, int delta, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    const QPointF at = panel->viewport()->rect().center();
    QWheelEvent wheel(at, panel->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(panel->viewport(), &wheel);
}

class Zoom : public Guide
{
};

TEST_F(Zoom, KeysAndWheelStepBetweenTheLimits)
{
    QPlainTextEdit *panel = panelOf(show(Vehicles), vehicles::text);
    ASSERT_EQ(zoomOf(panel), 100);
    const int normalPixels = panel->font().pixelSize();
    EXPECT_EQ(normalPixels, 12); // 9 pt at 96 dots per inch

    const struct {
        const char *what;
        std::function<void()> act;
        int percent;
    } steps[] = {
        {"Ctrl+plus", [&] { press(panel, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier); }, 110},
        {"Ctrl+equals, the unshifted plus key", [&] { press(panel, Qt::Key_Equal); }, 125},
        {"keypad plus", [&] { press(panel, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier); }, 150},
        {"Ctrl+minus", [&] { press(panel, Qt::Key_Minus); }, 125},
        {"Ctrl+0", [&] { press(panel, Qt::Key_0); }, 100},
        {"a wheel notch away", [&] { turnWheel(panel, 120); }, 110},
        {"two notches back", [&] { turnWheel(panel, -240); }, 90},
        {"half a notch does nothing yet", [&] { turnWheel(panel, 60); }, 90},
        {"the other half makes a notch", [&] { turnWheel(panel, 60); }, 100},
        {"plus without Ctrl is no zoom", [&] { press(panel, Qt::Key_Plus, Qt::NoModifier); }, 100},
        {"the wheel without Ctrl scrolls", [&] { turnWheel(panel, -120, Qt::NoModifier); }, 100},
        {"up to the largest",
         [&] {
             for (int i = 0; i < 20; ++i)
                 press(panel, Qt::Key_Plus, Qt::ControlModifier);
         },
         300},
        {"down to the smallest",
         [&] {
             for (int i = 0; i < 20; ++i)
                 turnWheel(panel, -120);
         },
         50},
    };
    for (const auto &step : steps) {
        step.act();
        EXPECT_EQ(zoomOf(panel), step.percent) << step.what;
        EXPECT_EQ(panel->font().pixelSize(), std::lround(normalPixels * step.percent / 100.0)) << step.what;
    }
}

// The column each cell of a table starts at, as tab stops counted from the panel's left: for
// every line holding a tab, the stop after each of its tabs, or kWrapped for a cell that the
// panel's width sent onto a line of its own.
constexpr int kWrapped = -1;

std::vector<std::vector<int>> columnStops(QPlainTextEdit *panel)
{
    std::vector<std::vector<int>> table;
    const qreal stop = panel->tabStopDistance();
    const qreal margin = panel->document()->documentMargin();
    for (QTextBlock block = panel->document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (!text.contains(QLatin1Char('\t')))
            continue;
        // A panel lays out only what it shows; asking for a block's place lays it out.
        panel->document()->documentLayout()->blockBoundingRect(block);
        std::vector<int> row;
        for (int at = text.indexOf(QLatin1Char('\t')); at >= 0; at = text.indexOf(QLatin1Char('\t'), at + 1)) {
            if (at + 1 == text.size())
                continue; // a tab at the end starts no cell
            const QTextLine line = block.layout()->lineForTextPosition(at + 1);
            if (line.lineNumber() > 0) {
                row.push_back(kWrapped);
                continue;
            }
            const qreal x = line.cursorToX(at + 1) - margin;
            EXPECT_NEAR(x / stop, std::round(x / stop), 0.01) << "a cell starts on a stop: " << text.toStdString();
            row.push_back(int(std::lround(x / stop)));
        }
        table.push_back(row);
    }
    return table;
}

int wrappedCells(const std::vector<std::vector<int>> &table)
{
    int wrapped = 0;
    for (const auto &row : table)
        wrapped += int(std::count(row.begin(), row.end(), kWrapped));
    return wrapped;
}

// The lines of the panel's text that hold a tab, in the order columnStops() measures them.
QStringList tableRows(QPlainTextEdit *panel)
{
    QStringList rows;
    for (QTextBlock block = panel->document()->begin(); block.isValid(); block = block.next())
        if (block.text().contains(QLatin1Char('\t')))
            rows.append(block.text());
    return rows;
}

// The stop each cell of a table row after the first starts on, from the row's stops per tab.
std::vector<int> cellStops(const QString &row, const std::vector<int> &stopAfterTab)
{
    std::vector<int> starts;
    const QStringList cells = row.split(QLatin1Char('\t'));
    for (qsizetype i = 1; i < cells.size(); ++i)
        if (!cells[i].isEmpty() && std::size_t(i - 1) < stopAfterTab.size())
            starts.push_back(stopAfterTab[std::size_t(i - 1)]);
    return starts;
}

// At 100 %, in the panel's own font, every row of the tables of Clothing, Eating and Gangs starts
// its cells on the stops of its table's heading row. And no cell ends within two pixels of a
// stop: a tab goes to the next stop after the cell, so a cell ending that close would take the
// rest of its row one stop further, or one stop less far, in a font whose hinting rounds a few
// letters the other way. (The closest today is the heading "Appeal", 2.7 pixels short of 200.)
TEST_F(Zoom, TableRowsKeepTheirHeadingsColumnsAt100Percent)
{
    constexpr qreal kRoom = 2;
    const struct {
        const FormSpec *form;
        const ControlSpec *text;
        QString heading; // how the table's heading row begins
    } tables[] = {
        {&Clothing, &clothing::text, QStringLiteral("Item\t")},
        {&Eating, &eating::text, QStringLiteral("Meal\t")},
        {&Gangs, &gangs::text, QStringLiteral("Respect level\t")},
    };
    for (const auto &table : tables) {
        SCOPED_TRACE(table.form->name);
        QPlainTextEdit *panel = panelOf(show(*table.form), *table.text);
        ASSERT_EQ(zoomOf(panel), 100);
        const auto stops = columnStops(panel);
        const QStringList rows = tableRows(panel);
        qsizetype heading = 0;
        while (heading < rows.size() && !rows[heading].startsWith(table.heading))
            ++heading;
        ASSERT_LT(heading, rows.size()) << "no heading row";
        const auto columns = cellStops(rows[heading], stops[std::size_t(heading)]);
        ASSERT_GE(columns.size(), 1u);
        const QFontMetricsF metrics(panel->font());
        const qreal stop = panel->tabStopDistance();
        for (qsizetype r = heading; r < rows.size(); ++r) {
            const QString &row = rows[r];
            const auto &stopAfterTab = stops[std::size_t(r)];
            EXPECT_EQ(cellStops(row, stopAfterTab), columns) << row.toStdString();
            // Where each cell but the last ends, against the stops either side of it.
            const QStringList cells = row.split(QLatin1Char('\t'));
            qreal start = 0;
            for (qsizetype i = 0; i + 1 < cells.size(); ++i) {
                if (i > 0)
                    start = stopAfterTab[std::size_t(i - 1)] * stop;
                if (cells[i].isEmpty())
                    continue;
                const qreal end = start + metrics.horizontalAdvance(cells[i]);
                const qreal nearest = std::round(end / stop) * stop;
                EXPECT_GE(std::abs(end - nearest), kRoom)
                    << "\"" << cells[i].toStdString() << "\" ends at x " << end << ", the stop is at " << nearest;
            }
        }
    }
}

// The tables of Clothing, Eating and Gangs are columns on tab stops: at every zoom each cell stays
// on the stop it had at 100 %, so rows that lined up still do. (Stops that kept their width would
// let the larger text push cells onto later stops.) The panel keeps its width, so a row whose
// cells no longer fit on one line wraps its last cells onto the next; a row that fits keeps every
// cell on its line. With this machine's fonts that is every row up to 200 % on Gangs and Eating
// and up to 175 % on Clothing, whose widest rows need 0.4 pixels more than the line holds at 200 %.
TEST_F(Zoom, TablesKeepTheirColumnsAtEverySize)
{
    for (const auto &[form, text] :
         {std::pair{&Clothing, &clothing::text}, std::pair{&Gangs, &gangs::text}, std::pair{&Eating, &eating::text}}) {
        SCOPED_TRACE(form->name);
        QPlainTextEdit *panel = panelOf(show(*form), *text);
        const auto normal = columnStops(panel);
        const QStringList rows = tableRows(panel);
        ASSERT_GE(normal.size(), 3u);
        ASSERT_EQ(rows.size(), qsizetype(normal.size()));
        ASSERT_EQ(wrappedCells(normal), 0);
        // Arial 9 pt averages 5 pixels a character: at 100 % a tab stop every 40 pixels, at 150 %
        // every 60, at 300 % every 120.
        EXPECT_EQ(panel->tabStopDistance(), 40);
        const qreal margin = panel->document()->documentMargin();
        int rowsWholeAbove100 = 0;
        for (const int percent : TextZoom::kSteps) {
            TextZoom::of(panel)->setPercent(percent);
            EXPECT_DOUBLE_EQ(panel->tabStopDistance(), 0.4 * percent) << percent << " %";
            const auto zoomed = columnStops(panel);
            ASSERT_EQ(zoomed.size(), normal.size());
            const QFontMetricsF metrics(panel->font());
            const qreal line = panel->viewport()->width() - 2 * margin;
            for (std::size_t row = 0; row < normal.size(); ++row) {
                ASSERT_EQ(zoomed[row].size(), normal[row].size());
                for (std::size_t cell = 0; cell < normal[row].size(); ++cell) {
                    if (zoomed[row][cell] != kWrapped) {
                        EXPECT_EQ(zoomed[row][cell], normal[row][cell]) << percent << " %, row " << row;
                    }
                }
                // Where the last cell ends: a row that fits its line with room to spare is whole. (A
                // row ending in a long description wraps inside that cell at every size.)
                const QString last = rows[qsizetype(row)].section(QLatin1Char('\t'), -1);
                if (normal[row].empty() || last.isEmpty())
                    continue;
                const qreal end = normal[row].back() * panel->tabStopDistance() + metrics.horizontalAdvance(last);
                if (end <= line - 2) {
                    EXPECT_EQ(std::count(zoomed[row].begin(), zoomed[row].end(), kWrapped), 0)
                        << percent << " %: " << rows[qsizetype(row)].toStdString();
                    rowsWholeAbove100 += percent > 100;
                }
            }
        }
        EXPECT_GT(rowsWholeAbove100, 0) << "the check of whole rows ran above 100 %";
    }
}

TEST_F(Zoom, EachPanelZoomsOnItsOwnForAsLongAsItsPageIsOpen)
{
    Form *weapons = show(Weapons);
    QPlainTextEdit *left = panelOf(weapons, weapons::leftText);
    QPlainTextEdit *right = panelOf(weapons, weapons::rightText);
    left->setFocus();
    press(left, Qt::Key_Plus);
    press(left, Qt::Key_Plus);
    EXPECT_EQ(zoomOf(left), 125);
    EXPECT_EQ(zoomOf(right), 100);

    // Another page, opened meanwhile, starts at 100 %; the first keeps its zoom.
    QPlainTextEdit *other = panelOf(show(Cheats), cheats::text);
    EXPECT_EQ(zoomOf(other), 100);
    EXPECT_EQ(zoomOf(left), 125);

    // Closed and opened again, the page starts afresh.
    registry.Unload(Weapons);
    settle();
    EXPECT_EQ(zoomOf(panelOf(show(Weapons), weapons::leftText)), 100);
}

TEST_F(Zoom, TheLineAtTheTopStaysAtTheTop)
{
    QPlainTextEdit *panel = panelOf(show(Vehicles), vehicles::text);
    panel->verticalScrollBar()->setValue(200);
    const QString top = panel->cursorForPosition(QPoint(0, 0)).block().text();
    ASSERT_FALSE(top.isEmpty());
    for (const int percent : {200, 50, 300, 100}) {
        TextZoom::of(panel)->setPercent(percent);
        EXPECT_EQ(panel->cursorForPosition(QPoint(0, 0)).block().text(), top) << percent << " %";
    }
}

// Zoom changes the panel's font and nothing else: the widget keeps its place and size and its
// text, screen readers read the same text, and the find bar (Ctrl+F) finds, selects and shows a
// word far down the text at the smallest and the largest size.
TEST_F(Zoom, ThePanelStaysTheSameWidgetWithTheSameText)
{
    Form *window = show(Gangs);
    auto *panel = static_cast<TextPanel *>(panelOf(window, gangs::text));
    const QRect geometry = panel->geometry();
    const QString text = panel->toPlainText();
    // The text's last long word, searched for from the start.
    QString word;
    for (auto it = QRegularExpression(QStringLiteral("\\w{6,}")).globalMatch(text); it.hasNext();)
        word = it.next().captured();
    ASSERT_FALSE(word.isEmpty());
    const qsizetype last = text.lastIndexOf(word);

    for (const int percent : {300, 50}) {
        SCOPED_TRACE(percent);
        TextZoom::of(panel)->setPercent(percent);
        EXPECT_EQ(panel->geometry(), geometry);
        EXPECT_EQ(panel->toPlainText(), text);

        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(panel);
        ASSERT_NE(accessible, nullptr);
        ASSERT_NE(accessible->textInterface(), nullptr);
        EXPECT_EQ(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()), text);

        panel->setFocus();
        panel->moveCursor(QTextCursor::Start);
        QTest::keyClick(panel, Qt::Key_F, Qt::ControlModifier);
        FindBar *bar = FindBar::of(panel);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->isVisible());
        QTest::keyClicks(QApplication::focusWidget(), word);
        // Step on to the last occurrence.
        for (int step = 0; step < 100 && panel->textCursor().selectionStart() < last; ++step)
            bar->findNext();
        EXPECT_EQ(panel->textCursor().selectionStart(), last);
        EXPECT_EQ(panel->textCursor().selectedText(), word);
        EXPECT_TRUE(panel->viewport()->rect().contains(panel->cursorRect()));
        bar->dismiss();
    }
}

} // namespace
} // namespace vostrel::test
