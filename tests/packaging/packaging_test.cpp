// What the build makes for installing: the Windows version resource script and the desktop
// icons drawn from the program icon.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace artgen {
QImage appIconAt(int side); // tools/artgen/shared_art.cpp, which draws the desktop icons
}

namespace {

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

// --- Windows version resource ------------------------------------------------------------------

class WindowsResource : public ::testing::Test
{
protected:
    void SetUp() override
    {
        text = readText(QStringLiteral(VOSTREL_RC_FILE));
        ASSERT_FALSE(text.isEmpty()) << VOSTREL_RC_FILE;
    }
    QString text;
};

TEST_F(WindowsResource, StringTableHoldsTheProgramIdentity)
{
    // Every VALUE "Key", "text" line of the script.
    QMap<QString, QString> values;
    static const QRegularExpression value(QStringLiteral(R"re(^\s*VALUE\s+"(\w+)"\s*,\s*"([^"]*)"\s*$)re"),
                                          QRegularExpression::MultilineOption);
    for (auto it = value.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        EXPECT_FALSE(values.contains(match.captured(1))) << "twice: " << match.captured(1).toStdString();
        values.insert(match.captured(1), match.captured(2));
    }
    const QMap<QString, QString> expected = {
        {QStringLiteral("Comments"), QStringLiteral("Vostrel")},
        {QStringLiteral("CompanyName"),
         QStringLiteral("Quillon Soft - http://www.quillonsoft.example/ - guide@quillonsoft.example")},
        {QStringLiteral("FileDescription"), QStringLiteral("Zivizerozo Zavev Vostrel")},
        {QStringLiteral("FileVersion"), QStringLiteral("1.00")},
        {QStringLiteral("InternalName"), QStringLiteral("Zivizerozo Zavev Vostrel")},
        {QStringLiteral("OriginalFilename"), QStringLiteral("vostrel.exe")},
        {QStringLiteral("ProductName"), QStringLiteral("Zivizerozo Zavev Vostrel")},
        {QStringLiteral("ProductVersion"), QStringLiteral("1.00")},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(values.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    EXPECT_EQ(values.size(), expected.size());
}

TEST_F(WindowsResource, VersionLanguageFileTypeAndIcon)
{
    // Statements that must stand on a line of their own, spaces aside.
    const char *const lines[] = {
        R"(VS_VERSION_INFO\s+VERSIONINFO)", R"(FILEVERSION\s+1,0,0,0)",
        R"(PRODUCTVERSION\s+1,0,0,0)",      R"(FILETYPE\s+VFT_APP)",
        R"(BLOCK\s+"StringFileInfo")",      R"(BLOCK\s+"040904B0")",
        R"(BLOCK\s+"VarFileInfo")",         R"(VALUE\s+"Translation"\s*,\s*0x0409\s*,\s*1200)",
    };
    for (const char *line : lines) {
        const QRegularExpression re(QStringLiteral("^\\s*%1\\s*$").arg(QLatin1String(line)),
                                    QRegularExpression::MultilineOption);
        EXPECT_TRUE(re.match(text).hasMatch()) << line;
    }

    // The icon resource is named AppIcon and is the program's own icon file.
    static const QRegularExpression icon(QStringLiteral(R"re(^AppIcon\s+ICON\s+"([^"]+)"\s*$)re"),
                                         QRegularExpression::MultilineOption);
    const auto match = icon.match(text);
    ASSERT_TRUE(match.hasMatch());
    EXPECT_EQ(QFileInfo(match.captured(1)).canonicalFilePath(),
              QFileInfo(QStringLiteral(VOSTREL_APP_ICON)).canonicalFilePath());

    // Nothing left unconfigured, and every BEGIN has its END.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("@[A-Z_]+@"))));
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("^\\s*BEGIN\\s*$"), QRegularExpression::MultilineOption)),
              text.count(QRegularExpression(QStringLiteral("^\\s*END\\s*$"), QRegularExpression::MultilineOption)));
}

// --- Desktop icons -----------------------------------------------------------------------------

QImage themeIcon(int side)
{
    return QImage(QStringLiteral(VOSTREL_ICON_THEME "/%1x%1/apps/" VOSTREL_APP_ID ".png").arg(side))
        .convertToFormat(QImage::Format_ARGB32);
}

TEST(DesktopIcons, SmallestIsTheProgramIcon)
{
    const QImage original = QImage(QStringLiteral(VOSTREL_APP_ICON)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(original.size(), QSize(32, 32));
    const QImage icon = themeIcon(32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(icon.pixel(x, y), original.pixel(x, y)) << x << ", " << y;
}

class LargerIcon : public ::testing::TestWithParam<int>
{
};

// Each larger size is exactly the program icon's drawing made at that size, pixel for pixel: not
// a smaller size blown up, nor a drawing left over from an earlier build.
TEST_P(LargerIcon, IsTheIconsDrawingAtItsSizeToThePixel)
{
    const int side = GetParam();
    const QImage icon = themeIcon(side);
    ASSERT_EQ(icon.size(), QSize(side, side));
    const QImage drawn = artgen::appIconAt(side).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(drawn.size(), icon.size());
    int differing = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            differing += icon.pixel(x, y) != drawn.pixel(x, y);
    EXPECT_EQ(differing, 0) << "of " << side * side << " pixels";
}

// Each larger size is the same drawing: shrunk back to 32 x 32 it matches the program icon in
// shape (transparency) and colour, and it is drawn at its size, not blown up from 32 x 32.
TEST_P(LargerIcon, IsTheSameDrawingAtItsSize)
{
    const int side = GetParam();
    const QImage icon = themeIcon(side);
    ASSERT_EQ(icon.size(), QSize(side, side));
    const QImage original = QImage(QStringLiteral(VOSTREL_APP_ICON)).convertToFormat(QImage::Format_ARGB32);
    const QImage shrunk = icon.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    int shapeMismatches = 0;
    int opaqueBoth = 0;
    double colourError = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb a = shrunk.pixel(x, y);
            const QRgb b = original.pixel(x, y);
            const bool solidA = qAlpha(a) >= 128;
            const bool solidB = qAlpha(b) >= 128;
            shapeMismatches += solidA != solidB;
            if (qAlpha(a) >= 250 && qAlpha(b) >= 250) {
                ++opaqueBoth;
                colourError
                    += (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)))
                    / 3.0;
            }
        }
    }
    EXPECT_LE(shapeMismatches, 20) << "of 1024 pixels";
    ASSERT_GT(opaqueBoth, 400);
    EXPECT_LT(colourError / opaqueBoth, 12.0);

    // Corners are see-through, the face in the middle is solid.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(side - 1, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(side / 2, side / 2)), 255);

    // Detail: a picture drawn at its size has edges one pixel wide, where one blown up from
    // 32 x 32 spreads each edge over k = side / 32 pixels. The ratio of the energy of steps
    // between neighbours to that of steps k pixels apart, times k, is near 1 for the first and
    // near 1 / k for the second (measured: 0.7 to 0.75 drawn, 0.35 and less blown up; at 48 and
    // 64 the two are too close to tell apart).
    const int k = side / 32;
    if (k >= 4) {
        QImage flat(icon.size(), QImage::Format_RGB32);
        flat.fill(QColor(128, 128, 128));
        QPainter(&flat).drawImage(0, 0, icon);
        double near = 0, far = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = k; x < side; ++x) {
                const int g = qGray(flat.pixel(x, y));
                near += std::pow(g - qGray(flat.pixel(x - 1, y)), 2);
                far += std::pow(g - qGray(flat.pixel(x - k, y)), 2);
            }
        }
        EXPECT_GT(near * k / far, 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargerIcon, ::testing::Values(48, 64, 128, 256));

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
