#pragma once

// Ends a start-up run at the first paint of its first window. Both start-up programs, the guide's
// own start and the bare one it is measured against, use this same observer.

#include "benchsupport.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace vostrel::bench {

// Once the first window has been painted (children and flush included), prints
//   map_ns          time from the launcher's spawn of this process until a window was first
//                   exposed: mapped, the display server ready to show it
//   first_paint_ns  time from the spawn until that window's first paint was over
//   peak_kib        peak resident memory, taken once what the paint set going has run too (the
//                   guide gives the splash its icon and pointer just after its first frame)
//   windows         top-level widgets built so far
//   webengine       1 if a Qt WebEngine library is mapped
//   painted         the object name of the painted window
// and leaves the message loop. The times are -1 when the process was not started by the launcher.
class QuitOnFirstPaint final : public QObject
{
public:
    QuitOnFirstPaint() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_mappedNs < 0 && event->type() == QEvent::Expose && watched->isWindowType()
            && static_cast<QWindow *>(watched)->isExposed())
            m_mappedNs = sinceSpawnNs();
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            m_seen = true;
            // Runs once the paint now starting is over, before what the paint posts in turn.
            QTimer::singleShot(0, this, [this, name = watched->objectName()] {
                paintOver();
                QTimer::singleShot(0, this, [this, name] { report(name); });
            });
        }
        return false;
    }

private:
    static long long sinceSpawnNs()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (const char *spawned = std::getenv("VOSTREL_BENCH_SPAWN_NS"))
            return now.tv_sec * 1000000000LL + now.tv_nsec - std::atoll(spawned);
        return -1;
    }

    // Also where a profile up to the first frame ends (callgrind --dump-before=*paintOver*).
    [[gnu::noinline]] void paintOver() { m_paintedNs = sinceSpawnNs(); }

    void report(const QString &painted)
    {
        std::printf("map_ns=%lld\nfirst_paint_ns=%lld\npeak_kib=%ld\nwindows=%lld\nwebengine=%d\npainted=%s\n",
                    m_mappedNs, m_paintedNs, peakResidentKiB(),
                    static_cast<long long>(QApplication::topLevelWidgets().size()), webEngineMapped() ? 1 : 0,
                    qPrintable(painted));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    bool m_seen = false;
    long long m_mappedNs = -1;
    long long m_paintedNs = -1;
};

} // namespace vostrel::bench
