#include "colourscheme.h"

#include "controls.h"
#include "darkcolours.h"
#include "desktoppreference.h"
#include "extension.h"
#include "form.h"
#include "formregistry.h"

#include <QChildEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace vostrel {

namespace {

using namespace colourscheme;

// Keeps what shows text in the colours of the desktop's scheme. The portal is asked once the
// first window is on the screen, so that the start-up window never waits for the bus; a window
// with text built before the answer is in waits for it, so that it shows in the right colours.
class FollowTheDesktop final : public QObject, public Extension
{
public:
    FollowTheDesktop() { connect(&m_desktop, &DesktopPreference::changed, this, &FollowTheDesktop::update); }

    void textPanelBuilt(TextPanel &panel) override { follow(&panel); }

    void formBuilt(Form &form) override
    {
        for (const ControlSpec *control : form.spec().controls) {
            if (control->kind == ControlKind::WebBrowser)
                follow(form.widgetOf(*control));
        }
        // Its first frame sets the question going; the windows it will own are seen as they are
        // polished, just before they are first shown.
        form.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            if (!m_askSoon) {
                m_askSoon = true;
                // Once this frame is out.
                QTimer::singleShot(0, this, [this] { m_desktop.ask(); });
            }
            break;
        case QEvent::ChildPolished: {
            auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
            if (child && child->isWindow())
                follow(child);
            break;
        }
        case QEvent::ApplicationPaletteChange:
            // A new theme: what the desktop prefers may be the application's own colours now.
            update();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Darkened while the desktop prefers dark and the application palette is light; the
    // application's own colours otherwise.
    bool darkened() const
    {
        const QPalette application = QGuiApplication::palette();
        switch (m_desktop.preference()) {
        case Preference::Dark:
            return !isDark(application);
        case Preference::Light:
        case Preference::None:
            break;
        }
        return false;
    }

    void follow(QWidget *widget)
    {
        if (!widget || isFollowed(widget))
            return;
        m_followers.emplace_back(widget);
        if (!m_desktop.isSettled())
            m_desktop.settle();
        if (m_darkened)
            widget->setPalette(colours());
    }

    bool isFollowed(const QWidget *widget) const
    {
        return std::any_of(m_followers.begin(), m_followers.end(),
                           [widget](const QPointer<QWidget> &followed) { return followed == widget; });
    }

    void update()
    {
        const bool darken = darkened();
        if (darken == m_darkened)
            return;
        m_darkened = darken;
        qCDebug(lcScheme) << (darken ? "dark colours" : "the application's colours");
        std::erase_if(m_followers, [](const QPointer<QWidget> &widget) { return widget.isNull(); });
        for (const QPointer<QWidget> &widget : m_followers)
            widget->setPalette(colours());
    }

    // The guide's dark colours while darkened, made the first time they are needed; else none
    // of the widget's own, so that it takes the application's.
    QPalette colours()
    {
        if (!m_darkened)
            return {};
        if (!m_dark)
            m_dark = darkColours();
        return *m_dark;
    }

    DesktopPreference m_desktop;
    std::optional<QPalette> m_dark;
    bool m_darkened = false;
    bool m_askSoon = false;
    std::vector<QPointer<QWidget>> m_followers;
};

} // namespace

void colourscheme::install(FormRegistry &registry)
{
    registry.install(std::make_unique<FollowTheDesktop>());
}

} // namespace vostrel
