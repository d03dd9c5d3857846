// Start-up: the guide's start path against the least a programmer writes by hand for the same
// splash, against the same splash with its icon and cursor written by hand, and against a bare Qt
// Widgets window. Each program runs many times as a fresh process, all four taking turns, and
// the medians are compared. Prints the table rows.
//   bench_startup [--smoke] [--runs N] [--xvfb]
// --smoke runs each program once (to keep them working); the figures are then not medians.
// --xvfb runs the programs on a real X server of its own (Xvfb on a free display, no window
// manager) instead of Qt's offscreen platform.
#include "benchsupport.h"

#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace vostrel::bench;

namespace {

struct Side {
    std::string program{};
    std::vector<double> mapMs{};
    std::vector<double> firstPaintMs{};
    std::vector<double> peakKiB{};
    std::vector<double> wholeRunMs{};
    std::string windows{};
    std::string painted{};
    bool webEngine = false;
    bool failed = false;
};

void runOnce(Side &side, bool keep, const std::vector<std::string> &environment)
{
    const ChildRun run = runChild(side.program, {}, environment);
    const auto map = valueOf(run.output, "map_ns");
    const auto paint = valueOf(run.output, "first_paint_ns");
    const auto peak = valueOf(run.output, "peak_kib");
    if (run.exitStatus != 0 || !map || !paint || !peak || std::stoll(*map) < 0 || std::stoll(*paint) < 0) {
        std::fprintf(stderr, "%s: exit status %d, output:\n%s\n", side.program.c_str(), run.exitStatus,
                     run.output.c_str());
        side.failed = true;
        return;
    }
    side.windows = valueOf(run.output, "windows").value_or("?");
    side.painted = valueOf(run.output, "painted").value_or("?");
    side.webEngine = side.webEngine || valueOf(run.output, "webengine") == "1";
    if (!keep)
        return;
    side.mapMs.push_back(std::stoll(*map) / 1e6);
    side.firstPaintMs.push_back(std::stoll(*paint) / 1e6);
    side.peakKiB.push_back(std::stod(*peak));
    side.wholeRunMs.push_back(toMs(run.wall));
}

// The machine's load average over the last minute: the start-up figures are only as steady as
// the machine they were taken on.
std::string loadAverage()
{
    std::ifstream loadavg("/proc/loadavg");
    std::string oneMinute;
    loadavg >> oneMinute;
    return oneMinute.empty() ? "?" : oneMinute;
}

// An X server of our own on a free display, stopped when this goes away.
class VirtualDisplay final
{
public:
    VirtualDisplay()
    {
        int fds[2];
        if (pipe(fds) != 0)
            throw std::runtime_error("pipe failed");
        // Xvfb picks a free display itself and writes its number to the descriptor it is given.
        const std::string displayFd = std::to_string(fds[1]);
        std::vector<std::string> args{"Xvfb", "-displayfd",   displayFd,   "-screen",
                                      "0",    "1280x1024x24", "-nolisten", "tcp"};
        std::vector<char *> argv;
        for (auto &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (spawned != 0) {
            close(fds[0]);
            throw std::runtime_error(std::string("cannot start Xvfb: ") + std::strerror(spawned));
        }
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty()) {
            stop();
            throw std::runtime_error("Xvfb did not start");
        }
        m_display = ":" + number;
    }
    ~VirtualDisplay() { stop(); }
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    const std::string &name() const { return m_display; }

private:
    void stop()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

