// The about window's web view on a real engine, against a loopback site answering for the real
// home-page address. The registered tests run this program in an empty home folder and check
// afterwards that it stayed empty.
#include "fakesite.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "guidecontrols.h"
#include "guitest.h"
#include "identity.h"
#include "webbrowser.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

// Lets GoogleTest print the addresses the site was asked for.
inline void PrintTo(const QUrl &url, std::ostream *out)
{
    *out << url.toString().toStdString();
}

namespace vostrel::test {
namespace {

// The page the home page leads to. It sits on the loopback address, which the engine counts as
// secure, so its permission requests really reach the view instead of being refused on the spot.
// Its links fill bands 100 pixels apart from the top of the view.
const QByteArray kProbePage = R"html(<!doctype html><html><head><title>Probe</title><style>
 body { margin: 0 } a { position: absolute; left: 0; width: 700px; height: 90px; display: block }
</style></head><body>
<a href="/linked" target="_blank" style="top: 0">new window</a>
<a href="/download.bin" style="top: 100px">download</a>
<a href="vostrelprobe:hello" style="top: 200px" onclick="report('clicked', 'unknown scheme')">unknown scheme</a>
<a href="qrc:/assets/shared/CloseButtonArt.gif" style="top: 300px" onclick="report('clicked', 'embedded file')">embedded file</a>
<img src="qrc:/assets/shared/CloseButtonArt.gif" onload="report('qrc', 'loaded')" onerror="report('qrc', 'blocked')">
<script>
function report(name, value) { fetch('/report?' + name + '=' + encodeURIComponent(value)); }
navigator.geolocation.getCurrentPosition(() => report('geolocation', 'granted'),
    e => report('geolocation', e.code == e.PERMISSION_DENIED ? 'denied' : 'failed ' + e.code));
Notification.requestPermission().then(answer => report('notifications', answer));
try { localStorage.setItem('visited', 'yes'); report('storage', 'kept'); } catch (e) { report('storage', 'refused'); }
window.open('/popup');
report('ready', 'yes');
requestAnimationFrame(() => requestAnimationFrame(() => report('drawn', 'yes')));
</script></body></html>)html";

// The home page's own pages when it answers: a page, and pages that come with an error status.
const QByteArray kSitePage = "<!doctype html><title>Quillon Soft</title><h1>Welcome to Quillon Soft</h1>";
const QByteArray kSiteNotFound = "<!doctype html><title>Not here</title><h1>Nothing at this address</h1>";
const QByteArray kSiteBusy = "<!doctype html><title>Down for a moment</title><h1>Back in a minute</h1>";

// Names the engine resolves itself, not through the test site's proxy: one that resolves to
// nothing, as a name that no network knows does; one whose connections go to a port that takes
// them and never answers.
const char kNowhere[] = "nowhere.quillonsoft.example";

// What the engine's own error pages say, and our page must not.
const char *const kEngineWords[] = {"This site can", "ERR_", "No internet", "Details", "Reload"};

const QUrl kHome(QString::fromLatin1(forms::HomePageUrl));

constexpr int kLink = 0;
constexpr int kDownload = 100;
constexpr int kUnknownScheme = 200;
constexpr int kEmbeddedFile = 300;
constexpr int kBlank = 450;

// The about window needs company: the registry ends the program when its last form closes.
constexpr FormSpec kKeeper{.name = "Keeper", .caption = "Keeper", .clientWidth = 100, .clientHeight = 100};
constexpr const FormSpec *kTable[] = {&kKeeper, &forms::Quillon};

// How the home page's server answers.
enum class Home {
    Probe,       // redirects to the probe page
    Page,        // answers with a page of its own
    NotFound,    // answers with a page of its own, with status 404
    Unanswered,  // closes the connection without an answer
    Refused,     // redirects to a loopback port where nothing listens
    NoSuchName,  // redirects to a name that resolves to no server
    TimedOut,    // redirects to a secure address whose tunnel never opens
    ServerError, // answers with a page of its own, with status 503
    EmptyError,  // answers with status 500 and nothing else
};

FakeSite *g_site = nullptr;
quint16 g_sitePort = 0; // chosen before the application exists, for the engine's arguments
Home g_home = Home::Probe;
QUrl g_closedPort; // an address on the loopback that refuses every connection

QUrl closedLoopbackAddress()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
}

