#include "accessibility.h"

#include "controls.h"
#include "extension.h"
#include "form.h"
#include "formregistry.h"
#include "keyboard.h"
#include "utf8.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>

#include <algorithm>

namespace vostrel {

namespace {

bool isKeyboardButton(const QWidget *widget, const ControlSpec &control)
{
    const auto *form = dynamic_cast<const Form *>(widget->window());
    if (!form)
        return false;
    const auto &buttons = form->spec().keyboardButtons;
    return std::find(buttons.begin(), buttons.end(), &control) != buttons.end();
}

QAccessible::Role roleOf(const ControlSpec &spec)
{
    if (spec.screenReader.role == Role::Link)
        return QAccessible::Link;
    if (spec.onClick)
        return QAccessible::Button;
    return spec.kind == ControlKind::Label ? QAccessible::StaticText : QAccessible::Graphic;
}

// An Image or a Label as its layout describes it. Its press action is its Click, run through
// the same dispatch as a mouse click.
class ControlAccessible final : public QAccessibleWidget
{
public:
    ControlAccessible(QWidget *widget, const ClickableControl &control)
        : QAccessibleWidget(widget, roleOf(control.spec()))
        , m_control(control)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const ControlSpec &spec = m_control.spec();
        switch (t) {
        case QAccessible::Name:
            if (!spec.screenReader.name.empty())
                return toQString(spec.screenReader.name);
            if (const auto *label = qobject_cast<const QLabel *>(widget()))
                return label->text();
            break;
        case QAccessible::Description:
            if (!spec.screenReader.description.empty())
                return toQString(spec.screenReader.description);
            break;
        default:
            break;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (isKeyboardButton(widget(), m_control.spec()))
            state.focusable = true;
        if (role() == QAccessible::Link)
            state.linked = true;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (m_control.spec().onClick)
            names << pressAction();
        if (isKeyboardButton(widget(), m_control.spec()))
            names << setFocusAction();
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction() && m_control.spec().onClick)
            m_control.click();
        else if (name == setFocusAction() && isKeyboardButton(widget(), m_control.spec()))
            widget()->setFocus(Qt::OtherFocusReason);
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        QStringList bindings;
        if (name == pressAction()) {
            for (Key key : m_control.spec().keyboard.keys)
                bindings << keySequences(key).constFirst().toString(QKeySequence::NativeText);
        }
        return bindings;
    }

private:
    const ClickableControl &m_control;
};

// A form's window: its caption is its name, its layout may add a description. Its children are
// its controls in reading order: the keyboard buttons as the keyboard walks them, then the rest
// top to bottom and left to right. What the features lay over the controls (the keyboard's focus
// ring) is no control and is left out.
class FormAccessible final : public QAccessibleWidget
{
public:
    explicit FormAccessible(Form *form)
        : QAccessibleWidget(form, QAccessible::Window)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description && !form()->spec().description.empty())
            return toQString(form()->spec().description);
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return int(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> all = children();
        if (index < 0 || index >= all.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(all.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(children().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    Form *form() const { return static_cast<Form *>(widget()); }

    QList<QWidget *> children() const
    {
        const Form *window = form();
        QList<QWidget *> found;
        for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (window->controlOf(child))
                found.append(child);
        }
        std::stable_sort(found.begin(), found.end(),
                         [this](const QWidget *a, const QWidget *b) { return readsBefore(a, b); });
        return found;
    }

    // The keyboard buttons first, as the keyboard walks them; then top to bottom, left to right.
    bool readsBefore(const QWidget *a, const QWidget *b) const
    {
        const int ra = keyboardRank(a);
        const int rb = keyboardRank(b);
        if (ra != rb)
            return ra < rb;
        const QPoint pa = a->pos();
        const QPoint pb = b->pos();
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    }

    // A keyboard button's place in the walk; past the end for every other control.
    int keyboardRank(const QWidget *widget) const
    {
        const auto &order = form()->spec().keyboardButtons;
        return int(std::find(order.begin(), order.end(), form()->controlOf(widget)) - order.begin());
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // Our controls and windows declare no class of their own: Qt asks for them by their Qt base.
    if (className == QLatin1String("QWidget")) {
        if (auto *form = dynamic_cast<Form *>(object))
            return new FormAccessible(form);
        if (auto *image = dynamic_cast<ImageControl *>(object))
            return new ControlAccessible(image, *image);
    } else if (className == QLatin1String("QLabel")) {
        if (auto *label = dynamic_cast<LabelControl *>(object))
            return new ControlAccessible(label, *label);
    }
    return nullptr;
}

// Gives a standard widget built for a control the name and description its layout sets.
void applyAccessibleText(QWidget *widget, const ControlSpec &spec)
{
    if (!spec.screenReader.name.empty())
        widget->setAccessibleName(toQString(spec.screenReader.name));
    if (!spec.screenReader.description.empty())
        widget->setAccessibleDescription(toQString(spec.screenReader.description));
}

// Gives the text panels and web views of every window built the names and descriptions their
// layout sets: they are Qt's own widgets, which Qt presents itself.
class AccessibleText final : public Extension
{
public:
    void formBuilt(Form &form) override
    {
        for (const ControlSpec *control : form.spec().controls) {
            const bool qtsOwn = control->kind == ControlKind::TextBox || control->kind == ControlKind::WebBrowser;
            if (qtsOwn)
                applyAccessibleText(form.widgetOf(*control), *control);
        }
    }
};

} // namespace

void accessibility::install(FormRegistry &registry)
{
    // Factories installed later are asked first, so this one must come after the one the
    // QApplication installs for Qt's own widgets. Qt keeps each factory once, however often it is
    // installed.
    Q_ASSERT(QCoreApplication::instance());
    QAccessible::installFactory(factory);
    registry.install(std::make_unique<AccessibleText>());
}

} // namespace vostrel
