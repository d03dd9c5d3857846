// The built program read over the real accessibility bus, as a screen reader reads it: on a
// virtual display of its own, with a private session bus and its accessibility bus. The program
// is told an assistive technology listens (QT_LINUX_ACCESSIBILITY_ALWAYS_ON) by this test alone.
// Set VOSTREL_PRINT_ATSPI_TREE=1 to print the trees it reads.
#include "atspitree.h"
#include "guitest.h"
#include "identity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <iostream>
#include <memory>

#include <unistd.h>

#include <gtest/gtest.h>

namespace vostrel::test {
namespace {

// A helper process in a process group of its own, so that it goes together with whatever it
// starts (the accessibility bus starts a bus daemon and a registry of its own). What it says on
// its standard error goes to a file, read when a test needs to tell why something failed.
class Helper
{
public:
    Helper(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
           const QString &errorFile)
        : m_errorFile(errorFile)
    {
        m_process.setProcessEnvironment(environment);
        m_process.setChildProcessModifier([] { ::setsid(); });
        m_process.setProgram(program);
        m_process.setArguments(arguments);
        m_process.setStandardErrorFile(errorFile);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            throw std::runtime_error("cannot start " + program.toStdString() + ": "
                                     + m_process.errorString().toStdString());
    }

    ~Helper() { stop(); }

    // The first line the helper prints on its standard output.
    QString firstLine(int timeoutMs = 20000)
    {
        if (!waitFor([this] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; }, timeoutMs)
            || !m_process.canReadLine())
            throw std::runtime_error(m_process.program().toStdString() + " printed nothing: " + errors());
        return QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        ::kill(-pid_t(m_process.processId()), SIGTERM);
        if (!m_process.waitForFinished(5000)) {
            ::kill(-pid_t(m_process.processId()), SIGKILL);
            m_process.waitForFinished(5000);
        }
    }

    QProcess &process() { return m_process; }

