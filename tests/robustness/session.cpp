// A whole session of the guide, driven by clicks as a user makes them and run by the registry's
// own message loop: the splash times out, every button of the menu opens its window, each is read
// and closed by its Close picture (the about window once its page has loaded), then Exit. The
// home page is served from the loopback address and tempts the engine to keep things: a lasting
// cookie, a cacheable response, local storage, and on request a database.
//
// The test that runs this program points HOME and the XDG folders at an empty folder and looks
// inside afterwards. Prints what it did; exits with the registry's status, or 2 when a step
// failed, or 3 on time-out. With --hold-about it stops with the about window open and its page
// loaded, saying "holding", for the test to kill it there.
#include "featurelist.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "guitest.h"
#include "identity.h"
#include "shared.h"
#include "startup.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

#include <dlfcn.h>
#include <link.h>

namespace {

using namespace vostrel;
using namespace vostrel::forms;

// The home page; with --page-database it also opens a database in the browser, as many sites do.
QByteArray homePage(bool database)
{
    return QByteArrayLiteral("<!doctype html><html><head><title>Quillon Soft</title></head><body>\n"
                             "<h1>Quillon Soft</h1><p>Zivizerozo about Vostrel</p>\n<script>\n"
                             "try { localStorage.setItem('visited', 'yes'); } catch (e) {}\n"
                             "document.cookie = 'seen=yes; max-age=31536000';\n")
        + (database ? QByteArrayLiteral("try { indexedDB.open('guide', 1); } catch (e) {}\n") : QByteArray())
        + QByteArrayLiteral("fetch('/ready');\n</script></body></html>\n");
}

// Answers every request, the engine's proxied ones included, and remembers the paths asked for.
class LoopbackSite final : public QObject
{
public:
    explicit LoopbackSite(QByteArray homePage)
        : m_homePage(std::move(homePage))
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    bool asked(const QString &path) const { return m_paths.contains(path); }

private:
    void serve(QTcpSocket *socket)
    {
        QByteArray &request = m_pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
        const QString path = words.size() > 1 ? QUrl(QString::fromLatin1(words[1])).path() : QString();
        m_pending.remove(socket);
        m_paths.append(path);
        const QByteArray body = path == QLatin1String("/") ? m_homePage : QByteArray("ok");
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                      "Cache-Control: public, max-age=86400\r\n"
                      "Set-Cookie: visitor=1; Max-Age=31536000; Path=/\r\n"
                      "Connection: close\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QByteArray m_homePage;
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QStringList m_paths;
};

void say(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

QPoint centreOf(const ControlSpec &control)
{
    return {control.rect.x + control.rect.width / 2, control.rect.y + control.rect.height / 2};
}

const ControlSpec *closePictureOf(const FormSpec &form)
{
    for (const ControlSpec *control : form.controls) {
        if (control->onClick == &unloadMe)
            return control;
    }
    return nullptr;
}

// The session's steps, each run from the message loop once the one before has finished.
class Driver final : public QObject
{
public:
    Driver(FormRegistry &registry, LoopbackSite &site, bool holdAbout)
        : m_registry(registry)
        , m_site(site)
        , m_holdAbout(holdAbout)
    {
        QTimer::singleShot(0, this, [this] { waitForMenu(); });
    }

    bool failed() const { return m_failed; }

private:
    // Polls for a condition, then goes on; gives up after the time.
    void when(std::function<bool()> condition, std::function<void()> next, const std::string &what, int ms = 20000)
    {
        auto *timer = new QTimer(this);
        auto waited = std::make_shared<int>(0);
        connect(timer, &QTimer::timeout, this, [=, this] {
            const auto done = [timer] {
                timer->stop();
                timer->deleteLater();
            };
            if (m_registry.hasEnded()) {
                done();
            } else if (condition()) {
                done();
                next();
            } else if ((*waited += 50) > ms) {
                done();
                fail("waited in vain for " + what);
            }
        });
        timer->start(50);
    }

    void fail(const std::string &what)
    {
        say("FAILED: " + what);
        m_failed = true;
        QCoreApplication::exit(2);
    }

    void waitForMenu()
    {
        if (!m_registry.window(Load))
            return fail("the splash is not up");
        say("splash");
        // The splash's own five-second timer brings up the menu.
        when([this] { return m_registry.window(Vostrel) && !m_registry.window(Load); },
             [this] {
                 say("menu");
                 openNext(0);
             },
             "the menu", 15000);
    }

    // Clicks the menu's buttons in turn, Exit (its label) last.
    void openNext(std::size_t index)
    {
        std::vector<const ControlSpec *> buttons;
        const ControlSpec *exit = nullptr;
        for (const ControlSpec *control : Vostrel.controls)
            (control->kind == ControlKind::Label ? exit : buttons.emplace_back()) = control;
        Form *menu = m_registry.window(Vostrel);
        if (index == buttons.size()) {
            say("Exit");
            vostrel::test::clickAt(menu, centreOf(*exit));
            return;
        }
        const ControlSpec &control = *buttons[index];
        std::vector<const FormSpec *> before;
        for (const FormSpec *form : forms::table()) {
            if (m_registry.window(*form))
                before.push_back(form);
        }
        QApplication::setActiveWindow(menu);
        vostrel::test::clickAt(menu, centreOf(control));
        const FormSpec *opened = nullptr;
        for (const FormSpec *form : forms::table()) {
            if (m_registry.window(*form) && std::find(before.begin(), before.end(), form) == before.end())
                opened = form;
        }
        if (!opened)
            return fail("the menu's " + std::string(control.name) + " opened nothing");
        say("opened " + std::string(opened->name));
        Form *window = m_registry.window(*opened);
        read(window);
        const auto close = [this, opened, index] {
            Form *window = m_registry.window(*opened);
            const ControlSpec *picture = closePictureOf(*opened);
            if (!window || !picture)
                return fail(std::string(opened->name) + " has no Close picture");
            vostrel::test::clickAt(window, centreOf(*picture));
            when([this, opened] { return !m_registry.window(*opened); },
                 [this, opened, index] {
                     say("closed " + std::string(opened->name));
                     openNext(index + 1);
                 },
                 std::string(opened->name) + " to close");
        };
        if (opened == &Quillon)
            when([this] { return m_site.asked(QStringLiteral("/ready")); },
                 [this, close] {
                     say("home page loaded");
                     if (m_holdAbout)
                         return say("holding");
                     close();
                 },
                 "the home page", 60000);
        else
            when([window] { return window->isVisible(); }, close, std::string(opened->name) + " to show");
    }

    // Scrolls every text panel to its end, as a reader does.
    static void read(Form *window)
    {
        for (auto *panel : window->findChildren<QPlainTextEdit *>()) {
            QScrollBar *bar = panel->verticalScrollBar();
            bar->setValue(bar->maximum());
        }
    }

    FormRegistry &m_registry;
    LoopbackSite &m_site;
    const bool m_holdAbout;
    bool m_failed = false;
};

// Keeps Mesa's OpenGL drivers (dri/*_dri.so), which draw on an X server, loaded until the process
// ends. Mesa unloads its driver when the display closes, and the state the driver keeps in its
// own globals until then would look lost to the sanitizer build's leak checker, which could no
// longer see those globals nor name the driver in the report.
void keepOpenGLDriversLoaded()
{
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *found) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("/dri/") != std::string::npos && name.ends_with("_dri.so"))
                static_cast<std::vector<std::string> *>(found)->push_back(name);
            return 0;
        },
        &drivers);
    for (const std::string &driver : drivers)
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vostrel::prepareApplication();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(vostrel::identity::ProductName));
    QApplication::setApplicationVersion(QString::fromUtf8(vostrel::identity::Version));
    QApplication::setOrganizationName(QString::fromUtf8(vostrel::identity::Company));

    LoopbackSite site(homePage(QCoreApplication::arguments().contains(QStringLiteral("--page-database"))));
    // The engine reads its flags when it starts, at the first about window: every page request
    // goes to the loopback site, whatever address it names.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--proxy-server=http://127.0.0.1:" + QByteArray::number(site.port()));

    QTimer watchdog;
    watchdog.setSingleShot(true);
    watchdog.callOnTimeout([] {
        say("FAILED: the session took too long");
        QCoreApplication::exit(3);
    });
    watchdog.start(150000);

    FormRegistry registry(forms::table());
    app::installFeatures(registry);
    Driver driver(registry, site, QCoreApplication::arguments().contains(QStringLiteral("--hold-about")));
    const int status = registry.run();
    keepOpenGLDriversLoaded();
    say("ended with status " + std::to_string(status));
    return driver.failed() ? 2 : status;
}
