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
#include <QWebEngineLoadingInfo>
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

// Where the page of the program's own sends its Try again form. The view answers it itself, so
// nothing is ever asked of this address; the name is one that no network resolves.
const QUrl &tryAgainAddress()
{
    static const QUrl address(QStringLiteral("http://try-again.invalid/"));
    return address;
}

bool isTryAgain(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment) == tryAgainAddress();
}

// A page of the program's own goes into the view whole, as a data: address: nothing of it is
// read or fetched from anywhere, and it has an origin of its own, which can reach nothing.
QUrl dataAddress(const QString &html)
{
    return QUrl(QStringLiteral("data:text/html;charset=utf-8;base64,") + QString::fromLatin1(html.toUtf8().toBase64()));
}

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
    // The engine's own page tells the user when the server can't be reached, until the view is
    // given a page of the program's own for that.
    settings->setAttribute(S::ErrorPageEnabled, true);
    // mailto: and the like are not handed to other programs.
    settings->setUnknownUrlSchemePolicy(S::DisallowUnknownUrlSchemes);
}

// An off-the-record profile of the view's own: cookies, cache and storage live in memory and
// die with the view; nothing is ever written to disk.
QWebEngineProfile *privateProfile(QObject *parent, RequestFilter *filter)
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
    filter->setParent(profile);
    profile->setUrlRequestInterceptor(filter);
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

// Chromium's network error codes (net/base/net_error_list.h) name the failure; its ranges, which
// Qt reports as error domains, sort the rest. An error status is Qt's HttpStatusCodeDomain: the
// server answered.
std::optional<Unreachable> whyUnreachable(const QWebEngineLoadingInfo &info)
{
    switch (info.errorCode()) {
    case -105: // ERR_NAME_NOT_RESOLVED
    case -137: // ERR_NAME_RESOLUTION_FAILED
        return Unreachable::NoSuchName;
    case -106: // ERR_INTERNET_DISCONNECTED
        return Unreachable::Offline;
    case -108: // ERR_ADDRESS_INVALID
    case -109: // ERR_ADDRESS_UNREACHABLE
        return Unreachable::NoRoute;
    case -102: // ERR_CONNECTION_REFUSED
        return Unreachable::Refused;
    case -100: // ERR_CONNECTION_CLOSED
    case -101: // ERR_CONNECTION_RESET
    case -103: // ERR_CONNECTION_ABORTED
    case -324: // ERR_EMPTY_RESPONSE
        return Unreachable::NoAnswer;
    case -7:   // ERR_TIMED_OUT
    case -118: // ERR_CONNECTION_TIMED_OUT
        return Unreachable::TimedOut;
    case -111: // ERR_TUNNEL_CONNECTION_FAILED
    case -115: // ERR_PROXY_AUTH_REQUESTED
    case -127: // ERR_PROXY_AUTH_UNSUPPORTED
    case -130: // ERR_PROXY_CONNECTION_FAILED
    case -131: // ERR_MANDATORY_PROXY_CONFIGURATION_FAILED
    case -336: // ERR_PROXY_HTTP_1_1_REQUIRED
        return Unreachable::ProxyFailed;
    case -107: // ERR_SSL_PROTOCOL_ERROR
    case -113: // ERR_SSL_VERSION_OR_CIPHER_MISMATCH
        return Unreachable::InsecureConnection;
    case -21: // ERR_NETWORK_CHANGED
        return Unreachable::ConnectionFailed;
    case -300: // ERR_INVALID_URL
    case -301: // ERR_DISALLOWED_URL_SCHEME
    case -302: // ERR_UNKNOWN_URL_SCHEME
    case -303: // ERR_INVALID_REDIRECT
        // An address the view would not load anyway.
        return std::nullopt;
    default:
        break;
    }
    switch (info.errorDomain()) {
    case QWebEngineLoadingInfo::DnsErrorDomain:
        return Unreachable::NoSuchName;
    case QWebEngineLoadingInfo::CertificateErrorDomain:
        return Unreachable::InsecureConnection;
    case QWebEngineLoadingInfo::ConnectionErrorDomain:
    case QWebEngineLoadingInfo::HttpErrorDomain:
    case QWebEngineLoadingInfo::FtpErrorDomain:
        return Unreachable::ConnectionFailed;
    default:
        // No error, an error status, or the engine's own reasons (ERR_ABORTED for a load that
        // gave way to another or became a download, ERR_BLOCKED_BY_CLIENT for a dropped request).
        return std::nullopt;
    }
}

