#pragma once

// A web view set up for an untrusted remote page: a private off-the-record profile, http and
// https only, no new windows, no downloads, every permission denied, nothing written to disk.

#include "webviewmodule.h"

#include <QElapsedTimer>
#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

class QWebEngineProfile;

namespace vostrel {

// Only http and https may be loaded into the view.
bool isWebAddress(const QUrl &url);

// Drops every request the view must never make: frames from anything but http and https, and
// local resources (file, qrc, and every scheme the engine doesn't know) for everything else.
class RequestFilter final : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};

class HardenedPage final : public QWebEnginePage
{
public:
    HardenedPage(QWebEngineProfile *profile, QObject *parent);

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

    QElapsedTimer m_lastRecovery;
};

class HardenedView final : public QWebEngineView, public WebView
{
public:
    explicit HardenedView(QWidget *parent);
    ~HardenedView() override;

    QWidget *widget() override { return this; }
    void load(const QUrl &url) override;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QWebEngineProfile *m_profile;
    HardenedPage *m_page;
};

} // namespace vostrel
