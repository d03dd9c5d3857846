/*
 * Holds the helpers the benchmark programs share. Memory figures come from the lines of
 * /proc/self/status, and whether WebEngine is loaded comes from /proc/self/maps. PaintWatch sits
 * as an application-wide event filter and keeps the top-level widgets painted since they were last
 * shown; waitPainted runs the event loop until a given window joins that list. runChild spawns a
 * program with its standard output on a pipe and an environment stamped with the monotonic spawn
 * time, reads all of the output, then reaps the child with wait4 for the kernel's resource
 * figures. The format helpers and ratioRow build the strings that printRow lays out as one
 * fixed-width table line.
 */
#include "benchsupport.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The process's own environment array, which POSIX declares in no header; runChild copies its
// entries for the child.
extern char **environ;

namespace vostrel::bench {

void useOffscreenPlatform()
{
    // The variable is set only when it is unset or empty, so a platform the caller named stays in
    // force.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

namespace {

long statusField(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        // The name must be followed by ':' so that a longer field sharing the prefix does not
        // match. std::stol skips the spaces and stops at " kB", so "VmRSS:   12345 kB" gives
        // 12345.
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
            return std::stol(line.substr(length + 1));
    }
    // -1 when the file cannot be read or has no such field.
    return -1;
}

} // namespace

long residentKiB()
{
    return statusField("VmRSS");
}

long peakResidentKiB()
{
    return statusField("VmHWM");
}

bool webEngineMapped()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("libQt6WebEngine") != std::string::npos)
            return true;
    }
    return false;
}

double toMs(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    // The vector is a copy, so sorting leaves the caller's order alone. {3, 1, 2} gives 2; {4, 1,
    // 3, 2} sorts to 1 2 3 4, mid is 2, and the result is (2 + 3) / 2 = 2.5.
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

PaintWatch::PaintWatch()
{
    // An event filter on the application sees the events of every object, so qApp must exist
    // before this is built.
    qApp->installEventFilter(this);
}

PaintWatch::~PaintWatch()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool PaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Show only erases, and Paint erases and then appends, so a window is listed at most once and
    // only while painted since its last show.
    if ((type == QEvent::Paint || type == QEvent::Show) && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isWindow()) {
        // A window shown again (or a new one at a freed address) has not been painted yet.
        std::erase(m_painted, watched);
        if (type == QEvent::Paint)
            m_painted.push_back(watched);
    }
    return false;
}

bool PaintWatch::waitPainted(QWidget *window, std::chrono::milliseconds deadline)
{
    // The QPointer becomes null if the window is destroyed inside processEvents; the raw pointer
    // is then only compared by address.
    const QPointer<QWidget> guard(window);
    const auto until = Clock::now() + deadline;
    // The paint event is recorded as it arrives; once processEvents returns, the whole paint of
    // the window, children and flush included, is over.
    while (guard && std::find(m_painted.begin(), m_painted.end(), window) == m_painted.end()) {
        if (Clock::now() > until)
            return false;
        // Without WaitForMoreEvents this returns once nothing is pending, so the loop keeps
        // polling the clock until the paint is seen or the deadline passes.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return bool(guard);
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

MessageBoxGuard::MessageBoxGuard()
{
    // The timer is a child of the guard and dies with it. Every 100 ms it looks at the active
    // modal widget; reject() closes a message box as if cancelled, so the loop waiting on it
    // returns.
    auto *timer = new QTimer(this);
    timer->callOnTimeout(this, [this] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            m_seen.push_back(box->text());
            std::fprintf(stderr, "message box: %s\n", qPrintable(box->text()));
            box->reject();
        }
    });
    timer->start(100);
}