    std::string errors() const
    {
        QFile file(m_errorFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

private:
    QProcess m_process;
    QString m_errorFile;
};

QString helperPath(const QStringList &candidates)
{
    for (const QString &path : candidates) {
        if (QFileInfo(path).isExecutable())
            return path;
    }
    throw std::runtime_error("none of " + candidates.join(", ").toStdString()
                             + " is installed (tools/bootstrap.sh installs them)");
}

// A virtual display, a session bus and its accessibility bus, for the whole suite.
class Desktop
{
public:
    Desktop()
    {
        if (!m_home.isValid())
            throw std::runtime_error("no temporary folder");
        QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
        base.insert("XDG_RUNTIME_DIR", m_home.path());
        base.remove("DISPLAY");
        base.remove("AT_SPI_BUS_ADDRESS");

        m_display = std::make_unique<Helper>(
            helperPath({"/usr/bin/Xvfb"}),
            QStringList{"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, base, log("Xvfb"));
        display = ":" + m_display->firstLine();

        m_bus = std::make_unique<Helper>(
            helperPath({"/usr/bin/dbus-daemon"}),
            QStringList{"--session", "--nofork", "--print-address=1", "--address=unix:dir=" + m_home.path()}, base,
            log("dbus-daemon"));
        sessionBus = m_bus->firstLine();
        base.insert("DBUS_SESSION_BUS_ADDRESS", sessionBus);

        m_accessibilityBus = std::make_unique<Helper>(
            helperPath({"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"}),
            QStringList{"--launch-immediately"}, base, log("at-spi-bus-launcher"));
        if (!QTest::qWaitFor([&] { return accessibilityBusRuns(base); }, 20000))
            throw std::runtime_error("the accessibility bus did not come up");

        // This process reads the tree: through these buses, never through a display's.
        qputenv("DBUS_SESSION_BUS_ADDRESS", sessionBus.toLocal8Bit());
        qunsetenv("AT_SPI_BUS_ADDRESS");
        qunsetenv("DISPLAY");
        connectToAccessibilityBus();
        environment = base;
    }

    ~Desktop()
    {
        m_accessibilityBus.reset();
        m_bus.reset();
        m_display.reset();
    }

    // Where a process's standard error goes.
    QString log(const QString &process) const { return m_home.filePath(process + ".log"); }

    QString display;
    QString sessionBus;
    QProcessEnvironment environment; // the buses, no display

private:
    static bool accessibilityBusRuns(const QProcessEnvironment &environment)
    {
        QProcess ask;
        ask.setProcessEnvironment(environment);
        ask.start("dbus-send",
                  {"--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                   "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"});
        return ask.waitForFinished(5000) && ask.readAllStandardOutput().contains("boolean true");
    }

    QTemporaryDir m_home;
    std::unique_ptr<Helper> m_display;
    std::unique_ptr<Helper> m_bus;
    std::unique_ptr<Helper> m_accessibilityBus;
};

class OnTheBus : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_desktop = new Desktop; }
    static void TearDownTestSuite()
    {
        delete s_desktop;
        s_desktop = nullptr;
    }

    // Starts the built program on the suite's display, with these variables in its environment
    // too, and waits until it has joined the bus.
    void start(const std::vector<std::pair<QString, QString>> &variables = {})
    {
        QProcessEnvironment environment = s_desktop->environment;
        environment.insert("DISPLAY", s_desktop->display);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        for (const auto &[name, value] : variables)
            environment.insert(name, value);
        m_program = std::make_unique<Helper>(QDir(QCoreApplication::applicationDirPath()).filePath("vostrel"),
                                             QStringList{}, environment, s_desktop->log("vostrel"));
        const unsigned pid = unsigned(m_program->process().processId());
        ASSERT_TRUE(waitFor([&] { return bool(m_app = AtspiNode::application(pid)); }, 20000))
            << "the program never joined the accessibility bus: " << m_program->errors();
    }

    void TearDown() override { m_program.reset(); }

    // The program's window with that caption, once it is there; a null node if it never comes.
    AtspiNode window(const std::string &caption, int timeoutMs = 20000)
    {
        AtspiNode found;
        waitFor(
            [&] {
                for (const AtspiNode &child : m_app.children()) {
                    if (child.role() == "frame" && child.name() == caption)
                        found = child;
                }
                return bool(found);
            },
            timeoutMs);
        return found;
    }

    bool gone(const std::string &caption)
    {
        return waitFor([&] { return !window(caption, 0); });
    }

    static void print(const AtspiNode &node)
    {
        if (qEnvironmentVariableIsSet("VOSTREL_PRINT_ATSPI_TREE"))
            std::cout << node.dump() << std::endl;
    }

    // Every name and text read from here down, one to a line.
    static std::string everythingRead(const AtspiNode &node)
    {
        std::string read = node.name() + "\n" + node.text() + "\n";
        for (const AtspiNode &child : node.children())
            read += everythingRead(child);
        return read;
    }

    // The first descendant (or this node) with that role; a null node if there is none.
    static AtspiNode withRole(const AtspiNode &node, const std::string &role)
    {
        if (node.role() == role)
            return node;
        for (const AtspiNode &child : node.children()) {
            if (AtspiNode found = withRole(child, role))
                return found;
        }
        return {};
    }

    static std::vector<std::string> named(const AtspiNode &parent, const std::string &role)
    {
        std::vector<std::string> names;
        for (const AtspiNode &child : parent.children()) {
            if (child.role() == role)
                names.push_back(child.name());
        }
        return names;
    }

    static inline Desktop *s_desktop = nullptr;
    std::unique_ptr<Helper> m_program;
    AtspiNode m_app;
};

TEST_F(OnTheBus, TheMenuOffersItsTwelveButtonsAndAPressOpensThatPage)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // The splash first, while its five seconds last.
    const AtspiNode splash = window("Form1");
    ASSERT_TRUE(splash) << m_app.dump();
    print(splash);
    EXPECT_EQ(splash.description(), "Zivizerozo Zavev Vostrel is starting");
    const AtspiNode link = splash.find("link", "http://www.quillonsoft.example/");
    ASSERT_TRUE(link) << splash.dump();
    EXPECT_EQ(link.actions(), std::vector<std::string>{"Press"});

    const AtspiNode menu = window("Zivizerozo Zavev Vostrel");
    ASSERT_TRUE(menu) << m_app.dump();
    print(menu);
    EXPECT_EQ(named(menu, "push button"),
              (std::vector<std::string>{"Features", "Clothing", "Eating", "Gangs", "Locations", "Zavev", "Exit",
                                        "Cheats", "Weapons", "Walkthrough-Guide", "Vehicles", "Overview"}))
        << menu.dump();
    for (const AtspiNode &button : menu.children())
        EXPECT_EQ(button.actions().front(), "Press") << button.name();

    ASSERT_TRUE(menu.find("push button", "Weapons").doAction("Press"));
    const AtspiNode page = window("Vostrel: Weapons");
    ASSERT_TRUE(page) << m_app.dump();
    print(page);
    int pictures = 0;
    for (const AtspiNode &child : page.children()) {
        if (child.role() != "image")
            continue;
        ++pictures;
        EXPECT_FALSE(child.name().empty());
        EXPECT_GT(child.description().size(), child.name().size()) << child.name();
    }
    EXPECT_EQ(pictures, 40) << page.dump();
    EXPECT_EQ(named(page, "text"),
              (std::vector<std::string>{"Close-combat weapons and firearms",
                                        "Thrown weapons, heavy artillery, equipment and other items"}));
    EXPECT_TRUE(page.find("link", "Quillon Soft home page")) << page.dump();

    ASSERT_TRUE(page.find("push button", "Close").doAction("Press"));
    EXPECT_TRUE(gone("Vostrel: Weapons")) << m_app.dump();
    EXPECT_TRUE(window("Zivizerozo Zavev Vostrel", 0));

    // Exit ends the program as its click does.
    ASSERT_TRUE(menu.find("push button", "Exit").doAction("Press"));
    QProcess &program = m_program->process();
    ASSERT_TRUE(waitFor([&] { return program.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << m_program->errors();
}

// The about window, opened by the menu's Zavev button, with the maker's home page out of reach:
// the engine goes through a proxy where nothing listens, so nothing leaves the machine. Its line
// is static text, and its web view reads as the guide's own page: a document with the guide's
// name as its heading, the version and the maker, what went wrong, and a Try again button; none
// of the engine's own error page.
TEST_F(OnTheBus, TheAboutWindowReadsAsItsLineAndTheGuidesOwnPage)
{
    ASSERT_NO_FATAL_FAILURE(start({{"QTWEBENGINE_CHROMIUM_FLAGS", "--proxy-server=http://127.0.0.1:9"}}));
    const AtspiNode menu = window("Zivizerozo Zavev Vostrel");
    ASSERT_TRUE(menu) << m_app.dump();
    ASSERT_TRUE(menu.find("push button", "Zavev").doAction("Press")) << m_program->errors();
    const AtspiNode about = window("Quillon Soft", 60000);
    ASSERT_TRUE(about) << m_app.dump();

    const std::vector<std::string> labels = named(about, "label");
    ASSERT_EQ(labels.size(), 1u) << about.dump();
    EXPECT_NE(labels.front().find("Quillon Soft (http://www.quillonsoft.example/) 2005"), std::string::npos);

    // The page, once its button is there.
    const std::string product = identity::ProductName;
    const std::string version = identity::Version;
    const std::string maker = identity::Company;
    AtspiNode document;
    AtspiNode button;
    ASSERT_TRUE(waitFor(
        [&] {
            document = withRole(about, "document web");
            button = document ? document.find("push button", "Try again") : AtspiNode();
            return bool(button);
        },
        60000))
        << about.dump();
    print(about);
    EXPECT_EQ(document.name(), maker + ": " + product + " " + version);
    EXPECT_TRUE(document.find("heading", product)) << document.dump();

    const std::string read = everythingRead(about);
    for (const std::string &words : {"Version " + version, maker, std::string("could not be reached")})
        EXPECT_NE(read.find(words), std::string::npos) << words << "\n" << about.dump();
    for (const char *words : {"This site can", "ERR_", "No internet", "Details", "Reload"})
        EXPECT_EQ(read.find(words), std::string::npos) << words << "\n" << about.dump();

    ASSERT_TRUE(about.find("push button", "Close").doAction("Press"));
    EXPECT_TRUE(gone("Quillon Soft")) << m_app.dump();
}

} // namespace
} // namespace vostrel::test
