#pragma once

#include "formspec.h"
#include "picturescale.h"

#include <QWidget>

#include <string_view>
#include <utility>
#include <vector>

namespace vostrel {

class FormRegistry;

// The live window of a loaded form, built from its FormSpec. It owns its controls and the
// pictures they show; the registry builds it, owns it and destroys it when the form is unloaded.
class Form final : public QWidget
{
public:
    // Builds the window, hidden, with its icon and its controls' pointers. Throws AssetError when
    // a picture or text can't be loaded.
    Form(FormRegistry &registry, const FormSpec &spec);
    ~Form() override;

    const FormSpec &spec() const { return m_spec; }
    FormRegistry &registry() const { return m_registry; }

    // The widget built for one of this form's controls; null for a Timer and for a control of
    // another form.
    QWidget *widgetOf(const ControlSpec &control) const;
    // The same as the class its kind is built as (WebBrowser, TextPanel...). Asking for a control
    // that is not on this form, or as another class, is a fault of the program: it throws.
    template <class Control>
    Control &control(const ControlSpec &spec) const;
    // The control of this form a widget was built for; null for every other widget.
    const ControlSpec *controlOf(const QObject *widget) const;

    // Runs a handler of this form, unless the form has been unloaded or the program has ended.
    // A failure the handler throws (its message names the form) goes to the registry's error report.
    void dispatch(Handler handler);

    // Places the window centred on the screen, shows it in front and gives it the focus.
    void present();

    // Stops everything the window does (its timers never tick again) and hides it. Called when
    // the form is unloaded or the program ends; the window is destroyed soon after.
    void retire();
    bool isRetired() const { return m_retired; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    QObject *buildControl(const ControlSpec &control);
    QWidget *buildImage(const ControlSpec &control);
    QObject *buildTimer(const ControlSpec &control);
    void stackWindowedControls();
    void giveFocusInTabOrder();
    // Gives the window its icon and its controls their mouse pointers.
    void decorate();
    void centre();
    QMargins &learnedFrame() const;
    [[noreturn]] void throwNoSuchControl(const ControlSpec &spec) const;

    FormRegistry &m_registry;
    const FormSpec &m_spec;
    ScaledPicture m_backPicture;
    // Each control and what was built for it (a QTimer for a Timer), in the layout's order.
    std::vector<std::pair<const ControlSpec *, QObject *>> m_controls;
    bool m_retired = false;
    bool m_awaitingFrame = false;
};

template <class Control>
Control &Form::control(const ControlSpec &spec) const
{
    if (auto *built = dynamic_cast<Control *>(widgetOf(spec)))
        return *built;
    throwNoSuchControl(spec);
}

} // namespace vostrel