std::optional<FakeSite::Response> answerForHome()
{
    switch (g_home) {
    case Home::Probe:
        return FakeSite::Response{.status = 302, .headers = {{"Location", g_site->local("/home").toEncoded()}}};
    case Home::Page:
        return FakeSite::Response{.body = kSitePage};
    case Home::NotFound:
        return FakeSite::Response{.status = 404, .body = kSiteNotFound};
    case Home::Unanswered:
        return std::nullopt;
    case Home::Refused:
        return FakeSite::Response{.status = 302, .headers = {{"Location", g_closedPort.toEncoded()}}};
    case Home::NoSuchName:
        return FakeSite::Response{.status = 302, .headers = {{"Location", QByteArray("http://") + kNowhere + "/"}}};
    case Home::TimedOut:
        return FakeSite::Response{.status = 302, .headers = {{"Location", "https://slow.quillonsoft.example/"}}};
    case Home::ServerError:
        return FakeSite::Response{.status = 503, .body = kSiteBusy};
    case Home::EmptyError:
        return FakeSite::Response{.status = 500};
    }
    return std::nullopt;
}

// Started before any test, and so before the engine: the engine reads its flags once.
class SiteEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // The page the guide shows when the home page can't be reached names the program.
        identity::applyToApplication();
        g_closedPort = closedLoopbackAddress();
        g_site = new FakeSite(g_sitePort);
        ASSERT_EQ(g_site->port(), g_sitePort) << "the test site's port was taken meanwhile";
        g_site->setRoute([](const QUrl &url) -> std::optional<FakeSite::Response> {
            if (url == kHome)
                return answerForHome();
            if (url.host() == QLatin1String("slow.quillonsoft.example"))
                return FakeSite::Response{.status = 0};
            if (url.path() == QLatin1String("/home"))
                return FakeSite::Response{.body = kProbePage};
            if (url.path() == QLatin1String("/download.bin"))
                return FakeSite::Response{.contentType = "application/octet-stream",
                                          .body = QByteArray(64 * 1024, 'v'),
                                          .headers = {{"Content-Disposition", "attachment; filename=\"guide.bin\""}}};
            return FakeSite::Response{.body = "<!doctype html><title>Elsewhere</title><p>" + url.toEncoded()};
        });

        // Chromium's sandbox refuses to run as root; only a test may switch it off.
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
};

const auto *g_environment = ::testing::AddGlobalTestEnvironment(new SiteEnvironment);

// Counts the addresses handed to other programs.
class ExternalOpener final : public QObject
{
    Q_OBJECT
public:
    ExternalOpener() { QDesktopServices::setUrlHandler(QStringLiteral("vostrelprobe"), this, "open"); }
    ~ExternalOpener() override { QDesktopServices::unsetUrlHandler(QStringLiteral("vostrelprobe")); }
    Q_INVOKABLE void open(const QUrl &url) { opened.append(url); }
    QList<QUrl> opened;
};

void pause(int ms)
{
    QTest::qWait(ms);
}

class AboutWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_home = Home::Probe;
        m_registry.Show(kKeeper);
    }

    // The engine's own error page never shows, not even for a moment before the guide's.
    void TearDown() override { EXPECT_TRUE(m_errorPages.isEmpty()) << m_errorPages.join(u'\n').toStdString(); }

    // Shows the about window as a handler does, and notes every load of its view that the engine
    // reports as its own error page.
    Form *showAbout()
    {
        m_registry.Show(forms::Quillon);
        Form *window = m_registry.window(forms::Quillon);
        if (QWebEnginePage *page = window ? enginePageOf(window) : nullptr; page && !m_watched.contains(page)) {
            m_watched.append(page);
            QObject::connect(page, &QWebEnginePage::loadingChanged, page, [this](const QWebEngineLoadingInfo &info) {
                if (info.isErrorPage() || info.url().scheme() == QLatin1String("chrome-error"))
                    m_errorPages.append(
                        QStringLiteral("%1 (error %2)").arg(info.url().toString()).arg(info.errorCode()));
            });
        }
        return window;
    }

    int homeRequests() const { return g_site->count(kHome); }
    int probeLoads() const { return g_site->count(g_site->local(QStringLiteral("/report?ready=yes"))); }
    int probeFrames() const { return g_site->count(g_site->local(QStringLiteral("/report?drawn=yes"))); }

    // What the site was asked for since request number `from`, leaving out what an earlier
    // test's probe page may still ask of the test site itself: its reports, its icon.
    static QList<QUrl> requestsAwayFromTheProbe(qsizetype from)
    {
        QList<QUrl> asked = g_site->requests().mid(from);
        const QString probeHost = g_site->local(QStringLiteral("/")).host();
        asked.removeIf([&](const QUrl &url) { return url.host() == probeHost; });
        return asked;
    }

    // Shows the about window and waits until the probe page has run its script and been drawn:
    // on a busy machine a click that comes before the page's first frame can be lost.
    Form *showAndWaitForPage()
    {
        const int loads = probeLoads();
        const int frames = probeFrames();
        Form *window = showAbout();
        // The first Show starts the engine, which takes a while.
        EXPECT_TRUE(waitFor([&] { return probeLoads() > loads; }, 60000)) << "the probe page never ran";
        EXPECT_TRUE(waitFor([&] { return probeFrames() > frames; }, 60000)) << "the probe page was never drawn";
        return window;
    }

    static WebBrowser *viewOf(Form *window) { return &window->control<WebBrowser>(quillon::webView); }

    static QObject *pageOf(Form *window)
    {
        for (QObject *object : viewOf(window)->findChildren<QObject *>())
            if (object->inherits("QWebEnginePage"))
                return object;
        return nullptr;
    }

    static QUrl pageUrl(Form *window) { return pageOf(window)->property("url").toUrl(); }

    static void clickInView(Form *window, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier, viewOf(window)->pos() + QPoint(40, y + 40));
    }

    void clickClose(Form *window) { clickAt(window, QPoint(504 + 111, 560 + 15)); }

    void closeAndWait(Form *window)
    {
        QPointer<QObject> page = pageOf(window);
        clickClose(window);
        ASSERT_TRUE(waitFor([&] {
            settle();
            return !m_registry.window(forms::Quillon) && !page;
        }));
    }

    static QWebEnginePage *enginePageOf(Form *window) { return qobject_cast<QWebEnginePage *>(pageOf(window)); }
    static QString titleOf(Form *window) { return enginePageOf(window)->title(); }

    // The guide's own page is named after the guide, its version and its maker.
    static QString ownPageTitle()
    {
        return QStringLiteral("%1: %2 %3")
            .arg(QString::fromUtf8(identity::Company), QString::fromUtf8(identity::ProductName),
                 QString::fromUtf8(identity::Version));
    }

    // Shows the about window and waits until it shows the guide's own page.
    Form *showAndWaitForOwnPage()
    {
        Form *window = showAbout();
        // The first Show starts the engine, which takes a while.
        EXPECT_TRUE(window && waitFor([&] { return titleOf(window) == ownPageTitle(); }, 60000))
            << (window ? titleOf(window).toStdString() : "no window");
        return window;
    }

    // What the page shows, as text.
    static QString textOf(Form *window)
    {
        auto text = std::make_shared<std::optional<QString>>();
        enginePageOf(window)->toPlainText([text](const QString &result) { *text = result; });
        waitFor([&] { return text->has_value(); }, 10000);
        return text->value_or(QStringLiteral("(the page gave no text)"));
    }

    // Clicks the page's Try again button where the page has drawn it.
    static void pressTryAgain(Form *window)
    {
        auto centre = std::make_shared<std::optional<QPoint>>();
        enginePageOf(window)->runJavaScript(
            QStringLiteral("(() => { const box = document.querySelector('button').getBoundingClientRect();"
                           " return [box.x + box.width / 2, box.y + box.height / 2]; })()"),
            QWebEngineScript::ApplicationWorld, [centre](const QVariant &result) {
                const QVariantList xy = result.toList();
                if (xy.size() == 2)
                    *centre = QPoint(qRound(xy[0].toDouble()), qRound(xy[1].toDouble()));
            });
        ASSERT_TRUE(waitFor([&] { return centre->has_value(); }, 10000)) << "the page has no button";
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, viewOf(window)->pos() + **centre);
    }

    FormRegistry m_registry{kTable};
    QList<QPointer<QWebEnginePage>> m_watched;
    QStringList m_errorPages;
};

