// The about window's web view on a real engine, against a loopback site answering for the real
// home-page address. The registered tests run this program in an empty home folder and check
// afterwards that it stayed empty.
#include "fakesite.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "guitest.h"
#include "webbrowser.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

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
<a href="vostrelprobe:hello" style="top: 200px">unknown scheme</a>
<a href="qrc:/assets/shared/CloseButtonArt.gif" style="top: 300px">embedded file</a>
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

const QUrl kHome(QString::fromLatin1(forms::HomePageUrl));

constexpr int kLink = 0;
constexpr int kDownload = 100;
constexpr int kUnknownScheme = 200;
constexpr int kEmbeddedFile = 300;
constexpr int kBlank = 450;

// The about window needs company: the registry ends the program when its last form closes.
constexpr FormSpec kKeeper{.name = "Keeper", .caption = "Keeper", .clientWidth = 100, .clientHeight = 100};
constexpr const FormSpec *kTable[] = {&kKeeper, &forms::Quillon};

FakeSite *g_site = nullptr;
bool g_offline = false;

// Started before any test, and so before the engine: the engine reads its flags once.
class SiteEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override
    {
        g_site = new FakeSite;
        g_site->setRoute([](const QUrl &url) -> std::optional<FakeSite::Response> {
            if (url == kHome) {
                if (g_offline)
                    return std::nullopt;
                return FakeSite::Response{.status = 302, .headers = {{"Location", g_site->local("/home").toEncoded()}}};
            }
            if (url.path() == QLatin1String("/home"))
                return FakeSite::Response{.body = kProbePage};
            if (url.path() == QLatin1String("/download.bin"))
                return FakeSite::Response{.contentType = "application/octet-stream",
                                          .body = QByteArray(64 * 1024, 'v'),
                                          .headers = {{"Content-Disposition", "attachment; filename=\"guide.bin\""}}};
            return FakeSite::Response{.body = "<!doctype html><title>Elsewhere</title><p>" + url.toEncoded()};
        });
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                QByteArrayLiteral("--proxy-server=http://127.0.0.1:") + QByteArray::number(g_site->port()));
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
        g_offline = false;
        m_registry.Show(kKeeper);
    }

    int homeRequests() const { return g_site->count(kHome); }
    int probeLoads() const { return g_site->count(g_site->local(QStringLiteral("/report?ready=yes"))); }
    int probeFrames() const { return g_site->count(g_site->local(QStringLiteral("/report?drawn=yes"))); }

    // Shows the about window and waits until the probe page has run its script and been drawn:
    // on a busy machine a click that comes before the page's first frame can be lost.
    Form *showAndWaitForPage()
    {
        const int loads = probeLoads();
        const int frames = probeFrames();
        m_registry.Show(forms::Quillon);
        Form *window = m_registry.window(forms::Quillon);
        // The first Show starts the engine, which takes a while.
        EXPECT_TRUE(waitFor([&] { return probeLoads() > loads; }, 60000)) << "the probe page never ran";
        EXPECT_TRUE(waitFor([&] { return probeFrames() > frames; }, 60000)) << "the probe page was never drawn";
        return window;
    }

    static WebBrowser *viewOf(Form *window) { return &window->control<WebBrowser>(forms::quillon::webView); }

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

    FormRegistry m_registry{kTable};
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
    for (const Expected &expected : {Expected{&forms::quillon::webView, "W", {8, 56, 721, 497}},
                                     Expected{&forms::quillon::close, "Image5", {504, 560, 222, 31}},
                                     Expected{&forms::quillon::aboutLine, "Label1", {8, 8, 721, 41}}}) {
        const auto *widget = window->widgetOf(*expected.control);
        ASSERT_TRUE(widget) << expected.name;
        EXPECT_EQ(widget->objectName(), QLatin1String(expected.name));
        EXPECT_EQ(widget->geometry(), expected.rect) << expected.name;
        EXPECT_TRUE(widget->isVisible()) << expected.name;
    }

    const auto *label = qobject_cast<const QLabel *>(window->widgetOf(forms::quillon::aboutLine));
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
    clickInView(window, kUnknownScheme);
    clickInView(window, kEmbeddedFile);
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

TEST_F(AboutWindow, TakesNoNoticeOfAnUnreachableSite)
{
    g_offline = true;
    const int before = homeRequests();
    m_registry.Show(forms::Quillon);
    Form *window = m_registry.window(forms::Quillon);
    ASSERT_TRUE(window);
    QSignalSpy finished(pageOf(window), SIGNAL(loadFinished(bool)));
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }, 30000));
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_EQ(homeRequests(), before + 1);
    // The engine's own error page is shown; the program goes on as before.
    EXPECT_EQ(pageUrl(window), kHome);
    EXPECT_FALSE(m_registry.hasEnded());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window->isVisible());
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

} // namespace
} // namespace vostrel::test

#include "session.moc"
