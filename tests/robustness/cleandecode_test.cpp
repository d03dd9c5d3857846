// Every embedded picture decodes cleanly through the program's own loaders, which refuse damaged
// image data (a JPEG decoder's complaint, a GIF's LZW stream that breaks off or goes wrong) that
// Qt's decoders alone would show as garbage: no such picture ships.
#include "assets.h"

#include <QDirIterator>

#include <gtest/gtest.h>

#include <iostream>

namespace {

TEST(CleanDecoding, EveryEmbeddedPictureDecodesWithoutAFault)
{
    QStringList faults;
    int checked = 0;
    const QString root = QStringLiteral(":/assets/");
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".jpg")) && !path.endsWith(QLatin1String(".gif")))
            continue;
        ++checked;
        try {
            vostrel::loadPicture(path.mid(root.size()).toStdString());
        } catch (const vostrel::AssetError &error) {
            faults.append(QString::fromLocal8Bit(error.what()));
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_GT(checked, 60) << "the guide's pictures are embedded";
    std::cout << checked << " embedded JPEG and GIF pictures checked" << std::endl;
}

} // namespace
