// The same start-up work written by hand: a plain Qt Widgets program that decodes the guide's
// splash picture and icon from the same embedded files, shows the picture in one borderless
// 640 x 479 window and quits on its first paint. It tells how much of the guide's start-up is
// the picture itself rather than the forms runtime.
#include "firstpaint.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

int main(int argc, char *argv[])
{
    vostrel::bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    vostrel::bench::QuitOnFirstPaint observer;

    QLabel window(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    window.setObjectName(QStringLiteral("Splash"));
    window.setWindowIcon(QIcon(QPixmap::fromImage(QImageReader(QStringLiteral(":/assets/shared/AppIcon.ico")).read())));
    window.setPixmap(QPixmap::fromImage(QImageReader(QStringLiteral(":/assets/load/SplashArt.jpg")).read()));
    window.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    window.setFixedSize(640, 479);
    window.show();
    return QApplication::exec();
}