ChildRun runChild(const std::string &program, const std::vector<std::string> &args,
                  std::vector<std::string> extraEnvironment)
{
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("pipe failed");

    // Ours, less what the extra environment sets anew (the first of two entries would win).
    const auto overridden = [&](std::string_view entry) {
        const std::string_view name = entry.substr(0, entry.find('='));
        if (name == "VOSTREL_BENCH_SPAWN_NS")
            return true;
        return std::any_of(extraEnvironment.begin(), extraEnvironment.end(), [&](const std::string &extra) {
            return std::string_view(extra).substr(0, extra.find('=')) == name;
        });
    };
    std::vector<std::string> environment;
    for (char **e = environ; *e; ++e) {
        if (!overridden(*e))
            environment.emplace_back(*e);
    }
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    // A slot kept empty so the time stamp can be written after all other setup, as close to the
    // spawn as possible.
    environment.emplace_back(); // the spawn time, filled in last

    std::vector<std::string> argStrings{program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (auto &a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The write end becomes the child's standard output, and both original descriptors are closed
    // in the child. This way end of file comes only when the child's own standard output closes.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // In nanoseconds: 5 s and 250 ns read as 5000000250.
    environment.back() = "VOSTREL_BENCH_SPAWN_NS=" + std::to_string(now.tv_sec * 1000000000LL + now.tv_nsec);
    std::vector<char *> envp;
    for (auto &e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    ChildRun run;
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed, or read would never see end of file while the parent
    // still holds the pipe open.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(spawned));
    }
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        run.output.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    // wait4 reaps the child and fills its resource usage; on Linux ru_maxrss is counted in KiB.
    wait4(pid, &status, 0, &usage);
    run.wall = Clock::now() - start;
    // A child ended by a signal reports -1.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.maxResidentKiB = usage.ru_maxrss;
    const auto microseconds
        = [](const timeval &t) { return std::chrono::microseconds(t.tv_sec * 1000000LL + t.tv_usec); };
    run.processor = microseconds(usage.ru_utime) + microseconds(usage.ru_stime);
    return run;
}

std::string programFolder()
{
    char path[4096];
    // readlink adds no terminating zero, so the string is built from the returned length n.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        throw std::runtime_error("cannot find this program's folder");
    std::string self(path, std::size_t(n));
    return self.substr(0, self.rfind('/'));
}

std::optional<std::string> valueOf(const std::string &output, std::string_view key)
{
    const std::string prefix = std::string(key) + "=";
    std::size_t at = 0;
    while (at < output.size()) {
        std::size_t end = output.find('\n', at);
        if (end == std::string::npos)
            end = output.size();
        // The prefix includes '=', so key "idle" does not match a line "idle_kib=5000". The first
        // matching line wins, and its value runs to the newline or the end of the output.
        if (output.compare(at, prefix.size(), prefix) == 0)
            return output.substr(at + prefix.size(), end - at - prefix.size());
        at = end + 1;
    }
    return std::nullopt;
}

void printRow(const Row &row)
{
    std::printf("| %-50s | %10s | %10s | %9s | %-22s | %-8s |\n", row.name.c_str(), row.ours.c_str(),
                row.baseline.c_str(), row.ratio.c_str(), row.goal.c_str(), row.verdict.c_str());
    // Flushed so that each row is out before the next measurement starts.
    std::fflush(stdout);
}

std::string formatMs(double ms)
{
    char text[32];
    // 3.456 gives "3.46 ms" and 123.44 gives "123.4 ms".
    std::snprintf(text, sizeof text, ms < 10 ? "%.2f ms" : "%.1f ms", ms);
    return text;
}

std::string formatMiB(double kib)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", kib / 1024.0);
    return text;
}

std::string formatRatio(double ratio)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", ratio);
    return text;
}

std::string verdict(bool met)
{
    return met ? "pass" : "miss";
}

Row ratioRow(std::string name, double oursMs, double baselineMs, double goal)
{
    // A baseline of zero or less gives ratio 0 and always a miss. For example, 11 ms against 10 ms
    // with goal 1.15 gives "1.10", "<= 1.15 x" and pass.
    const double ratio = baselineMs > 0 ? oursMs / baselineMs : 0;
    char goalText[32];
    std::snprintf(goalText, sizeof goalText, "<= %.2f x", goal);
    return {std::move(name),    formatMs(oursMs), formatMs(baselineMs),
            formatRatio(ratio), goalText,         verdict(baselineMs > 0 && ratio <= goal)};
}

} // namespace vostrel::bench
