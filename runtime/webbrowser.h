#pragma once

#include "unreachable.h"

#include <QString>
#include <QWidget>

namespace vostrel {

class WebView;

// An embedded web view filling its rectangle; blank until told to navigate. The browser engine
// lives in a module of its own, loaded when the first WebBrowser is built. When a page's server
// can't be reached it shows the page unreachablePage makes, or without one the engine's own.
class WebBrowser final : public QWidget
{
public:
    explicit WebBrowser(QWidget *parent, UnreachablePage unreachablePage = nullptr);

    // Starts loading the page at the address and returns at once; reports nothing back.
    // Throws std::runtime_error when the module could not be loaded or made no view: a failure
    // of the program, which the handler's form reports to the user.
    void Navigate(const QString &url);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    WebView *m_view = nullptr; // a child widget: destroyed with this control
    QString m_failure;         // why there is no view
};

} // namespace vostrel
