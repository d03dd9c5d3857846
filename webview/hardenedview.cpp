#include "hardenedview.h"
#include "scratchfolder.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QWebEngineCertificateError>
#include <QWebEngineClientCertificateSelection>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineQuotaRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>

namespace vostrel {

namespace {

// A crashed page is loaded again, but not over and over when it crashes again at once.
constexpr qint64 kRecoveryPauseMs = 10'000;

void harden(QWebEngineSettings *settings)
{
    using S = QWebEngineSettings;
    // Scripts run, but can't open windows, touch the clipboard, keep data or reach local files.
    settings->setAttribute(S::JavascriptEnabled, true);
    settings->setAttribute(S::JavascriptCanOpenWindows, false);
    settings->setAttribute(S::JavascriptCanAccessClipboard, false);
    settings->setAttribute(S::JavascriptCanPaste, false);
    settings->setAttribute(S::AllowWindowActivationFromJavaScript, false);
    settings->setAttribute(S::LocalStorageEnabled, false);
    settings->setAttribute(S::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(S::LocalContentCanAccessRemoteUrls, false);
    // No plug-ins, PDF viewer, WebGL, full screen or screen capture.
    settings->setAttribute(S::PluginsEnabled, false);
    settings->setAttribute(S::PdfViewerEnabled, false);
    settings->setAttribute(S::WebGLEnabled, false);
    settings->setAttribute(S::FullScreenSupportEnabled, false);
    settings->setAttribute(S::ScreenCaptureEnabled, false);
    // A dropped file or link is not loaded in place of the page.
    settings->setAttribute(S::NavigateOnDropEnabled, false);
    // No mixed content, no geolocation on plain http, no pings, prefetches or local addresses.
    settings->setAttribute(S::AllowRunningInsecureContent, false);
    settings->setAttribute(S::AllowGeolocationOnInsecureOrigins, false);
    settings->setAttribute(S::HyperlinkAuditingEnabled, false);
    settings->setAttribute(S::DnsPrefetchEnabled, false);
    settings->setAttribute(S::WebRTCPublicInterfacesOnly, true);
    // The engine's own page tells the user when the server can't be reached.
    settings->setAttribute(S::ErrorPageEnabled, true);
    // mailto: and the like are not handed to other programs.
    settings->setUnknownUrlSchemePolicy(S::DisallowUnknownUrlSchemes);
}

// An off-the-record profile of the view's own: cookies, cache and storage live in memory and
// die with the view; nothing is ever written to disk.
QWebEngineProfile *privateProfile(QObject *parent)
{
    auto *profile = new QWebEngineProfile(parent);
    Q_ASSERT(profile->isOffTheRecord());
    // Even off the record the engine makes scratch folders when a page opens a database; they
    // go to a folder of the process, removed when the program ends (or, if it is killed, by the
    // next run's first web view), never the home.
    static ScratchFolder scratch;
    profile->setPersistentStoragePath(scratch.path());
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile->setSpellCheckEnabled(false);
    profile->setUrlRequestInterceptor(new RequestFilter(profile));
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile,
                     [](QWebEngineDownloadRequest *download) { download->cancel(); });
    harden(profile->settings());
    return profile;
}

} // namespace

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

void RequestFilter::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const QUrl url = info.requestUrl();
    const auto type = info.resourceType();
    const bool frame = type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame
        || type == QWebEngineUrlRequestInfo::ResourceTypeSubFrame;
    const QString scheme = url.scheme();
    const bool inline_ = scheme == QLatin1String("data") || scheme == QLatin1String("blob");
    if (!isWebAddress(url) && (frame || !inline_))
        info.block(true);
}

HardenedPage::HardenedPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
    // Every permission a page can ask for is refused: location, camera, microphone,
    // notifications, pointer lock, screen capture.
    connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl &origin, Feature feature) {
        setFeaturePermission(origin, feature, PermissionDeniedByUser);
    });
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::quotaRequested, this, [](QWebEngineQuotaRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::selectClientCertificate, this,
            [](QWebEngineClientCertificateSelection selection) { selection.selectNone(); });
    // A page whose certificate doesn't check out is not shown.
    connect(this, &QWebEnginePage::certificateError, this, [](const QWebEngineCertificateError &error) {
        QWebEngineCertificateError decision = error;
        decision.rejectCertificate();
    });
    connect(this, &QWebEnginePage::newWindowRequested, this, &HardenedPage::openInPlace);
    connect(this, &QWebEnginePage::renderProcessTerminated, this, &HardenedPage::recoverFromCrash);
}

bool HardenedPage::isForbidden(WebAction action)
{
    switch (action) {
    case SavePage:
    case ViewSource:
    case InspectElement:
    case DownloadLinkToDisk:
    case DownloadImageToDisk:
    case DownloadMediaToDisk:
    case OpenLinkInNewWindow:
    case OpenLinkInNewTab:
    case OpenLinkInNewBackgroundTab:
        return true;
    default:
        return false;
    }
}

void HardenedPage::triggerAction(WebAction action, bool checked)
{
    if (!isForbidden(action))
        QWebEnginePage::triggerAction(action, checked);
}

bool HardenedPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool)
{
    return isWebAddress(url);
}

QStringList HardenedPage::chooseFiles(FileSelectionMode, const QStringList &, const QStringList &)
{
    // No local file is ever handed to a page.
    return {};
}

void HardenedPage::openInPlace(QWebEngineNewWindowRequest &request)
{
    // A link asking for a new window (target=_blank, window.open on a click) opens here instead.
    // The request is left unadopted, so no second page comes to life; a script opening a window
    // by itself gets nothing at all.
    const QUrl url = request.requestedUrl();
    if (request.isUserInitiated() && isWebAddress(url))
        QTimer::singleShot(0, this, [this, url] { load(url); });
}

void HardenedPage::recoverFromCrash(RenderProcessTerminationStatus status)
{
    if (status == NormalTerminationStatus)
        return;
    if (m_lastRecovery.isValid() && m_lastRecovery.elapsed() < kRecoveryPauseMs)
        return; // it crashed again at once: leave the view blank rather than loop
    m_lastRecovery.start();
    const QUrl url = requestedUrl().isValid() ? requestedUrl() : this->url();
    if (isWebAddress(url))
        QTimer::singleShot(0, this, [this, url] { load(url); });
}

HardenedView::HardenedView(QWidget *parent)
    : QWebEngineView(parent)
    , m_profile(privateProfile(this))
    , m_page(new HardenedPage(m_profile, this))
{
    setPage(m_page);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

HardenedView::~HardenedView()
{
    // The page must go before its profile, whatever the order of the children.
    delete m_page;
    delete m_profile;
}

void HardenedView::load(const QUrl &url)
{
    m_page->load(url);
}

void HardenedView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    for (QAction *action : menu->actions()) {
        for (int i = 0; i < QWebEnginePage::WebActionCount; ++i) {
            const auto webAction = QWebEnginePage::WebAction(i);
            if (HardenedPage::isForbidden(webAction) && action == m_page->action(webAction))
                menu->removeAction(action);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace vostrel