void RequestFilter::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const QUrl url = info.requestUrl();
    const auto type = info.resourceType();
    const bool frame = type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame
        || type == QWebEngineUrlRequestInfo::ResourceTypeSubFrame;
    const QString scheme = url.scheme();
    const bool inline_ = scheme == QLatin1String("data") || scheme == QLatin1String("blob");
    if (isWebAddress(url) || (!frame && inline_))
        return;
    if (type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame && !m_ownPage.isEmpty() && url == m_ownPage)
        return;
    info.block(true);
}

HardenedPage::HardenedPage(QWebEngineProfile *profile, RequestFilter *filter, QObject *parent)
    : QWebEnginePage(profile, parent)
    , m_filter(filter)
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
    connect(this, &QWebEnginePage::loadingChanged, this, &HardenedPage::followLoading);
}

void HardenedPage::setUnreachablePage(UnreachablePage page)
{
    m_unreachablePage = page;
    // The engine's own error page would show for a moment before the program's, and for a
    // server that answers an error status with no page, it would stand in for the server's.
    settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, page == nullptr);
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
    if (isForbidden(action))
        return;
    // Reloading the program's page would only show it again: reloading means trying again.
    if ((action == Reload || action == ReloadAndBypassCache) && showsOwnPage()) {
        tryAgain();
        return;
    }
    QWebEnginePage::triggerAction(action, checked);
}

bool HardenedPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (isTryAgain(url)) {
        // Only the program's page sends its form there; the view answers it with the one load.
        if (isMainFrame && type == NavigationTypeFormSubmitted && showsOwnPage())
            tryAgain();
        return false;
    }
    if (!m_ownPage.isEmpty() && url == m_ownPage)
        return true;
    if (!isWebAddress(url))
        return false;
    if (isMainFrame)
        m_ownPageFor.reset();
    // What a failure stands for and trying again loads: the address asked for, before redirects.
    if (isMainFrame && type != NavigationTypeRedirect)
        m_requested = url;
    return true;
}

void HardenedPage::followLoading(const QWebEngineLoadingInfo &info)
{
    if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus || !m_unreachablePage)
        return;
    if (const std::optional<Unreachable> why = whyUnreachable(info)) {
        if (m_requested.isEmpty())
            m_requested = info.url();
        showUnreachablePage(*why);
    }
}

void HardenedPage::showUnreachablePage(Unreachable why)
{
    const LoadFailure failure{
        .address = m_requested, .why = why, .tryAgain = tryAgainAddress(), .palette = m_viewPalette};
    m_ownPageFor = why;
    m_ownPage = dataAddress(m_unreachablePage(failure));
    m_filter->allowOwnPage(m_ownPage);
    // Not from inside the engine's report of the failed load.
    QTimer::singleShot(0, this, [this, page = m_ownPage] { load(page); });
}

void HardenedPage::setViewPalette(const QPalette &palette)
{
    if (palette == m_viewPalette)
        return;
    m_viewPalette = palette;
    // The page may take its colours from the view: made again, it matches the view once more.
    if (m_ownPageFor && m_unreachablePage)
        showUnreachablePage(*m_ownPageFor);
}

bool HardenedPage::showsOwnPage() const
{
    return !m_ownPage.isEmpty() && url() == m_ownPage;
}

void HardenedPage::tryAgain()
{
    // One new load of the address that failed, as the program first asked for it.
    QTimer::singleShot(0, this, [this, address = m_requested] { load(address); });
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
    if (isWebAddress(url) || (!m_ownPage.isEmpty() && url == m_ownPage))
        QTimer::singleShot(0, this, [this, url] { load(url); });
}

HardenedView::HardenedView(QWidget *parent)
    : QWebEngineView(parent)
    , m_filter(new RequestFilter)
    , m_profile(privateProfile(this, m_filter))
    , m_page(new HardenedPage(m_profile, m_filter, this))
{
    setPage(m_page);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    m_page->setViewPalette(palette());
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

void HardenedView::setUnreachablePage(UnreachablePage page)
{
    m_page->setUnreachablePage(page);
}

void HardenedView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        m_page->setViewPalette(palette());
    QWebEngineView::changeEvent(event);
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
