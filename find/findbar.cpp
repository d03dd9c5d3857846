#include "findbar.h"

#include "controls.h"
#include "findtexts.h"
#include "textsearch.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QToolButton>

#include <algorithm>

namespace vostrel {

using namespace findtexts;

Q_LOGGING_CATEGORY(lcFindBar, "vostrel.findbar", QtWarningMsg)

namespace {

// Every match in sight is marked in dark letters on yellow, whatever the panel's own colours; the
// current one is the panel's selection.
constexpr QColor kMatchColour(255, 222, 110);
constexpr QColor kMatchTextColour(0, 0, 0);

bool isKey(const QEvent *event, std::initializer_list<int> keys)
{
    const auto *key = static_cast<const QKeyEvent *>(event);
    return std::find(keys.begin(), keys.end(), key->key()) != keys.end();
}

} // namespace

void selectInPanel(TextPanel *panel, qsizetype start, qsizetype length)
{
    QTextCursor first(panel->document());
    first.setPosition(int(start));
    QTextCursor cursor(first);
    cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    // A match out of sight comes to the middle of the panel, with the text around it; one in
    // sight stays where the reader sees it.
    const QRect view = panel->viewport()->rect();
    const bool inSight = view.contains(panel->cursorRect(first)) && view.contains(panel->cursorRect(cursor));
    panel->setTextCursor(cursor);
    if (!inSight)
        panel->centerCursor();
}

void FindBar::attach(TextPanel *panel)
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), panel);
    // In the panel and in its own bar, wherever else the focus is on the page.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, panel, [panel] { on(panel).open(); });
}

FindBar *FindBar::of(const TextPanel *panel)
{
    return panel->findChild<FindBar *>(QString(), Qt::FindDirectChildrenOnly);
}

FindBar &FindBar::on(TextPanel *panel)
{
    if (FindBar *bar = of(panel))
        return *bar;
    return *new FindBar(panel);
}