TEST_F(AboutWindow, ShowsTheAboutLineAndTheCloseButtonAroundAFocusedView)
{
    Form *window = showAndWaitForPage();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillon Soft"));
    EXPECT_EQ(window->size(), QSize(734, 596));

    struct Expected {
        const ControlSpec *control;
        const char *name;
        QRect rect;
    };
    for (const Expected &expected :
         {Expected{&quillon::webView, "W", {8, 56, 721, 497}}, Expected{&quillon::close, "Image5", {504, 560, 222, 31}},
          Expected{&quillon::aboutLine, "Label1", {8, 8, 721, 41}}}) {
        const auto *widget = window->widgetOf(*expected.control);
        ASSERT_TRUE(widget) << expected.name;
        EXPECT_EQ(widget->objectName(), QLatin1String(expected.name));
        EXPECT_EQ(widget->geometry(), expected.rect) << expected.name;
        EXPECT_TRUE(widget->isVisible()) << expected.name;
    }

    const auto *label = qobject_cast<const QLabel *>(window->widgetOf(quillon::aboutLine));
    EXPECT_EQ(label->text(),
              QStringLiteral("Quillon Soft (http://www.quillonsoft.example/) 2005 - "
                             "\"Zivizerozo about Vostrel\". guide@quillonsoft.example"));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(label->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(label->font().pixelSize(), 13); // 9.75 points at 96 dots per inch
    EXPECT_EQ(label->font().weight(), QFont::Bold);
    EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(label->wordWrap());
    // However the line breaks, all of it fits inside the label.
    EXPECT_LE(label->heightForWidth(label->width()), label->height());

    // The keyboard goes to the page: the focus sits inside the web view, not on the window.
    QWidget *focus = window->focusWidget();
    ASSERT_TRUE(focus);
    EXPECT_NE(focus, viewOf(window));
    EXPECT_TRUE(viewOf(window)->isAncestorOf(focus)) << focus->metaObject()->className();
}

TEST_F(AboutWindow, NavigatesToTheHomePageOncePerLoad)
{
    const int before = homeRequests();
    Form *first = showAndWaitForPage();
    EXPECT_EQ(homeRequests(), before + 1);

    // Shown again while open: brought to the front, nothing reloaded.
    m_registry.Show(forms::Quillon);
    pause(1500);
    EXPECT_EQ(m_registry.window(forms::Quillon), first);
    EXPECT_EQ(homeRequests(), before + 1);

    // Closed by its Close picture: the window and its view are gone.
    QPointer<QObject> page = pageOf(first);
    clickClose(first);
    ASSERT_TRUE(waitFor([&] {
        settle();
        return !m_registry.window(forms::Quillon) && !page;
    }));
    EXPECT_FALSE(m_registry.hasEnded());

    // Shown again: a fresh window loads the home page again.
    Form *second = showAndWaitForPage();
    EXPECT_NE(pageOf(second), nullptr);
    EXPECT_EQ(homeRequests(), before + 2);
}

TEST_F(AboutWindow, RefusesEveryPermissionAndKeepsNothing)
{
    showAndWaitForPage();
    ASSERT_TRUE(waitFor([] {
        return !g_site->reported(QStringLiteral("geolocation")).isEmpty()
            && !g_site->reported(QStringLiteral("notifications")).isEmpty()
            && !g_site->reported(QStringLiteral("qrc")).isEmpty();
    })) << "a permission request was left unanswered";
    EXPECT_EQ(g_site->reported(QStringLiteral("geolocation")), QStringLiteral("denied"));
    EXPECT_EQ(g_site->reported(QStringLiteral("notifications")), QStringLiteral("denied"));
    EXPECT_EQ(g_site->reported(QStringLiteral("storage")), QStringLiteral("refused"));
    EXPECT_EQ(g_site->reported(QStringLiteral("qrc")), QStringLiteral("blocked"));
    // The window the script opened by itself never came to be.
    EXPECT_EQ(g_site->count(g_site->local(QStringLiteral("/popup"))), 0);
}

TEST_F(AboutWindow, KeepsTheUserInsideTheView)
{
    ExternalOpener opener;
    Form *window = showAndWaitForPage();
    const QUrl probe = g_site->local(QStringLiteral("/home"));
    ASSERT_EQ(pageUrl(window), probe);
    const QList<QWidget *> windowsBefore = QApplication::topLevelWidgets();

    // A download is asked for and dropped (the session's home folder is checked afterwards).
    const QUrl download = g_site->local(QStringLiteral("/download.bin"));
    clickInView(window, kDownload);
    ASSERT_TRUE(waitFor([&] { return g_site->count(download) == 1; })) << "the download link was not clicked";

    // Addresses that aren't http or https go nowhere: not to another program, not into the view.
    // Each click lands on its link (the page reports it) and leads nowhere.
    clickInView(window, kUnknownScheme);
    ASSERT_TRUE(waitFor([] { return g_site->reported(QStringLiteral("clicked")) == QLatin1String("unknown scheme"); }))
        << "the click missed the link";
    clickInView(window, kEmbeddedFile);
    ASSERT_TRUE(waitFor([] { return g_site->reported(QStringLiteral("clicked")) == QLatin1String("embedded file"); }))
        << "the click missed the link";
    pause(1500);
    EXPECT_TRUE(opener.opened.isEmpty()) << opener.opened.first().toString().toStdString();
    EXPECT_EQ(pageUrl(window), probe);

    // A link asking for a new window opens in this one.
    const QUrl linked = g_site->local(QStringLiteral("/linked"));
    clickInView(window, kLink);
    ASSERT_TRUE(waitFor([&] { return pageUrl(window) == linked; })) << pageUrl(window).toString().toStdString();
    EXPECT_EQ(g_site->count(linked), 1);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore.size());
    EXPECT_EQ(m_registry.window(forms::Quillon), window);

    // Shown again from elsewhere: the page the user went to stays.
    const int homes = homeRequests();
    m_registry.Show(forms::Quillon);
    pause(1000);
    EXPECT_EQ(pageUrl(window), linked);
    EXPECT_EQ(homeRequests(), homes);
}