    pid_t m_pid = 0;
    std::string m_display;
};

// A private runtime folder when the session has none, as a desktop session always has one (Qt
// warns in every process without it).
class RuntimeFolder final
{
public:
    RuntimeFolder()
    {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            return;
        char name[] = "/tmp/vostrel-bench-runtime-XXXXXX";
        if (mkdtemp(name))
            m_path = name;
    }
    ~RuntimeFolder()
    {
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    RuntimeFolder(const RuntimeFolder &) = delete;
    RuntimeFolder &operator=(const RuntimeFolder &) = delete;

    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};

std::string formatPlusMiB(double kib)
{
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f MiB", kib / 1024.0);
    return text;
}

Row reported(Row row)
{
    row.goal.clear();
    row.verdict = "reported";
    return row;
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 40;
    int warmUps = 3;
    bool xvfb = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0) {
            runs = 1;
            warmUps = 0;
        } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--xvfb") == 0) {
            xvfb = true;
        } else {
            std::fprintf(stderr, "usage: %s [--smoke] [--runs N] [--xvfb]\n", argv[0]);
            return 2;
        }
    }
    const std::string platform = xvfb ? "Xvfb" : "offscreen";
    const std::string prefix = "start-up, " + platform + ": ";

    std::vector<std::string> environment;
    const RuntimeFolder runtimeFolder;
    if (!runtimeFolder.path().empty())
        environment.push_back("XDG_RUNTIME_DIR=" + runtimeFolder.path());
    std::unique_ptr<VirtualDisplay> display;
    if (xvfb) {
        try {
            display = std::make_unique<VirtualDisplay>();
        } catch (const std::exception &error) {
            std::fprintf(stderr, "%s\n", error.what());
            printRow({prefix + "no X server", "", "", "", "", "failed to run"});
            return 1;
        }
        environment.push_back("DISPLAY=" + display->name());
        environment.push_back("QT_QPA_PLATFORM=xcb");
    } else {
        environment.push_back("QT_QPA_PLATFORM=offscreen");
    }

    const std::string folder = programFolder();
    Side ours{folder + "/bench_start_probe"};
    Side minimal{folder + "/bench_minimal_splash"};
    Side byHand{folder + "/bench_splash_start"};
    Side bare{folder + "/bench_bare_start"};

    const std::string loadAtStart = loadAverage();
    // Taking turns, in a rotating order, spreads any drift of the machine evenly over the four.
    Side *sides[] = {&ours, &minimal, &byHand, &bare};
    constexpr int kSides = 4;
    for (int i = 0; i < warmUps + runs; ++i) {
        const bool keep = i >= warmUps;
        for (int k = 0; k < kSides; ++k)
            runOnce(*sides[(i + k) % kSides], keep, environment);
        if (ours.failed || minimal.failed || byHand.failed || bare.failed)
            break;
    }
    const std::string loadAtEnd = loadAverage();
    if (ours.failed || minimal.failed || byHand.failed || bare.failed) {
        printRow({prefix + "programs", "", "", "", "", "failed to run"});
        return 1;
    }

    const double oursPeak = median(ours.peakKiB);
    const auto peakRow = [&](const std::string &name, const Side &baseline, std::string goal, double allowedKiB) {
        const double baselinePeak = median(baseline.peakKiB);
        Row row{prefix + name,           formatMiB(oursPeak),
                formatMiB(baselinePeak), formatPlusMiB(oursPeak - baselinePeak),
                std::move(goal),         verdict(oursPeak - baselinePeak <= allowedKiB)};
        return allowedKiB > 0 ? row : reported(row);
    };

    // The goal: no slower to map than the splash written by hand with nothing but Qt, and at most
    // 3 MiB more memory.
    printRow(ratioRow(prefix + "map vs minimal splash", median(ours.mapMs), median(minimal.mapMs), 1.05));
    printRow(reported(ratioRow(prefix + "first paint vs minimal splash", median(ours.firstPaintMs),
                               median(minimal.firstPaintMs), 1.05)));
    printRow(peakRow("peak memory vs minimal splash", minimal, "<= minimal + 3 MiB", 3 * 1024));

    printRow(
        ratioRow(prefix + "first paint vs bare window", median(ours.firstPaintMs), median(bare.firstPaintMs), 1.10));
    printRow(peakRow("peak memory vs bare window", bare, "<= bare + 8 MiB", 8 * 1024));
    printRow(reported(ratioRow(prefix + "first paint vs splash by hand", median(ours.firstPaintMs),
                               median(byHand.firstPaintMs), 1.10)));
    printRow(peakRow("peak memory vs splash by hand", byHand, "", 0));

    printRow({prefix + "windows built at first paint", ours.windows + " (" + ours.painted + ")", minimal.windows, "",
              "1 (Load)", verdict(ours.windows == "1" && ours.painted == "Load")});
    printRow({prefix + "Qt WebEngine mapped", ours.webEngine ? "yes" : "no", minimal.webEngine ? "yes" : "no", "", "no",
              verdict(!ours.webEngine)});
    const double oursWhole = median(ours.wholeRunMs);
    const double minimalWhole = median(minimal.wholeRunMs);
    printRow({prefix + "whole run, spawn to exit", formatMs(oursWhole), formatMs(minimalWhole),
              formatRatio(oursWhole / minimalWhole), "", "reported"});
    printRow({prefix + "load average at start, end", loadAtStart, loadAtEnd, "", "", "reported"});
    std::fprintf(stderr, "start-up on %s: %zu runs of each program\n", platform.c_str(), ours.mapMs.size());
    return 0;
}
