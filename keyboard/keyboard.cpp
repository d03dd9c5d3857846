#include "keyboard.h"

#include "controls.h"
#include "extension.h"
#include "form.h"
#include "formregistry.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPainter>
#include <QShortcut>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace vostrel {

Q_LOGGING_CATEGORY(lcKeyboard, "vostrel.keyboard", QtWarningMsg)

namespace {

// The corner radius of the buttons the ring goes round, as the menu picture draws them.
constexpr qreal kButtonRadius = 12;
// A light band between two dark ones: whatever lies beneath, one of them stands out from it.
constexpr QColor kRingLight(255, 226, 72);
constexpr QColor kRingDark(16, 12, 24);

// Walks a form's keyboard buttons. Until a key asks for them no button has the focus, so a
// mouse user never sees a ring; the first Tab, Shift+Tab or arrow key focuses the first button
// of the reading order. Focus stays Qt's own, so screen readers follow it as usual.
class ButtonWalk final : public QObject
{
public:
    ButtonWalk(Form &form, std::vector<QWidget *> buttons)
        : QObject(&form)
        , m_form(form)
        , m_buttons(std::move(buttons))
        , m_ring(new FocusRing(&form))
    {
        form.installEventFilter(this);
        for (QWidget *button : m_buttons)
            button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(static_cast<QKeyEvent *>(event));
        case QEvent::FocusIn:
            if (watched != &m_form)
                m_ring->surround(static_cast<QWidget *>(watched));
            break;
        case QEvent::FocusOut:
            if (watched != &m_form)
                m_ring->hide();
            break;
        default:
            break;
        }
        return false;
    }

private:
    int current() const
    {
        const QWidget *focus = m_form.focusWidget();
        for (std::size_t i = 0; i < m_buttons.size(); ++i) {
            if (m_buttons[i] == focus)
                return int(i);
        }
        return -1;
    }

    bool keyPress(QKeyEvent *event)
    {
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        const int key = event->key();
        const int at = current();
        const int count = int(m_buttons.size());
        if (modifiers == Qt::ShiftModifier && key == Qt::Key_Backtab)
            return focus(at < 0 ? 0 : (at + count - 1) % count, Qt::BacktabFocusReason);
        if (modifiers != Qt::NoModifier)
            return false;
        switch (key) {
        case Qt::Key_Tab:
            return focus(at < 0 ? 0 : (at + 1) % count, Qt::TabFocusReason);
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            return focus(at < 0 ? 0 : neighbour(at, key), Qt::OtherFocusReason);
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (at < 0)
                return false;
            if (!event->isAutoRepeat())
                dynamic_cast<ClickableControl &>(*m_buttons[at]).click();
            return true;
        default:
            return false;
        }
    }

    bool focus(int index, Qt::FocusReason reason)
    {
        m_buttons[index]->setFocus(reason);
        return true;
    }

    // The nearest button in the arrow's direction that lies level with this one (their extents
    // across the direction overlap); the same button when there is none.
    int neighbour(int from, int arrow) const
    {
        const QRect here = m_buttons[from]->geometry();
        const bool horizontal = arrow == Qt::Key_Left || arrow == Qt::Key_Right;
        const int sign = arrow == Qt::Key_Right || arrow == Qt::Key_Down ? 1 : -1;
        int best = from;
        int bestDistance = std::numeric_limits<int>::max();
        for (int i = 0; i < int(m_buttons.size()); ++i) {
            const QRect there = m_buttons[i]->geometry();
            const bool level = horizontal ? there.top() <= here.bottom() && here.top() <= there.bottom()
                                          : there.left() <= here.right() && here.left() <= there.right();
            const int distance
                = sign * (horizontal ? there.center().x() - here.center().x() : there.center().y() - here.center().y());
            if (i != from && level && distance > 0 && distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        return best;
    }

    Form &m_form;
    std::vector<QWidget *> m_buttons;
    FocusRing *m_ring;
};

// The keys of the form's controls run the handler a click (a tick) runs, through the same
// dispatch: nothing runs once the form is unloaded or the program has ended.
void bindKeys(Form &form)
{
    for (const ControlSpec *control : form.spec().controls) {
        const Handler handler = control->kind == ControlKind::Timer ? control->onTimer : control->onClick;
        for (Key key : control->keyboard.keys) {
            for (const QKeySequence &sequence : keySequences(key)) {
                // A window shortcut: a widget of the window that claims the key first (a find
                // bar taking Escape through ShortcutOverride) keeps it.
                auto *shortcut = new QShortcut(sequence, &form, [&form, handler] { form.dispatch(handler); });
                shortcut->setAutoRepeat(false);
            }
        }
    }
}

// The walk through the form's keyboard buttons, if it has any.
void walkButtons(Form &form)
{
    const FormSpec &spec = form.spec();
    if (spec.keyboardButtons.empty())
        return;
    std::vector<QWidget *> buttons;
    for (const ControlSpec *control : spec.keyboardButtons) {
        QWidget *button = form.widgetOf(*control);
        if (!button || !dynamic_cast<ClickableControl *>(button))
            throw std::runtime_error("the keyboard button " + std::string(control->name) + " of "
                                     + std::string(spec.name) + " is no Image or Label of the form");
        buttons.push_back(button);
    }
    new ButtonWalk(form, std::move(buttons));
    qCDebug(lcKeyboard) << "keyboard walk on" << form.objectName();
}

class KeyboardExtension final : public Extension
{
public:
    void formBuilt(Form &form) override
    {
        bindKeys(form);
        walkButtons(form);
    }
};

} // namespace

void keyboard::install(FormRegistry &registry)
{
    registry.install(std::make_unique<KeyboardExtension>());
}

QList<QKeySequence> keySequences(Key key)
{
    switch (key) {
    case Key::Enter:
        return {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)};
    case Key::Space:
        return {QKeySequence(Qt::Key_Space)};
    case Key::Escape:
        return {QKeySequence(Qt::Key_Escape)};
    case Key::CtrlW:
        return {QKeySequence(Qt::CTRL | Qt::Key_W)};
    }
    return {};
}

FocusRing::FocusRing(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::surround(const QWidget *target)
{
    setGeometry(target->geometry().adjusted(-kOutside, -kOutside, kOutside, kOutside));
    raise();
    show();
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Bands from the outside in, as (distance from the ring's outer edge, width). The button's
    // edge lies kOutside pixels in: the light band covers it and the dark art just outside it.
    const auto band = [&](qreal inset, qreal width, const QColor &colour) {
        const qreal middle = inset + width / 2;
        const qreal radius = std::max<qreal>(0, kButtonRadius + kOutside - middle);
        painter.setPen(QPen(colour, width));
        painter.drawRoundedRect(QRectF(rect()).adjusted(middle, middle, -middle, -middle), radius, radius);
    };
    band(0, 1, kRingDark);
    band(1, 3, kRingLight);
    band(4, 1, kRingDark);
}

} // namespace vostrel
