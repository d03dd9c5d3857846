#include "aboutpage.h"

#include "assets.h"
#include "forms.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

namespace vostrel::forms {

namespace {

// The splash drawn at twice its size, so that the mark stays sharp on a scaled screen too; the
// page shows it at half these pixels.
constexpr std::string_view kMarkSource = "load/SplashArt@2x.jpg";
const QRect kMarkInSource(516, 884, 298, 62);

QString pageTemplate()
{
    QFile file(QStringLiteral(":/forms/aboutpage.html"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

QString pngDataAddress(const QImage &image)
{
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// Why, in words a reader can act on, ending the sentence that says the page could not be reached.
QString reason(Unreachable why, const QString &host)
{
    switch (why) {
    case Unreachable::NoSuchName:
        return QStringLiteral("no server goes by the name %1").arg(host);
    case Unreachable::Offline:
        return QStringLiteral("this computer is not connected to a network");
    case Unreachable::NoRoute:
        return QStringLiteral("there is no way from this computer to its server");
    case Unreachable::Refused:
        return QStringLiteral("its server refused the connection");
    case Unreachable::NoAnswer:
        return QStringLiteral("its server closed the connection without an answer");
    case Unreachable::TimedOut:
        return QStringLiteral("its server took too long to answer");
    case Unreachable::ProxyFailed:
        return QStringLiteral("the proxy server this computer goes through could not be reached or failed");
    case Unreachable::InsecureConnection:
        return QStringLiteral("no secure connection to its server could be made");
    case Unreachable::ConnectionFailed:
        break;
    }
    return QStringLiteral("the connection to its server failed");
}

QString failureLine(const LoadFailure &failure)
{
    const QString host = failure.address.host();
    const bool home = failure.address == QUrl(QString::fromLatin1(HomePageUrl));
    const QString what = home ? QStringLiteral("The home page of %1").arg(QCoreApplication::organizationName())
                              : QStringLiteral("The page at %1").arg(host);
    return QStringLiteral("%1 could not be reached: %2.").arg(what, reason(failure.why, host));
}

QString origin(const QUrl &url)
{
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash)
        .toString();
}

} // namespace

QImage makerMark()
{
    QImageReader reader(assetResourcePath(kMarkSource));
    reader.setClipRect(kMarkInSource);
    return reader.read();
}

QString aboutPage(const LoadFailure &failure)
{
    // The maker, the title and the version are the program's identity, which the program gives
    // the application as it starts.
    const std::pair<const char *, QString> fields[] = {
        {"mark", pngDataAddress(makerMark())},
        {"maker", QCoreApplication::organizationName().toHtmlEscaped()},
        {"title", QCoreApplication::applicationName().toHtmlEscaped()},
        {"version", QCoreApplication::applicationVersion().toHtmlEscaped()},
        {"failure", failureLine(failure).toHtmlEscaped()},
        {"tryAgain", failure.tryAgain.toString(QUrl::FullyEncoded).toHtmlEscaped()},
        {"tryAgainOrigin", origin(failure.tryAgain)},
        {"qtVersion", QString::fromLatin1(qVersion())},
    };
    QString page = pageTemplate();
    for (const auto &[name, value] : fields)
        page.replace(QStringLiteral("{{%1}}").arg(QLatin1String(name)), value);
    return page;
}

} // namespace vostrel::forms
