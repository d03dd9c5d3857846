#include "desktoppreference.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QFileInfo>
#include <QLoggingCategory>

namespace vostrel::colourscheme {

Q_LOGGING_CATEGORY(lcScheme, "vostrel.colourscheme", QtWarningMsg)

namespace {

constexpr QLatin1String kService("org.freedesktop.portal.Desktop");
constexpr QLatin1String kPath("/org/freedesktop/portal/desktop");
constexpr QLatin1String kInterface("org.freedesktop.portal.Settings");
constexpr QLatin1String kNamespace("org.freedesktop.appearance");
constexpr QLatin1String kKey("color-scheme");
// ReadOne answers with the value itself. It came with the interface's version 2; before it, Read
// answered with the value wrapped in a second variant.
constexpr QLatin1String kReadOne("ReadOne");
constexpr QLatin1String kRead("Read");

// How long a window about to be shown waits for the portal's answer.
constexpr int kSettleMs = 1000;

// Whether there is a session bus to connect to. Without an address, libdbus would start a bus
// of its own ("autolaunch"), which can write to the home folder: the guide writes nothing.
bool sessionBusExists()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

// The preference a setting's value stands for, unwrapped from however many variants hold it.
Preference preferenceOf(QVariant value)
{
    for (int depth = 0; depth < 3 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    const int type = value.metaType().id();
    if (type != QMetaType::UInt && type != QMetaType::Int)
        return Preference::None;
    switch (value.toInt()) {
    case 1:
        return Preference::Dark;
    case 2:
        return Preference::Light;
    default:
        return Preference::None;
    }
}

bool isTimeOut(const QDBusMessage &reply)
{
    const QString error = reply.errorName();
    return reply.type() == QDBusMessage::ErrorMessage
        && (error == QDBusError::errorString(QDBusError::NoReply)
            || error == QDBusError::errorString(QDBusError::Timeout));
}

QDBusMessage question(const QString &method)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message << kNamespace << kKey;
    return message;
}

} // namespace

DesktopPreference::DesktopPreference() = default;

DesktopPreference::~DesktopPreference()
{
    if (m_following)
        QDBusConnection::sessionBus().disconnect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                                                 SLOT(settingChanged(QDBusMessage)));
}

void DesktopPreference::ask()
{
    if (m_asked)
        return;
    m_asked = true;
    if (!sessionBusExists()) {
        qCDebug(lcScheme) << "no session bus: the application palette decides";
        m_settled = true;
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCDebug(lcScheme) << "no session bus:" << bus.lastError().message();
        m_settled = true;
        return;
    }
    m_following = bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                              SLOT(settingChanged(QDBusMessage)));
    if (!m_following)
        qCWarning(lcScheme) << "cannot follow the desktop's changes of colour scheme";
    read(kReadOne);
}

void DesktopPreference::read(const QString &method)
{
    const int asked = ++m_question;
    m_pending = QDBusConnection::sessionBus().asyncCall(question(method));
    m_pendingMethod = method;
    auto *watcher = new QDBusPendingCallWatcher(*m_pending, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, asked, method] {
        watcher->deleteLater();
        if (asked == m_question && m_pending)
            take(watcher->reply(), method);
    });
}

void DesktopPreference::settle()
{
    ask();
    if (!m_pending)
        return;
    // A question of its own, with a short time-out: the one on its way may wait far longer for
    // a portal that is slow to start, and its answer still counts when it comes.
    const QString method = m_pendingMethod;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(question(method), QDBus::Block, kSettleMs);
    if (isTimeOut(reply)) {
        qCDebug(lcScheme) << "the portal is slow to answer: the application palette decides for now";
        m_settled = true;
        return;
    }
    ++m_question; // the question on its way is answered by this
    take(reply, method);
    if (m_pending)
        settle(); // asked again with Read
}

void DesktopPreference::take(const QDBusMessage &reply, const QString &method)
{
    m_pending.reset();
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (method == kReadOne && reply.errorName() == QDBusError::errorString(QDBusError::UnknownMethod)) {
            read(kRead);
            return;
        }
        // No portal, no such setting, or no answer in time: the desktop says nothing.
        qCDebug(lcScheme) << "the portal does not say:" << reply.errorName() << reply.errorMessage();
        m_settled = true;
        set(Preference::None);
        return;
    }
    m_settled = true;
    set(preferenceOf(reply.arguments().value(0)));
}

void DesktopPreference::settingChanged(const QDBusMessage &message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() != 3 || arguments[0].toString() != kNamespace || arguments[1].toString() != kKey)
        return;
    // Newer than any answer still on its way.
    ++m_question;
    m_pending.reset();
    m_settled = true;
    set(preferenceOf(arguments[2]));
}

void DesktopPreference::set(Preference preference)
{
    qCDebug(lcScheme) << "the desktop prefers" << int(preference);
    if (preference == m_preference)
        return;
    m_preference = preference;
    emit changed();
}

} // namespace vostrel::colourscheme
