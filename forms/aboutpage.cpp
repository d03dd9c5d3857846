#include "aboutpage.h"

#include "assets.h"
#include "controls.h"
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
constexpr QRect kMarkInSource(516, 884, 298, 62);

// The page's colours, its CSS custom properties: by night, the guide's own night sky; by day, a
// pale sky with the title in deep amber. The strip behind the maker's mark stays black either
// way: the mark is cut from the splash with its black ground.
struct PageColour {
    const char *name;
    const char *night;
    const char *day;
};

constexpr PageColour kColours[] = {
    {"sky-top", "#0e1034", "#f4f6fc"},       // the page's ground, from the top
    {"sky-bottom", "#2c2260", "#dde3f4"},    // down to the bottom
    {"strip", "#000000", "#000000"},         // behind the maker's mark
    {"text", "#d6dce8", "#1c2036"},          // what went wrong, the credits
    {"quiet", "#a9b0c8", "#383c58"},         // the version line, the credits' rule
    {"gold", "#ffd65c", "#8a4600"},          // the title, the credits' heading, file names, focus
    {"ember", "#b4441a", "#f5c542"},         // the title's shadow
    {"button-gloss", "#8ab2f7", "#8ab2f7"},  // the Try again button, drawn as the menu's: its shine
    {"button-top", "#1d5bd0", "#1d5bd0"},    // its blue, under its word
    {"button-bottom", "#081e78", "#081e78"}, // its lower half
    {"button-edge", "#061c5a", "#061c5a"},   // its rim
    {"button-text", "#ffffff", "#ffffff"},   // its word
};

// The night colours go with a view whose palette is dark, the day colours with any other.
QString colours(const QPalette &view)
{
    const bool night = isDark(view);
    QString block;
    for (const PageColour &colour : kColours)
        block += QStringLiteral("  --%1: %2;\n")
                     .arg(QLatin1String(colour.name), QLatin1String(night ? colour.night : colour.day));
    return block;
}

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
        {"colours", colours(failure.palette)},
    };
    QString page = pageTemplate();
    for (const auto &[name, value] : fields)
        page.replace(QStringLiteral("{{%1}}").arg(QLatin1String(name)), value);
    return page;
}

} // namespace vostrel::forms
