#pragma once

// A loopback web server that also answers as the web engine's HTTP proxy, so that the real
// home-page address can be served without any change to the program: the engine is pointed at
// it with --proxy-server and sends it the absolute request line for http://www.quillonsoft.example/.

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <optional>

namespace vostrel::test {

class FakeSite final : public QObject
{
public:
    struct Response {
        int status = 200;
        QByteArray contentType = "text/html; charset=utf-8";
        QByteArray body{};
        QList<std::pair<QByteArray, QByteArray>> headers{};
    };
    // Answers a request for an absolute address; a null answer closes the connection unanswered,
    // status 0 leaves it open and says nothing.
    using Route = std::function<std::optional<Response>(const QUrl &url)>;

    // Listens on the loopback address, on the port given or else on one the system picks.
    explicit FakeSite(quint16 port = 0);

    quint16 port() const { return m_server.serverPort(); }
    // The address the site is reached at directly, without the proxy.
    QUrl local(const QString &path) const;
    void setRoute(Route route) { m_route = std::move(route); }

    // Every address requested so far, in order, as absolute URLs.
    const QList<QUrl> &requests() const { return m_requests; }
    int count(const QUrl &url) const { return int(m_requests.count(url)); }
    // The value last reported for a name by the page's scripts (GET /report?name=value).
    QString reported(const QString &name) const { return m_reports.value(name); }

private:
    void serve(QTcpSocket *socket);

    QTcpServer m_server;
    Route m_route;
    QList<QUrl> m_requests;
    QHash<QString, QString> m_reports;
};

} // namespace vostrel::test
