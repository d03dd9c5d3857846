// The least a careful programmer writes by hand for the guide's splash: decode the same embedded
// SplashArt.jpg with QImage, then show it centred in a borderless 640 x 479 window that stays off
// the taskbar. No window icon, no hand cursor, no click area, no timer: the floor that the
// guide's start is held to.
#include "firstpaint.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class Splash final : public QWidget
{
public:
    explicit Splash(QImage picture)
        : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
        , m_picture(std::move(picture))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(640, 479);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, m_picture); }

private:
    QImage m_picture;
};

} // namespace

int main(int argc, char *argv[])
{
    vostrel::bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    vostrel::bench::QuitOnFirstPaint observer;

    Splash window(QImage(QStringLiteral(":/assets/load/SplashArt.jpg")));
    window.setObjectName(QStringLiteral("Splash"));
    window.move(QApplication::primaryScreen()->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
