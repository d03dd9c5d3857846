#include "fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QSet>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

extern char **environ;

namespace artgen::fonts {
namespace {

// Every face the generator draws with, and the file that holds it. The files are copies from
// Debian 12's font packages (tools/artgen/fonts/README.md names each package and licence).
struct Face {
    const char *file;
    const char *family; // the family fontconfig reads from the file
    const char *style;  // and its style name there
    bool bold;          // weight 600 or more
    bool italic;        // italic or oblique
    bool condensed;
};
constexpr Face kFaces[] = {
    {"DejaVuSans-Bold.ttf", "DejaVu Sans", "Bold", true, false, false},
    {"DejaVuSans-Oblique.ttf", "DejaVu Sans", "Oblique", false, true, false},
    {"DejaVuSans-BoldOblique.ttf", "DejaVu Sans", "Bold Oblique", true, true, false},
    // also the family "DejaVu Sans Condensed"
    {"DejaVuSansCondensed-Bold.ttf", "DejaVu Sans", "Condensed Bold", true, false, true},
    {"DejaVuSansMono-Bold.ttf", "DejaVu Sans Mono", "Bold", true, false, false},
    {"DejaVuSerif-Bold.ttf", "DejaVu Serif", "Bold", true, false, false},
    {"DejaVuSerif-BoldItalic.ttf", "DejaVu Serif", "Bold Italic", true, true, false},
    {"LiberationSans-Regular.ttf", "Liberation Sans", "Regular", false, false, false},
    {"LiberationSans-Bold.ttf", "Liberation Sans", "Bold", true, false, false},
    {"LiberationSans-BoldItalic.ttf", "Liberation Sans", "Bold Italic", true, true, false},
    {"P052-Bold.t1", "P052", "Bold", true, false, false},
    {"P052-BoldItalic.t1", "P052", "Bold Italic", true, true, false},
    {"URWBookman-Demi.pfb", "URW Bookman", "Demi", true, false, false},
    {"URWGothic-Demi.otf", "URW Gothic", "Demi", true, false, false},
};

// Every loaded face by (family, style), under each family name its file declares.
QHash<std::pair<QString, QString>, const Face *> loaded;
QStringList problems;

bool isPinned(const char *entry)
{
    static const char *const prefixes[] = {"QT_", "QML", "FONTCONFIG_", "FC_", "FREETYPE_", "LC_", "LANG="};
    for (const char *prefix : prefixes)
        if (std::strncmp(entry, prefix, std::strlen(prefix)) == 0)
            return true;
    return std::strncmp(entry, "LANGUAGE=", 9) == 0;
}

// A condensed face is asked for by its family's name or by a narrow stretch.
bool narrow(const QFont &font)
{
    const QString family = font.family();
    return family.contains(QLatin1String("Condensed")) || family.contains(QLatin1String("Narrow"))
        || (font.stretch() > 0 && font.stretch() < QFont::Unstretched);
}

QString describe(const QFont &font)
{
    return QStringLiteral("%1, weight %2%3%4")
        .arg(font.family())
        .arg(font.weight())
        .arg(font.italic() ? QStringLiteral(", italic") : QString())
        .arg(narrow(font) ? QStringLiteral(", condensed") : QString());
}

} // namespace

void pinEnvironment(const QString &folder)
{
    std::vector<std::string> names;
    for (char **entry = environ; *entry; ++entry)
        if (isPinned(*entry))
            names.emplace_back(*entry, std::strchr(*entry, '=') - *entry);
    for (const std::string &name : names)
        unsetenv(name.c_str());

    qputenv("QT_QPA_PLATFORM", "offscreen"); // a batch tool: no display, 96 dots per inch, scale 1
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("FONTCONFIG_FILE",
            QFileInfo(QDir(folder).filePath(QStringLiteral("fonts.conf"))).absoluteFilePath().toLocal8Bit());
    QGuiApplication::setDesktopSettingsAware(false);
}

QStringList loadFaces(const QString &folder)
{
    QStringList errors;
    const QDir dir(folder);
    // Without its own configuration fontconfig would fall back to the system's, fonts and all.
    if (!QFileInfo(dir.filePath(QStringLiteral("fonts.conf"))).isFile())
        return {
            QStringLiteral("%1 is missing").arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("fonts.conf"))))};

    QSet<QString> ours;
    for (const Face &face : kFaces) {
        const QString path = dir.filePath(QString::fromLatin1(face.file));
        if (!QFileInfo(path).isFile()) {
            errors << QStringLiteral("%1 is missing: the face %2 %3 is drawn with it")
                          .arg(QDir::toNativeSeparators(path), QLatin1String(face.family), QLatin1String(face.style));
            continue;
        }
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || !families.contains(QLatin1String(face.family))
            || !QFontDatabase::styles(QLatin1String(face.family)).contains(QLatin1String(face.style))) {
            errors << QStringLiteral("%1 does not hold the face %2 %3")
                          .arg(QDir::toNativeSeparators(path), QLatin1String(face.family), QLatin1String(face.style));
            continue;
        }
        for (const QString &family : families) {
            loaded.insert({family, QString::fromLatin1(face.style)}, &face);
            ours.insert(family);
        }
    }
    // Qt also lists generic names (Serif, Sans Serif, Monospace) that fontconfig maps onto the
    // faces it knows: those must land on ours too, and nothing else may be there.
    for (const QString &family : QFontDatabase::families()) {
        const QString resolved = QFontInfo(QFont(family)).family();
        if (!ours.contains(family) && !ours.contains(resolved))
            errors << QStringLiteral("the font family %1 does not come from %2")
                          .arg(family, QDir::toNativeSeparators(folder));
    }
    return errors;
}

QFont checked(const QFont &font)
{
    // The face that Qt matched; what it is comes from the table (QFontInfo's weight and slant
    // partly echo the request when Qt would make them up by slanting or emboldening).
    const QFontInfo info(font);
    const Face *face = loaded.value({info.family(), info.styleName()});
    const bool wanted = face && info.family() == font.family() && face->italic == font.italic()
        && face->bold == (font.weight() >= QFont::DemiBold) && face->condensed == narrow(font);
    if (!wanted) {
        const QString problem
            = QStringLiteral("no face for %1 among the generator's fonts (it would be drawn in %2 %3)")
                  .arg(describe(font), info.family(), info.styleName());
        if (!problems.contains(problem))
            problems << problem;
    }
    return font;
}

QStringList takeProblems()
{
    return std::exchange(problems, {});
}

} // namespace artgen::fonts
