#pragma once

// The generator draws its lettering with the font files kept beside it in tools/artgen/fonts and
// with nothing else, so a picture comes out byte for byte the same whatever fonts, locale or Qt
// settings the machine has. A face that is asked for but not there stops the run with its name;
// fontconfig never gets the chance to substitute a look-alike.
#include <QFont>
#include <QString>
#include <QStringList>

namespace artgen::fonts {

// Before the QGuiApplication exists: clears every environment variable through which Qt,
// fontconfig, FreeType or the C library would change what is drawn (platform, scaling, font DPI,
// plugins, font configuration, locale), then points fontconfig at folder/fonts.conf, which lists
// no font folder and no substitution rule, and chooses Qt's offscreen platform.
void pinEnvironment(const QString &folder);

// After: adds every face the generator uses, each from its own file in folder. Returns what is
// wrong (a missing or unreadable file, a face that is not what its file should hold, a font that
// does not come from the folder), one line each; empty when the generator can draw.
QStringList loadFaces(const QString &folder);

// The generator's fonts go through here: font is returned as it is, and if it does not resolve to
// a loaded face of its own family, slant, weight class and width, that is noted for takeProblems().
QFont checked(const QFont &font);

// What checked() noted since the last call, each face once.
QStringList takeProblems();

} // namespace artgen::fonts
