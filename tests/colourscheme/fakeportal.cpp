// A stand-in for the freedesktop settings portal, for the tests and the screenshots: on the session
// bus of its environment it owns org.freedesktop.portal.Desktop and answers for the setting
// org.freedesktop.appearance color-scheme as the Settings interface of the given version does.
//   colourscheme_fake_portal [--version 1|2] [--scheme 0|1|2|unset] [--hold]
// Version 2 (the default) has ReadOne; version 1 has only Read, which wraps the value in a second
// variant. "unset" answers that there is no such setting. --hold holds every answer back, as a
// portal that is still starting does, until it is told to answer. Prints "ready" once it owns the
// name; then each line on its standard input sets the scheme anew ("0", "1", "2" or "unset") and,
// for a number, sends SettingChanged; the line "answer" sends the answers held back and holds no
// more. It ends when its standard input closes.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

std::optional<uint> schemeFrom(const QString &word, bool *ok)
{
    *ok = true;
    if (word == QLatin1String("unset"))
        return std::nullopt;
    const uint value = word.toUInt(ok);
    return value;
}

class SettingsPortal final : public QDBusVirtualObject
{
public:
    SettingsPortal(int version, std::optional<uint> scheme, bool holding)
        : m_version(version)
        , m_scheme(scheme)
        , m_holding(holding)
    {
    }

    // Sends the answers held back, and answers at once from now on.
    void release()
    {
        m_holding = false;
        for (const auto &[connection, reply] : m_held)
            connection.send(reply);
        m_held.clear();
    }

    void setScheme(std::optional<uint> scheme)
    {
        m_scheme = scheme;
        if (!scheme)
            return;
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kSettings, QStringLiteral("SettingChanged"));
        signal << kNamespace << kKey << QVariant::fromValue(QDBusVariant(*scheme));
        QDBusConnection::sessionBus().send(signal);
    }

    QString introspect(const QString &) const override
    {
        QString methods
            = QStringLiteral("<method name=\"Read\"><arg type=\"s\" direction=\"in\"/>"
                             "<arg type=\"s\" direction=\"in\"/><arg type=\"v\" direction=\"out\"/></method>");
        if (m_version >= 2)
            methods += QStringLiteral("<method name=\"ReadOne\"><arg type=\"s\" direction=\"in\"/>"
                                      "<arg type=\"s\" direction=\"in\"/><arg type=\"v\" direction=\"out\"/></method>");
        return QStringLiteral("<interface name=\"%1\">%2<signal name=\"SettingChanged\"><arg type=\"s\"/>"
                              "<arg type=\"s\"/><arg type=\"v\"/></signal>"
                              "<property name=\"version\" type=\"u\" access=\"read\"/></interface>")
            .arg(kSettings, methods);
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        const QString member = message.member();
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") && member == QLatin1String("Get")) {
            answer(connection, message.createReply(QVariant::fromValue(QDBusVariant(uint(m_version)))));
            return true;
        }
        if (message.interface() != kSettings)
            return false;
        const bool readOne = member == QLatin1String("ReadOne") && m_version >= 2;
        if (!readOne && member != QLatin1String("Read")) {
            answer(connection,
                   message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                            QStringLiteral("No such method ") + member));
            return true;
        }
        const QList<QVariant> args = message.arguments();
        if (args.size() != 2 || args[0].toString() != kNamespace || args[1].toString() != kKey || !m_scheme) {
            answer(connection,
                   message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                            QStringLiteral("Requested setting not found")));
            return true;
        }
        QVariant value = QVariant::fromValue(QDBusVariant(*m_scheme));
        // Read before version 2 wraps the value once more.
        if (!readOne && m_version < 2)
            value = QVariant::fromValue(QDBusVariant(value));
        answer(connection, message.createReply(value));
        return true;
    }

private:
    void answer(const QDBusConnection &connection, const QDBusMessage &reply)
    {
        if (m_holding)
            m_held.emplace_back(connection, reply);
        else
            connection.send(reply);
    }

    int m_version;
    std::optional<uint> m_scheme;
    bool m_holding;
    std::vector<std::pair<QDBusConnection, QDBusMessage>> m_held;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    int version = 2;
    std::optional<uint> scheme = 0;
    bool holding = false;
    const QStringList arguments = application.arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        bool ok = false;
        const QString value = arguments.value(i + 1);
        if (arguments[i] == QLatin1String("--version")) {
            version = value.toInt(&ok);
            ++i;
        } else if (arguments[i] == QLatin1String("--scheme")) {
            scheme = schemeFrom(value, &ok);
            ++i;
        } else if (arguments[i] == QLatin1String("--hold")) {
            holding = ok = true;
        }
        if (!ok) {
            std::fprintf(stderr, "usage: %s [--version 1|2] [--scheme 0|1|2|unset] [--hold]\n", argv[0]);
            return 2;
        }
    }

    QDBusConnection bus = QDBusConnection::sessionBus();
    SettingsPortal portal(version, scheme, holding);
    if (!bus.isConnected() || !bus.registerVirtualObject(kPath, &portal)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "cannot serve the portal on the session bus: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char chunk[256];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(chunk, got);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString word = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            if (word == QLatin1String("answer")) {
                portal.release();
                std::printf("answered\n");
                std::fflush(stdout);
                continue;
            }
            bool ok = false;
            const std::optional<uint> next = schemeFrom(word, &ok);
            if (ok)
                portal.setScheme(next);
            std::printf("%s %s\n", ok ? "set" : "ignored", qPrintable(word));
            std::fflush(stdout);
        }
    });
    return application.exec();
}
