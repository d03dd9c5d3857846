// The floor for the guide's start-up: a bare Qt Widgets program that opens one borderless
// 640 x 479 window and quits on its first paint.
#include "firstpaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    vostrel::bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    vostrel::bench::QuitOnFirstPaint observer;

    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setObjectName(QStringLiteral("Bare"));
    window.setFixedSize(640, 479);
    window.show();
    return QApplication::exec();
}