TEST_F(AboutWindow, OffersNothingToSaveOrInspect)
{
    Form *window = showAndWaitForPage();
    clickInView(window, kBlank, Qt::RightButton);
    QMenu *menu = nullptr;
    ASSERT_TRUE(waitFor([&] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *candidate = qobject_cast<QMenu *>(widget); candidate && candidate->isVisible())
                menu = candidate;
        return menu != nullptr;
    })) << "no context menu came up";
    QStringList entries;
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            entries.append(action->text().remove(QLatin1Char('&')));
    menu->close();
    EXPECT_TRUE(entries.contains(QStringLiteral("Reload"))) << entries.join(u", ").toStdString();
    for (const QString &entry : entries) {
        EXPECT_FALSE(entry.contains(QLatin1String("Save"), Qt::CaseInsensitive)) << entry.toStdString();
        EXPECT_FALSE(entry.contains(QLatin1String("source"), Qt::CaseInsensitive)) << entry.toStdString();
        EXPECT_FALSE(entry.contains(QLatin1String("Inspect"), Qt::CaseInsensitive)) << entry.toStdString();
    }
}

TEST_F(AboutWindow, ComesBackFromACrashedPage)
{
    Form *window = showAndWaitForPage();
    const qint64 renderer = pageOf(window)->property("renderProcessPid").toLongLong();
    ASSERT_GT(renderer, 0);
    const int loads = probeLoads();
    ASSERT_EQ(::kill(pid_t(renderer), SIGKILL), 0);
    EXPECT_TRUE(waitFor([&] { return probeLoads() > loads; }, 30000)) << "the page was not loaded again";
    EXPECT_NE(pageOf(window)->property("renderProcessPid").toLongLong(), renderer);
    // The window still does what it should.
    clickClose(window);
    EXPECT_TRUE(waitFor([&] { return !m_registry.window(forms::Quillon); }));
    EXPECT_FALSE(m_registry.hasEnded());
}

