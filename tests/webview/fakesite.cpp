/*
 * A loopback HTTP server that also serves as the engine's proxy. Each accepted socket's readyRead
 * runs serve, which builds up the request head across reads and records the target as an absolute
 * URL. It stores the query items of /report and asks the route for a response. That answer decides
 * whether the connection is aborted, left silent or given one complete reply and then closed.
 * Without a route every request gets a 404.
 */
#include "fakesite.h"

#include <QTcpSocket>
#include <QUrlQuery>

namespace vostrel::test {

FakeSite::FakeSite(quint16 port)
{
    // Port 0 lets the system pick a port, and port() reads back the one actually bound.
    m_server.listen(QHostAddress::LocalHost, port);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // The socket is also the context object of its readyRead connection, so deleteLater
            // removes both once the peer disconnects.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
        }
    });
}

QUrl FakeSite::local(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void FakeSite::serve(QTcpSocket *socket)
{
    // One request per connection: wait for the whole head, answer, close.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    if (!head.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    // From here on, later data on the same connection, such as a request body, is ignored.
    socket->setProperty("answered", true);

    // "GET /x HTTP/1.1" splits into method, target and version; value() gives an empty array for a
    // missing part.
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QByteArray target = requestLine.value(1);
    // Through the proxy the target is absolute, or for https the host and port to tunnel to;
    // asked directly it is a path on this server.
    QUrl url = target.startsWith('/')       ? local(QString::fromLatin1(target))
        : requestLine.value(0) == "CONNECT" ? QUrl(QStringLiteral("https://%1/").arg(QString::fromLatin1(target)))
                                            : QUrl(QString::fromLatin1(target));
    // Folds "." and "..", so "/a/../b" is recorded and routed as "/b".
    url = url.adjusted(QUrl::NormalizePathSegments);
    m_requests.append(url);
    if (url.path() == QLatin1String("/report"))
        for (const auto &[name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
            m_reports.insert(name, value);

    // Without a route the answer is a 404 with an empty body.
    std::optional<Response> response = m_route ? m_route(url) : Response{.status = 404};
    if (!response) {
        socket->abort();
        return;
    }
    if (response->status == 0)
        return; // says nothing, and keeps the connection open
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(response->status) + " Whatever\r\n";
    reply += "Content-Type: " + response->contentType + "\r\n";
    // disconnectFromHost below waits until this reply is written, and Content-Length marks where
    // the body ends.
    reply += "Content-Length: " + QByteArray::number(response->body.size()) + "\r\n";
    reply += "Cache-Control: no-store\r\nConnection: close\r\n";
    for (const auto &[name, value] : response->headers)
        reply += name + ": " + value + "\r\n";
    reply += "\r\n" + response->body;
    socket->write(reply);
    socket->disconnectFromHost();
}

} // namespace vostrel::test
