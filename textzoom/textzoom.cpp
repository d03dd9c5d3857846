#include "textzoom.h"

#include "controls.h"
#include "extension.h"
#include "formregistry.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>

namespace vostrel {

namespace {

constexpr int kNotch = 120; // one notch of a wheel, in eighths of a degree

QFont zoomed(const QFont &normal, int percent)
{
    QFont font = normal;
    if (normal.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(normal.pixelSize() * percent / 100.0)));
    else
        font.setPointSizeF(normal.pointSizeF() * percent / 100.0);
    return font;
}

// The text position at the top left of the panel, and where it is after the text is laid out
// again: the line that was at the top stays at the top.
int topPosition(QPlainTextEdit *panel)
{
    return panel->cursorForPosition(QPoint(0, 0)).position();
}

void scrollToTop(QPlainTextEdit *panel, int position)
{
    const QTextBlock block = panel->document()->findBlock(position);
    if (!block.isValid() || !block.layout())
        return;
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    // The scroll bar of a plain text panel counts laid-out lines.
    panel->verticalScrollBar()->setValue(block.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0));
}

class ZoomEveryPanel final : public Extension
{
public:
    void textPanelBuilt(TextPanel &panel) override { new TextZoom(&panel); }
};

} // namespace

void textzoom::install(FormRegistry &registry)
{
    registry.install(std::make_unique<ZoomEveryPanel>());
}

TextZoom::TextZoom(QPlainTextEdit *panel)
    : QObject(panel)
    , m_panel(panel)
    , m_normalFont(panel->font())
    , m_viewport(panel->viewport())
    , m_normalTabStop(panel->tabStopDistance())
{
    setObjectName(QStringLiteral("TextZoom"));
    panel->installEventFilter(this);
    m_viewport->installEventFilter(this);
}

TextZoom *TextZoom::of(const QPlainTextEdit *panel)
{
    return panel ? panel->findChild<TextZoom *>(QStringLiteral("TextZoom"), Qt::FindDirectChildrenOnly) : nullptr;
}

void TextZoom::setPercent(int percent)
{
    percent = std::clamp(percent, kSteps[0], kSteps[std::size(kSteps) - 1]);
    if (percent == m_percent)
        return;
    m_percent = percent;
    const int top = topPosition(m_panel);
    m_panel->setFont(zoomed(m_normalFont, percent));
    // In proportion, not as eight average characters of the new font: that width is rounded to
    // whole pixels, which at 200 % makes the stops 2.2 times as far apart (88 pixels instead of
    // 40) and pushes a table's last column off the line.
    m_panel->setTabStopDistance(m_normalTabStop * percent / 100.0);
    scrollToTop(m_panel, top);
}

void TextZoom::zoomIn()
{
    const auto *next = std::upper_bound(std::begin(kSteps), std::end(kSteps), m_percent);
    if (next != std::end(kSteps))
        setPercent(*next);
}

void TextZoom::zoomOut()
{
    const auto *at = std::lower_bound(std::begin(kSteps), std::end(kSteps), m_percent);
    if (at != std::begin(kSteps))
        setPercent(*(at - 1));
}

TextZoom::Action TextZoom::actionFor(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return Action::None;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // Shift may be down: on many keyboards plus is the shifted equals key.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers != Qt::ControlModifier)
        return Action::None;
    switch (key->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return Action::In;
    case Qt::Key_Minus:
        return Action::Out;
    case Qt::Key_0:
        return Action::Reset;
    default:
        return Action::None;
    }
}

bool TextZoom::eventFilter(QObject *watched, QEvent *event)
{
    // Compared by address only: while the panel is being destroyed its parts send events, and
    // the panel is no longer a text panel to ask anything.
    if (watched == m_viewport && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier))
            return false;
        // Fine-grained wheels and touchpads send fractions of a notch: a step per whole notch.
        m_wheel += wheel->angleDelta().y();
        for (; m_wheel >= kNotch; m_wheel -= kNotch)
            zoomIn();
        for (; m_wheel <= -kNotch; m_wheel += kNotch)
            zoomOut();
        wheel->accept();
        return true;
    }
    if (watched != m_panel)
        return false;
    const Action action = actionFor(event);
    if (action == Action::None)
        return false;
    // Claim the keys before any shortcut of the window can take them.
    event->accept();
    if (event->type() == QEvent::ShortcutOverride)
        return true;
    switch (action) {
    case Action::In:
        zoomIn();
        break;
    case Action::Out:
        zoomOut();
        break;
    case Action::Reset:
        reset();
        break;
    case Action::None:
        break;
    }
    return true;
}

} // namespace vostrel
