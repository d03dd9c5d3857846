#pragma once

// What the desktop says about light and dark: the setting color-scheme of the namespace
// org.freedesktop.appearance, read from the freedesktop settings portal on the session bus and
// followed through its SettingChanged signal while the guide runs.

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QLoggingCategory>
#include <QObject>

#include <optional>

namespace vostrel::colourscheme {

Q_DECLARE_LOGGING_CATEGORY(lcScheme)

// The setting's values; the portal documents 0 to 2, anything else counts as no preference.
enum class Preference { None = 0, Dark = 1, Light = 2 };

class DesktopPreference final : public QObject
{
    Q_OBJECT

public:
    DesktopPreference();
    ~DesktopPreference() override;

    // Connects to the session bus, follows the portal's changes and asks it for the preference;
    // the answer comes later, through changed(). Asks once, however often it is called. Without a
    // session bus there is nobody to ask, and no bus is started for the question.
    void ask();

    // Asks if need be and waits, for at most a second, until the portal has answered: for a
    // window that is about to be shown in the right colours.
    void settle();

    // Whether a window need wait no longer: the portal has answered, there is nobody to ask, or
    // it did not answer in time (its answer still counts when it comes).
    bool isSettled() const { return m_settled; }
    // What the desktop prefers as far as is known: None until the portal answers, and when it
    // can't (no bus, no portal, no such setting).
    Preference preference() const { return m_preference; }

signals:
    void changed();

private slots:
    // SettingChanged(namespace, key, value), taken as the whole message: Qt 6.4 here refuses to
    // connect a slot that takes a QDBusVariant (connect() fails and nothing is delivered).
    void settingChanged(const QDBusMessage &message);

private:
    void read(const QString &method);
    void take(const QDBusMessage &reply, const QString &method);
    void set(Preference preference);

    bool m_asked = false;
    bool m_following = false; // connected to SettingChanged
    bool m_settled = false;
    Preference m_preference = Preference::None;
    std::optional<QDBusPendingCall> m_pending; // the question on its way
    QString m_pendingMethod;
    int m_question = 0; // counts the questions, so that an answer to an earlier one is dropped
};

} // namespace vostrel::colourscheme