// When the home page's server can't be reached, the view shows the guide's own page instead of
// the engine's: the guide with its version and maker, what went wrong, a way to try again and the
// credits. It is made in the program and asks for nothing; the window goes on as before.
TEST_F(AboutWindow, ShowsItsOwnPageWhenTheHomePageCannotBeReached)
{
    struct Case {
        Home home;
        const char *why;
        QUrl redirectedTo{}; // asked of the test site too, after the home page
    };
    // The engine gives up on a tunnel that never opens after half a minute.
    const QUrl slow(QStringLiteral("https://slow.quillonsoft.example:443/"));
    for (const Case &unreachable : {Case{Home::Refused, "its server refused the connection"},
                                    Case{Home::Unanswered, "its server closed the connection without an answer"},
                                    Case{Home::NoSuchName, "no server goes by the name www.quillonsoft.example"},
                                    Case{Home::TimedOut, "its server took too long to answer", slow}}) {
        SCOPED_TRACE(unreachable.why);
        g_home = unreachable.home;
        const qsizetype requests = g_site->requests().size();
        Form *window = showAndWaitForOwnPage();
        ASSERT_TRUE(window);

        const QString text = textOf(window);
        const QString expected[] = {
            QString::fromUtf8(identity::ProductName),
            QStringLiteral("Version ") + QString::fromUtf8(identity::Version),
            QString::fromUtf8(identity::Company),
            QStringLiteral("The home page of Quillon Soft could not be reached: %1.")
                .arg(QLatin1String(unreachable.why)),
            QStringLiteral("Try again"),
            QStringLiteral("Credits"),
        };
        for (const QString &words : expected)
            EXPECT_TRUE(text.contains(words)) << words.toStdString() << "\n" << text.toStdString();
        for (const char *words : kEngineWords)
            EXPECT_FALSE(text.contains(QLatin1String(words))) << words << "\n" << text.toStdString();

        // The home page was asked for (twice, when the engine tries again by itself on a
        // connection it had kept open); the page shown in its place asked for nothing.
        pause(1000);
        const QList<QUrl> asked = requestsAwayFromTheProbe(requests);
        EXPECT_FALSE(asked.isEmpty());
        for (const QUrl &url : asked) {
            if (url != unreachable.redirectedTo) {
                EXPECT_EQ(url, kHome);
            }
        }
        EXPECT_FALSE(m_registry.hasEnded());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(window->isVisible());
        closeAndWait(window);
    }
}

TEST_F(AboutWindow, TryAgainAsksForTheHomePageOnceMore)
{
    g_home = Home::Refused;
    Form *window = showAndWaitForOwnPage();
    ASSERT_TRUE(window);
    QSignalSpy loads(enginePageOf(window), &QWebEnginePage::loadFinished);

    // Still refused: the home page asked for once more, and the guide's page again.
    const qsizetype requests = g_site->requests().size();
    const int homes = homeRequests();
    pressTryAgain(window);
    ASSERT_TRUE(waitFor([&] { return !requestsAwayFromTheProbe(requests).isEmpty(); }))
        << "Try again asked for nothing";
    ASSERT_TRUE(waitFor([&] { return !loads.isEmpty() && loads.last().first().toBool(); }, 30000));
    pause(1500);
    EXPECT_EQ(requestsAwayFromTheProbe(requests), QList<QUrl>{kHome});
    EXPECT_EQ(titleOf(window), ownPageTitle());

    // Answered now: the site's page. The button is pressed from the keyboard this time: Tab
    // brings it the focus, Space presses it.
    g_home = Home::Page;
    QWidget *keys = window->focusWidget();
    ASSERT_TRUE(keys && viewOf(window)->isAncestorOf(keys));
    QTest::keyClick(keys, Qt::Key_Tab);
    QTest::keyClick(keys, Qt::Key_Space);
    ASSERT_TRUE(waitFor([&] { return titleOf(window) == QLatin1String("Quillon Soft"); }, 30000))
        << titleOf(window).toStdString();
    pause(1000);
    EXPECT_EQ(homeRequests(), homes + 2);
    EXPECT_EQ(pageUrl(window), kHome);
    EXPECT_TRUE(textOf(window).contains(QLatin1String("Welcome to Quillon Soft")));
}

