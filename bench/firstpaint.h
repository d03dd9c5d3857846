#pragma once

// Ends a start-up run at the first paint of its first window. Both start-up programs, the guide's
// own start and the bare one it is measured against, use this same observer.

#include "benchsupport.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace vostrel::bench {

// Once the first window has been painted (children and flush included), prints
//   first_paint_ns  time since the launcher spawned this process (-1 when not launched by it)
//   peak_kib        peak resident memory so far
//   windows         top-level widgets built so far
//   webengine       1 if a Qt WebEngine library is mapped
//   painted         the object name of the painted window
// and leaves the message loop.
class QuitOnFirstPaint final : public QObject
{
public:
    QuitOnFirstPaint() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            m_seen = true;
            // Runs once the paint now starting is over.
            QTimer::singleShot(0, this, [this, name = watched->objectName()] { report(name); });
        }
        return false;
    }

private:
    void report(const QString &painted)
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        long long elapsed = -1;
        if (const char *spawned = std::getenv("VOSTREL_BENCH_SPAWN_NS"))
            elapsed = now.tv_sec * 1000000000LL + now.tv_nsec - std::atoll(spawned);
        std::printf("first_paint_ns=%lld\npeak_kib=%ld\nwindows=%lld\nwebengine=%d\npainted=%s\n", elapsed,
                    peakResidentKiB(), static_cast<long long>(QApplication::topLevelWidgets().size()),
                    webEngineMapped() ? 1 : 0, qPrintable(painted));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    bool m_seen = false;
};

} // namespace vostrel::bench
