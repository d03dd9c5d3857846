/*
 * Runs a private dbus-daemon and a portal process on it as child processes, both driven by the
 * lines they print. PrivateSessionBus::SetUp starts the daemon in a session of its own. It reads
 * the address the daemon prints and puts that address into DBUS_SESSION_BUS_ADDRESS, so SetUp must
 * run before anything in this process connects to the session bus. TearDown ends the daemon's
 * whole process group. FakePortal starts its program, which inherits that environment and so
 * serves on the same bus. Each request it writes to the program's standard input is confirmed by
 * reading one answering line through firstLineOf.
 */
#include "desktopbus.h"

#include "guitest.h"

#include <csignal>
#include <stdexcept>

#include <unistd.h>

namespace vostrel::test {

namespace {

// Shared by SetUp and the static address(); it stays empty until SetUp has read the daemon's first
// line.
QString g_address;

QString firstLineOf(QProcess &process, int timeoutMs)
{
    // Waits until a whole line is buffered or the process has ended. A timeout, or an ended
    // process with no line, falls to the throw, which carries whatever standard error is left
    // unread.
    if (!waitFor([&] { return process.canReadLine() || process.state() == QProcess::NotRunning; }, timeoutMs)
        || !process.canReadLine())
        throw std::runtime_error(process.program().toStdString()
                                 + " said nothing; its errors: " + process.readAllStandardError().toStdString());
    // Only one line is taken; any later lines stay buffered for the next call.
    return QString::fromLocal8Bit(process.readLine()).trimmed();
}

} // namespace

void PrivateSessionBus::SetUp()
{
    if (!m_folder.isValid())
        throw std::runtime_error("no temporary folder for the bus");
    // In a process group of its own, ended with the group.
    m_daemon.setChildProcessModifier([] { ::setsid(); });
    // The unix:dir= address puts the socket in the temporary folder, and --print-address=1 writes
    // the chosen address to standard output for firstLineOf to read.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=" VOSTREL_TEST_BUS_CONFIGURATION),
                    QStringLiteral("--address=unix:dir=") + m_folder.path(), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(10000))
        throw std::runtime_error("cannot start dbus-daemon: " + m_daemon.errorString().toStdString());
    g_address = firstLineOf(m_daemon, 20000);
    qputenv("DBUS_SESSION_BUS_ADDRESS", g_address.toLocal8Bit());
}

void PrivateSessionBus::TearDown()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        ::kill(-pid_t(m_daemon.processId()), SIGTERM);
        m_daemon.waitForFinished(5000);
    }
}

QString PrivateSessionBus::address()
{
    return g_address;
}

FakePortal::FakePortal(int version, const QString &scheme, bool holding)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral("--version"), QString::number(version), QStringLiteral("--scheme"), scheme};
    if (holding)
        arguments.append(QStringLiteral("--hold"));
    m_process.start(QStringLiteral(VOSTREL_FAKE_PORTAL), arguments);
    if (!m_process.waitForStarted(10000))
        throw std::runtime_error("cannot start the fake portal: " + m_process.errorString().toStdString());
    // Blocks for the first line, which the portal prints only after it owns its name on the bus.
    if (line() != QLatin1String("ready"))
        throw std::runtime_error("the fake portal did not get ready");
}

FakePortal::~FakePortal()
{
    // Closing its input ends it; the portal's name is free again once it has gone.
    m_process.closeWriteChannel();
    // If the portal has not ended five seconds after its input closed, it is killed and waited for
    // again.
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

void FakePortal::set(const QString &scheme)
{
    m_process.write((scheme + QLatin1Char('\n')).toUtf8());
    // The portal echoes "set " and the word, or "ignored " and the word if it cannot read it;
    // anything else throws.
    if (line() != QStringLiteral("set ") + scheme)
        throw std::runtime_error("the fake portal did not take the scheme " + scheme.toStdString());
}

void FakePortal::answer()
{
    m_process.write("answer\n");
    if (line() != QLatin1String("answered"))
        throw std::runtime_error("the fake portal did not answer");
}

QString FakePortal::line()
{
    return firstLineOf(m_process, 20000);
}

} // namespace vostrel::test