FindBar::FindBar(TextPanel *panel)
    : QFrame(panel)
    , m_panel(panel)
    , m_field(new QLineEdit(this))
    , m_status(new QLabel(this))
    , m_previous(new QToolButton(this))
    , m_next(new QToolButton(this))
    , m_close(new QToolButton(this))
{
    setObjectName(QStringLiteral("FindBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    hide();

    m_field->setObjectName(QStringLiteral("FindField"));
    m_field->setAccessibleName(phrase(kBarField));
    m_field->setPlaceholderText(phrase(kBarPlaceholder));
    m_field->installEventFilter(this);
    m_status->setObjectName(QStringLiteral("FindStatus"));
    m_status->setTextFormat(Qt::PlainText);

    const struct {
        QToolButton *button;
        Qt::ArrowType arrow;
        const char *name;
    } buttons[] = {
        {m_previous, Qt::UpArrow, kPrevious},
        {m_next, Qt::DownArrow, kNext},
        {m_close, Qt::NoArrow, kCloseBar},
    };
    for (const auto &b : buttons) {
        b.button->setArrowType(b.arrow);
        b.button->setAccessibleName(phrase(b.name));
        b.button->setToolTip(phrase(b.name));
        b.button->setAutoRaise(true);
        // The keyboard has Enter, Shift+Enter and Esc; Tab stays with the page.
        b.button->setFocusPolicy(Qt::NoFocus);
    }
    m_close->setText(QStringLiteral("\u00D7"));
    connect(m_previous, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(m_next, &QToolButton::clicked, this, &FindBar::findNext);
    connect(m_close, &QToolButton::clicked, this, &FindBar::dismiss);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 2, 2, 2);
    layout->setSpacing(3);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_status);
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    layout->addWidget(m_close);

    connect(m_field, &QLineEdit::textChanged, this, &FindBar::search);
    // Scrolling, resizing and zooming all repaint the panel: the matches in sight are marked anew.
    connect(m_panel, &QPlainTextEdit::updateRequest, this, &FindBar::updateHighlights);
    m_panel->installEventFilter(this);
}

void FindBar::open()
{
    if (isHidden()) {
        m_panel->setViewportMargins(0, 0, 0, sizeHint().height());
        place();
        show();
        raise();
    }
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
    if (!m_field->text().isEmpty())
        search();
}

void FindBar::dismiss()
{
    if (isHidden())
        return;
    hide();
    m_panel->setViewportMargins({});
    m_matches.clear();
    m_litStale = true;
    updateHighlights();
    m_panel->setFocus(Qt::OtherFocusReason);
}

const QString &FindBar::folded()
{
    // The document's own characters, so that a match's position is its place in the document.
    if (!m_haveFolded) {
        m_folded = foldForSearch(m_panel->document()->toRawText());
        m_haveFolded = true;
    }
    return m_folded;
}

void FindBar::search()
{
    const TextMatcher matcher(m_field->text());
    m_length = matcher.length();
    m_matches = matcher.isEmpty() ? std::vector<qsizetype>{} : matcher.all(folded());
    m_litStale = true; // the highlights are another search's
    QTextCursor cursor = m_panel->textCursor();
    const qsizetype origin = cursor.selectionStart();
    if (m_matches.empty()) {
        // Nothing stays selected that does not match; the caret keeps its place for the next try.
        if (!matcher.isEmpty() && cursor.hasSelection()) {
            cursor.setPosition(int(origin));
            m_panel->setTextCursor(cursor);
        }
        updateHighlights();
        showStatus({});
        return;
    }
    // The first match at or after the caret, else round to the top.
    const auto at = std::lower_bound(m_matches.begin(), m_matches.end(), origin);
    if (at == m_matches.end())
        select(0, phrase(kFromTop));
    else
        select(std::size_t(at - m_matches.begin()), {});
}

void FindBar::findNext()
{
    step(true);
}

void FindBar::findPrevious()
{
    step(false);
}

void FindBar::step(bool forward)
{
    if (m_matches.empty())
        return;
    // From the caret, which the reader may have moved by clicking in the text meanwhile.
    const QTextCursor cursor = m_panel->textCursor();
    const qsizetype start = cursor.selectionStart();
    if (forward) {
        const auto at = cursor.hasSelection() ? std::upper_bound(m_matches.begin(), m_matches.end(), start)
                                              : std::lower_bound(m_matches.begin(), m_matches.end(), start);
        if (at == m_matches.end())
            select(0, phrase(kFromTop));
        else
            select(std::size_t(at - m_matches.begin()), {});
    } else {
        const auto at = std::lower_bound(m_matches.begin(), m_matches.end(), start);
        if (at == m_matches.begin())
            select(m_matches.size() - 1, phrase(kFromBottom));
        else
            select(std::size_t(at - m_matches.begin()) - 1, {});
    }
}

void FindBar::select(std::size_t match, const QString &hint)
{
    selectInPanel(m_panel, m_matches[match], m_length);
    updateHighlights();
    showStatus(hint);
    if (!hint.isEmpty())
        qCDebug(lcFindBar) << "went round:" << hint;
}

void FindBar::showStatus(const QString &hint)
{
    QPalette palette; // the field's usual colours
    QString text;
    if (m_field->text().isEmpty()) {
        text.clear();
    } else if (m_matches.empty()) {
        text = phrase(kNoMatches);
        palette = noMatchPalette(m_field->palette());
    } else {
        const qsizetype start = m_panel->textCursor().selectionStart();
        const auto at = std::lower_bound(m_matches.begin(), m_matches.end(), start);
        text = phrase(kOneOf).arg(at - m_matches.begin() + 1).arg(m_matches.size());
        if (!hint.isEmpty())
            text += QStringLiteral(", ") + hint;
    }
    m_field->setPalette(palette);
    m_status->setText(text);
}

QString FindBar::status() const
{
    return m_status->text();
}

void FindBar::updateHighlights()
{
    std::size_t first = 0;
    std::size_t last = 0;
    if (!isHidden() && !m_matches.empty()) {
        // Only what is in sight: a search for one letter can match thousands of times.
        const QWidget *view = m_panel->viewport();
        const QTextBlock top = m_panel->cursorForPosition(QPoint(0, 0)).block();
        const QTextBlock bottom = m_panel->cursorForPosition(QPoint(view->width() - 1, view->height() - 1)).block();
        const qsizetype from = top.position() - m_length;
        const qsizetype to = bottom.position() + bottom.length();
        first = std::size_t(std::upper_bound(m_matches.begin(), m_matches.end(), from) - m_matches.begin());
        last = std::size_t(std::lower_bound(m_matches.begin(), m_matches.end(), to) - m_matches.begin());
    }
    if (!m_litStale && first == m_litFirst && last == m_litLast)
        return;
    m_litStale = false;
    m_litFirst = first;
    m_litLast = last;
    QList<QTextEdit::ExtraSelection> marks;
    marks.reserve(qsizetype(last - first));
    for (std::size_t i = first; i < last; ++i) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(m_panel->document());
        mark.cursor.setPosition(int(m_matches[i]));
        mark.cursor.setPosition(int(m_matches[i] + m_length), QTextCursor::KeepAnchor);
        mark.format.setBackground(kMatchColour);
        mark.format.setForeground(kMatchTextColour);
        marks.append(mark);
    }
    m_panel->setExtraSelections(marks);
}

void FindBar::place()
{
    const QRect view = m_panel->viewport()->geometry();
    const int height = sizeHint().height();
    setGeometry(view.left(), view.bottom() + 1, view.width(), height);
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_panel && type == QEvent::Resize && !isHidden()) {
        place();
        return false;
    }
    const bool inField = watched == m_field;
    const bool inPanel = watched == m_panel && !isHidden();
    if (!inField && !inPanel)
        return false;
    // Esc belongs to the bar while it is open, before any shortcut of the window (closing the
    // page) sees it; F3 and, in the field, Enter step through the matches.
    if (type == QEvent::ShortcutOverride
        && (isKey(event, {Qt::Key_Escape, Qt::Key_F3}) || (inField && isKey(event, {Qt::Key_Return, Qt::Key_Enter})))) {
        event->accept();
        return true;
    }
    if (type != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool shift = key->modifiers().testFlag(Qt::ShiftModifier);
    switch (key->key()) {
    case Qt::Key_Escape:
        dismiss();
        return true;
    case Qt::Key_F3:
        step(!shift);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!inField)
            return false;
        step(!shift);
        return true;
    default:
        return false;
    }
}

} // namespace vostrel