// A server that answers is reached, whatever the status of its answer: its own page is shown, an
// empty one as empty as it is.
TEST_F(AboutWindow, ShowsTheSitesOwnPageWhateverItsStatus)
{
    struct Case {
        Home home;
        const char *what;
        const char *title; // empty: the page has none
        const char *text;
    };
    for (const Case &answer : {Case{Home::Page, "a page", "Quillon Soft", "Welcome to Quillon Soft"},
                               Case{Home::NotFound, "404", "Not here", "Nothing at this address"},
                               Case{Home::ServerError, "503", "Down for a moment", "Back in a minute"},
                               Case{Home::EmptyError, "500 with nothing in it", "", ""}}) {
        SCOPED_TRACE(answer.what);
        g_home = answer.home;
        const int homes = homeRequests();
        Form *window = showAbout();
        ASSERT_TRUE(window);
        QSignalSpy loads(enginePageOf(window), &QWebEnginePage::loadFinished);
        ASSERT_TRUE(waitFor([&] { return homeRequests() > homes && !loads.isEmpty(); }, 60000))
            << titleOf(window).toStdString();
        // Nothing takes its place once it is in.
        pause(1500);
        EXPECT_EQ(pageUrl(window), kHome);
        if (*answer.title) {
            EXPECT_EQ(titleOf(window), QLatin1String(answer.title));
        }
        EXPECT_NE(titleOf(window), ownPageTitle());
        const QString text = textOf(window);
        if (*answer.text) {
            EXPECT_TRUE(text.contains(QLatin1String(answer.text))) << text.toStdString();
        } else {
            EXPECT_TRUE(text.trimmed().isEmpty()) << text.toStdString();
        }
        EXPECT_FALSE(text.contains(QLatin1String("could not be reached"))) << text.toStdString();
        for (const char *words : kEngineWords)
            EXPECT_FALSE(text.contains(QLatin1String(words))) << words << "\n" << text.toStdString();
        closeAndWait(window);
    }
}

// Run by the registered tests from a copy of this program with no module beside it.
TEST(WithoutTheModule, NavigateFailsThroughTheErrorReport)
{
    if (QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/vostrel")))
        GTEST_SKIP() << "runs only from a copy of this program away from the build's bin folder";
    FormRegistry registry(kTable);
    registry.Show(kKeeper);
    MessageBoxAnswerer answerer;
    registry.Show(forms::Quillon);
    ASSERT_TRUE(waitFor([&] { return answerer.answered(); }));
    EXPECT_TRUE(answerer.text().contains(QLatin1String("Quillon.W.Navigate"))) << answerer.text().toStdString();
    EXPECT_TRUE(answerer.text().contains(QLatin1String("web view module"))) << answerer.text().toStdString();
    EXPECT_TRUE(registry.hasEnded());
    EXPECT_EQ(registry.exitCode(), 1);
}

TEST(AsRoot, NavigateFailsThroughTheErrorReportWhileTheSandboxIsOn)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the root user is refused by the engine's sandbox";
    // What a root user who starts the guide gets: the sandbox on, since only the environment
    // switches it off.
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    FormRegistry registry(kTable);
    registry.Show(kKeeper);
    MessageBoxAnswerer answerer;
    registry.Show(forms::Quillon);
    ASSERT_TRUE(waitFor([&] { return answerer.answered(); }));
    EXPECT_TRUE(answerer.text().contains(QLatin1String("Quillon.W.Navigate"))) << answerer.text().toStdString();
    EXPECT_TRUE(answerer.text().contains(QLatin1String("root user"))) << answerer.text().toStdString();
    EXPECT_TRUE(registry.hasEnded());
    EXPECT_EQ(registry.exitCode(), 1);
}

// A port of the loopback address that is free now, for the test site to listen on.
quint16 freeLoopbackPort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    quint16 port = 0;
    if (socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (socket >= 0)
        ::close(socket);
    return port;
}

} // namespace
} // namespace vostrel::test

// The engine reads its flags once, as it starts, from the arguments after --webEngineArgs (not
// from QTWEBENGINE_CHROMIUM_FLAGS, which would override them and splits a rule with a space in it).
// Every address goes through the test site as the engine's proxy, but for kNowhere, which the
// engine's own resolver fails at once, asking no server.
int main(int argc, char *argv[])
{
    using namespace vostrel::test;
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    g_sitePort = freeLoopbackPort();
    QByteArrayList flags = {
        "--webEngineArgs",
        "--proxy-server=http://127.0.0.1:" + QByteArray::number(g_sitePort),
        QByteArray("--proxy-bypass-list=") + kNowhere,
        QByteArray("--host-resolver-rules=MAP ") + kNowhere + " ~NOTFOUND",
    };
    std::vector<char *> arguments(argv, argv + argc);
    for (QByteArray &flag : flags)
        arguments.push_back(flag.data());
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    return runGuiTests(count, arguments.data());
}

#include "session.moc"
