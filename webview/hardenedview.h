#pragma once

// A web view set up for an untrusted remote page: a private off-the-record profile, http and
// https only, no new windows, no downloads, every permission denied, nothing written to disk.
// When a page's server can't be reached, it may show a page the program makes instead, with no
// more rights than the remote page would have had.

#include "webviewmodule.h"

#include <QElapsedTimer>
#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <optional>

class QWebEngineLoadingInfo;
class QWebEngineProfile;

namespace vostrel {

// Only http and https may be loaded into the view.
bool isWebAddress(const QUrl &url);

// Why a failed load's server could not be reached; nothing when it was reached (it answered with
// an error status, which is its own page to show) or the load was stopped on purpose (by a newer
// load, a blocked address or a dropped download).
std::optional<Unreachable> whyUnreachable(const QWebEngineLoadingInfo &info);

// Drops every request the view must never make: frames from anything but http and https (the
// view's own page aside), and local resources (file, qrc, and every scheme the engine doesn't
// know) for everything else.
class RequestFilter final : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

    // The data: address of the one page of the program's own the view may show; empty: none.
    void allowOwnPage(const QUrl &address) { m_ownPage = address; }

private:
    QUrl m_ownPage;
};

class HardenedPage final : public QWebEnginePage
{
public:
    HardenedPage(QWebEngineProfile *profile, RequestFilter *filter, QObject *parent);

    void setUnreachablePage(UnreachablePage page);

    // The palette of the view showing this page. A page of the program's own is made with it,
    // and made again when it changes while that page is shown.
    void setViewPalette(const QPalette &palette);

    void triggerAction(WebAction action, bool checked = false) override;

    // The page actions that save, download or show a page's inner workings: never offered.
    static bool isForbidden(WebAction action);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList &oldFiles,
                            const QStringList &acceptedMimeTypes) override;

private:
    void openInPlace(QWebEngineNewWindowRequest &request);
    void recoverFromCrash(RenderProcessTerminationStatus status);
    void followLoading(const QWebEngineLoadingInfo &info);
    void showUnreachablePage(Unreachable why);
    bool showsOwnPage() const;
    void tryAgain();

    RequestFilter *m_filter;
    QElapsedTimer m_lastRecovery;
    UnreachablePage m_unreachablePage = nullptr;
    QUrl m_requested; // the web address last asked for, before any redirect
    QUrl m_ownPage;   // the page of the program's own last shown for it, as a data: address
    // Why the page of the program's own shown (or about to be) stands in for m_requested;
    // nothing once another page is on its way.
    std::optional<Unreachable> m_ownPageFor;
    QPalette m_viewPalette;
};

class HardenedView final : public QWebEngineView, public WebView
{
public:
    explicit HardenedView(QWidget *parent);
    ~HardenedView() override;

    QWidget *widget() override { return this; }
    void load(const QUrl &url) override;
    void setUnreachablePage(UnreachablePage page) override;

protected:
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    RequestFilter *m_filter; // owned by the profile
    QWebEngineProfile *m_profile;
    HardenedPage *m_page;
};

} // namespace vostrel
