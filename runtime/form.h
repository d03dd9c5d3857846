#pragma once

#include "formspec.h"
#include "picturescale.h"

#include <QWidget>

#include <string_view>

namespace vostrel {

class FormRegistry;
class WebBrowser;

// The live window of a loaded form, built from its FormSpec. It owns its controls and the
// pictures they show; the registry owns it and destroys it when the form is unloaded.
class Form final : public QWidget
{
public:
    // Builds the window, hidden. Throws AssetError when a picture or text can't be loaded.
    Form(FormRegistry &registry, const FormSpec &spec);
    ~Form() override;

    const FormSpec &spec() const { return m_spec; }
    FormRegistry &registry() const { return m_registry; }

    // The web view control of this form with the given name; a missing one is a failure of the
    // program, reported to the user.
    WebBrowser &webBrowser(std::string_view name);

    // Runs a handler of this form, unless the form has been unloaded or the program has ended.
    void dispatch(Handler handler);

    // How many handlers have run in this process, of every form. Read-only, for checking that
    // none runs once the program has ended.
    static quint64 handlersRun();

    // The start-up window's last steps, taken just after its first frame is on the screen (see
    // HeadStart): its icon and its controls' mouse pointers, and the activation that present()
    // left until then. Every other window takes them as it is built and shown. Throws AssetError
    // when the icon or a cursor can't be loaded.
    void completeAfterFirstFrame();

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
    // Gives the window its icon and its controls their mouse pointers.
    void decorate();
    void centre();

    FormRegistry &m_registry;
    const FormSpec &m_spec;
    ScaledPicture m_backPicture;
    bool m_retired = false;
    bool m_awaitingFrame = false;
    bool m_completesAfterFirstFrame = false;
};

} // namespace vostrel
