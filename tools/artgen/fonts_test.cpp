// The generator's fonts: only the faces of its own folder exist, and a font that would be drawn
// in some other face than the one asked for is reported instead of quietly substituted.
#include "fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace artgen {
namespace {

TEST(ArtgenFonts, OnlyTheBundledFacesExist)
{
    // Every family Qt lists resolves to one of the folder's, however many fonts the machine has.
    const QStringList ours = {QStringLiteral("DejaVu Sans"),      QStringLiteral("DejaVu Sans Condensed"),
                              QStringLiteral("DejaVu Sans Mono"), QStringLiteral("DejaVu Serif"),
                              QStringLiteral("Liberation Sans"),  QStringLiteral("P052"),
                              QStringLiteral("URW Bookman"),      QStringLiteral("URW Gothic")};
    for (const QString &family : QFontDatabase::families())
        EXPECT_TRUE(ours.contains(QFontInfo(QFont(family)).family())) << family.toStdString();
    for (const char *elsewhere : {"Arial", "Noto Sans", "Liberation Serif", "DejaVu Sans Light"})
        EXPECT_FALSE(QFontDatabase::families().contains(QLatin1String(elsewhere))) << elsewhere;
}

TEST(ArtgenFonts, ReportsAFaceThatIsNotThere)
{
    struct Case {
        const char *family;
        int weight;
        bool italic;
        int stretch; // 0: any
        bool there;
    };
    const Case cases[] = {
        // faces the pictures use, with the weight and width they ask for
        {"DejaVu Sans", QFont::Normal, true, 0, true},
        {"DejaVu Sans", QFont::Black, false, QFont::Condensed, true}, // the condensed bold face
        {"DejaVu Sans Condensed", QFont::Bold, false, 0, true},
        {"URW Bookman", QFont::DemiBold, false, 0, true},
        {"P052", QFont::Bold, true, 0, true},
        // faces that are not in the folder: each would come out in a neighbour
        {"DejaVu Serif", QFont::Normal, false, 0, false},   // only its bold faces are there
        {"Liberation Sans", QFont::Normal, true, 0, false}, // would be bold italic
        {"DejaVu Serif", QFont::Normal, true, 0, false},
        {"DejaVu Sans Mono", QFont::Bold, true, 0, false}, // would be upright
        {"Liberation Sans", QFont::Bold, false, QFont::Condensed, false},
        {"Liberation Sans Narrow", QFont::Bold, false, 0, false},
        {"Arial", QFont::Bold, false, 0, false},
    };
    fonts::takeProblems();
    for (const Case &c : cases) {
        QFont font(QString::fromLatin1(c.family));
        font.setPixelSize(20);
        font.setWeight(QFont::Weight(c.weight));
        font.setItalic(c.italic);
        if (c.stretch)
            font.setStretch(c.stretch);
        fonts::checked(font);
        fonts::checked(font); // asked twice, told once
        const QStringList problems = fonts::takeProblems();
        const std::string what = std::string(c.family) + " " + std::to_string(c.weight) + (c.italic ? " italic" : "");
        if (c.there) {
            EXPECT_TRUE(problems.isEmpty()) << what << ": " << problems.join(u'\n').toStdString();
        } else {
            EXPECT_EQ(problems.size(), 1) << what;
            for (const QString &problem : problems)
                EXPECT_TRUE(problem.contains(QLatin1String(c.family))) << problem.toStdString();
        }
    }
}

} // namespace
} // namespace artgen

int main(int argc, char *argv[])
{
    artgen::fonts::pinEnvironment(QStringLiteral(ARTGEN_FONT_FOLDER));
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    const QStringList errors = artgen::fonts::loadFaces(QStringLiteral(ARTGEN_FONT_FOLDER));
    if (!errors.isEmpty()) {
        for (const QString &error : errors)
            fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return RUN_ALL_TESTS();
}
