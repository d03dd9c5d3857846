#pragma once

// Find in a page: a slim bar laid over the bottom edge of a text panel. It takes no room until
// Ctrl+F opens it; it searches as the reader types, highlights every match in sight, selects the
// current one with the panel's own text cursor (what a screen reader reports as the selection),
// and Esc closes it again.

#include <QFrame>
#include <QPointer>

#include <vector>

class QLabel;
class QLineEdit;
class QToolButton;

namespace vostrel {

class TextPanel;

// Selects a stretch of the panel's text with its own caret, as the reader would with the
// keyboard, and brings it into sight.
void selectInPanel(TextPanel *panel, qsizetype start, qsizetype length);

class FindBar final : public QFrame
{
    Q_OBJECT

public:
    // Gives the panel its Ctrl+F. The bar itself is built on first use.
    static void attach(TextPanel *panel);

    // The panel's bar, or null while it has never been opened.
    static FindBar *of(const TextPanel *panel);
    // The panel's bar, built if it has to be.
    static FindBar &on(TextPanel *panel);

    // Shows the bar with the focus in its field and the field's text selected, searching for it.
    void open();
    // Hides the bar and its highlights; the current match stays selected, the focus goes to the panel.
    void dismiss();

    // The next or the previous match from the panel's caret, wrapping round at the ends.
    void findNext();
    void findPrevious();

    // What the bar says: "3 of 12", "No matches", with a hint when the search went round.
    QString status() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FindBar(TextPanel *panel);

    void search();
    void step(bool forward);
    void select(std::size_t match, const QString &hint);
    void showStatus(const QString &hint);
    void updateHighlights();
    void place();
    const QString &folded();

    TextPanel *m_panel;
    QLineEdit *m_field;
    QLabel *m_status;
    QToolButton *m_previous;
    QToolButton *m_next;
    QToolButton *m_close;

    QString m_folded; // the panel's text as matching sees it, made on the first search
    bool m_haveFolded = false;
    std::vector<qsizetype> m_matches;
    qsizetype m_length = 0;
    // The matches now highlighted: those in sight, [first, last), unless a new search made them stale.
    std::size_t m_litFirst = 0;
    std::size_t m_litLast = 0;
    bool m_litStale = false;
};

} // namespace vostrel
