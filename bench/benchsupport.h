#pragma once

// What every benchmark program shares: the headless platform, waiting for a window's first
// paint, reading this process's memory, running a child program, and printing table rows.

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace vostrel::bench {

using Clock = std::chrono::steady_clock;

// Selects Qt's offscreen platform (unless the caller chose another one). Call before the
// QApplication is made.
void useOffscreenPlatform();

// Resident memory of this process now (VmRSS) and its peak so far (VmHWM), in KiB.
long residentKiB();
long peakResidentKiB();

// Whether any Qt WebEngine library is mapped into this process.
bool webEngineMapped();

double toMs(Clock::duration d);
double median(std::vector<double> values);

// Records the first paint of every top-level widget, application-wide. One per process; it
// must exist before the windows it watches are shown.
class PaintWatch final : public QObject
{
public:
    PaintWatch();
    ~PaintWatch() override;

    // Processes events until the window has been painted once since it was last shown, and the
    // paint is over (its children drawn, the frame flushed). False if that takes longer than the
    // deadline or the window goes away.
    bool waitPainted(QWidget *window, std::chrono::milliseconds deadline = std::chrono::seconds(20));

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<const QObject *> m_painted;
};

// Destroys the windows that were scheduled for deletion (an unloaded form's window, say).
void flushDeletes();

// Rejects any message box that opens (a form that fails to load reports it in one and would
// wait for a click forever) and remembers its text.
class MessageBoxGuard final : public QObject
{
public:
    MessageBoxGuard();
    const std::vector<QString> &seen() const { return m_seen; }

private:
    std::vector<QString> m_seen;
};

// A finished child program.
struct ChildRun {
    int exitStatus = -1;                   // -1: did not exit normally
    std::string output;                    // its standard output
    Clock::duration wall{};                // from just before it was spawned until it had exited
    std::chrono::microseconds processor{}; // the processor time it used, its own and the kernel's
    long maxResidentKiB = 0;               // its peak resident memory, as the kernel counted it
};

// Runs the program with the arguments, the extra environment ("NAME=value") added to ours.
// The variable VOSTREL_BENCH_SPAWN_NS is set to the monotonic clock's reading (in ns) taken
// just before the spawn.
ChildRun runChild(const std::string &program, const std::vector<std::string> &args,
                  std::vector<std::string> extraEnvironment = {});

// The folder of this program.
std::string programFolder();

// The value of "key=value" in a child's output, if it printed one.
std::optional<std::string> valueOf(const std::string &output, std::string_view key);

// One row of the table: case, ours, baseline, ratio, goal, pass or miss.
struct Row {
    std::string name;
    std::string ours;
    std::string baseline;
    std::string ratio;
    std::string goal;
    std::string verdict; // "pass", "miss", "reported", or why there is no figure
};

void printRow(const Row &row);
std::string formatMs(double ms);
std::string formatMiB(double kib);
std::string formatRatio(double ratio);
std::string verdict(bool met);

// A timed row: ours against the baseline, at most `goal` times the baseline.
Row ratioRow(std::string name, double oursMs, double baselineMs, double goal);

} // namespace vostrel::bench
