// Memory: every page and the about window (without its web view) open at once, and every one of
// them opened and closed many times over. Each side runs in a fresh process of its own, so that
// neither inherits the other's heap; the guide's side must come back to where its first cycle
// left it (decoded pictures really released).
//   bench_memory [--smoke] [--cycles N]       runs both sides, prints the table rows
//   bench_memory --side ours|twins --cycles N  one side, prints its figures as key=value
#include "benchsupport.h"
#include "featurelist.h"
#include "twins.h"

#include "form.h"
#include "formregistry.h"
#include "startup.h"

#include <QApplication>
#include <QWidget>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace vostrel;
using namespace vostrel::bench;

namespace {

// Runs one side in a process of its own and prints its figures as key=value lines. It warms up
// with one cycle, takes the idle reading after a trim, opens every page at once, then runs the
// open/close cycles.
int runSide(bool ours, int cycles, char *argv0)
{
    useOffscreenPlatform();
    prepareApplication();
    // Qt sees only the program name, so this program's flags never reach Qt's argument parsing;
    // qtArgc lives as long as app.
    int qtArgc = 1;
    QApplication app(qtArgc, &argv0);
    // Both are made after the application and before any window is shown, as PaintWatch requires.
    PaintWatch watch;
    MessageBoxGuard boxes;

    std::vector<const FormSpec *> table{&Keeper};
    for (const PageCase &page : pageCases())
        table.push_back(page.form);
    FormRegistry registry(table);
    app::installFeatures(registry);
    registry.Show(Keeper);

    std::vector<const PageCase *> pages;
    for (const PageCase &page : pageCases()) {
        QString why;
        // Pages whose form does not load are left out on both sides, so both sides count the same
        // windows.
        if (formLoads(*page.form, &why))
            pages.push_back(&page);
    }
    const auto openAndClose = [&](const PageCase &page) {
        return ours ? openAndCloseForm(registry, watch, *page.form) : openAndCloseTwin(watch, page);
    };

    // The first opening of all loads image decoders and fonts; the baseline is taken after it.
    for (const PageCase *page : pages) {
        // A negative time means the window was never painted; the side exits with 1, and readSide
        // reports that.
        if (openAndClose(*page) < 0)
            return 1;
    }
    settle();
    // The allocator keeps freed memory for reuse; trimming it shows what is really still in use.
    malloc_trim(0);
    // The idle baseline, taken after warm-up and trim; every other figure is read against it.
    const long idle = residentKiB();

    // All open at once.
    std::vector<std::unique_ptr<QWidget>> twins;
    for (const PageCase *page : pages) {
        QWidget *window = nullptr;
        if (ours) {
            registry.Show(*page->form);
            window = registry.window(*page->form);
        } else {
            // The twins are owned here and destroyed by twins.clear(); the guide's windows go
            // through Unload instead.
            twins.emplace_back(page->twin());
            window = twins.back().get();
            showTwin(window);
        }
        // Each window is fully painted before the next opens, so allOpen counts painted windows.
        if (!window || !watch.waitPainted(window))
            return 1;
    }
    const long allOpen = residentKiB();
    for (const PageCase *page : pages)
        registry.Unload(*page->form);
    twins.clear();
    settle();

    long afterFirst = 0;
    long highest = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        for (const PageCase *page : pages) {
            if (openAndClose(*page) < 0)
                return 1;
        }
        const long now = residentKiB();
        highest = std::max(highest, now);
        // Cycle numbering starts at 1 so that the first pass sets afterFirst, the base for growth.
        if (cycle == 1)
            afterFirst = now;
    }
    // Read before the trim, so growth compares two untrimmed readings; the trimmed figure is read
    // last, inside the printf.
    const long afterLast = residentKiB();
    malloc_trim(0);
    std::printf("windows=%zu\nidle_kib=%ld\nall_open_kib=%ld\nafter_first_kib=%ld\nafter_last_kib=%ld\n"
                "highest_kib=%ld\ntrimmed_kib=%ld\n",
                pages.size(), idle, allOpen, afterFirst, afterLast, highest, residentKiB());
    // A message box fails the side even though the figures were printed.
    return boxes.seen().empty() ? 0 : 1;
}

struct SideFigures {
    long windows = 0;
    long idle = 0;
    long allOpen = 0;
    long afterFirst = 0;
    long afterLast = 0;
    long highest = 0;
    long trimmed = 0;
};

bool readSide(const std::string &program, const char *side, int cycles, SideFigures *figures)
{
    // Runs this same program with --side, so each side starts from a fresh heap.
    const ChildRun run = runChild(program, {"--side", side, "--cycles", std::to_string(cycles)});
    const auto field = [&](const char *key, long *into) {
        const auto value = valueOf(run.output, key);
        if (value)
            *into = std::stol(*value);
        return bool(value);
    };
    // The && chain stops at the first missing key, which leaves the run incomplete.
    const bool complete = field("windows", &figures->windows) && field("idle_kib", &figures->idle)
        && field("all_open_kib", &figures->allOpen) && field("after_first_kib", &figures->afterFirst)
        && field("after_last_kib", &figures->afterLast) && field("highest_kib", &figures->highest)
        && field("trimmed_kib", &figures->trimmed);
    if (run.exitStatus != 0 || !complete) {
        std::fprintf(stderr, "%s --side %s: exit status %d, output:\n%s\n", program.c_str(), side, run.exitStatus,
                     run.output.c_str());
        return false;
    }
    std::fprintf(stderr,
                 "memory, %s: %ld windows; idle %ld KiB, all open %ld KiB, after cycle 1 %ld KiB, after cycle %d "
                 "%ld KiB, highest %ld KiB, trimmed at the end %ld KiB\n",
                 side, figures->windows, figures->idle, figures->allOpen, figures->afterFirst, cycles,
                 figures->afterLast, figures->highest, figures->trimmed);
    return true;
}

std::string signedMiB(long kib)
{
    char text[32];
    // The sign is always shown: 512 KiB gives "+0.50 MiB" and -256 KiB gives "-0.25 MiB".
    std::snprintf(text, sizeof text, "%+.2f MiB", kib / 1024.0);
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    int cycles = 200;
    const char *side = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            cycles = 2;
        else if (std::strcmp(argv[i], "--cycles") == 0 && i + 1 < argc)
            cycles = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--side") == 0 && i + 1 < argc)
            side = argv[++i];
        else {
            // Any other argument ends the program with status 2.
            std::fprintf(stderr, "usage: %s [--smoke] [--cycles N] [--side ours|twins]\n", argv[0]);
            return 2;
        }
    }
    if (side)
        return runSide(std::strcmp(side, "ours") == 0, cycles, argv[0]);

    const std::string self = programFolder() + "/bench_memory";
    SideFigures ours, twins;
    // The guide's side runs first, then the twins. If either fails, only one "failed to run" row
    // is printed.
    if (!readSide(self, "ours", cycles, &ours) || !readSide(self, "twins", cycles, &twins)) {
        printRow({"memory", "", "", "", "", "failed to run"});
        return 1;
    }
    // The cost of all windows open is allOpen minus idle. For example, 12288 KiB against 10240 KiB
    // prints 12.0 MiB, 10.0 MiB and ratio 1.20.
    const long oursOpen = ours.allOpen - ours.idle;
    const long twinsOpen = twins.allOpen - twins.idle;
    printRow({"memory: " + std::to_string(ours.windows) + " windows open at once", formatMiB(double(oursOpen)),
              formatMiB(double(twinsOpen)), formatRatio(double(oursOpen) / double(twinsOpen)), "", "reported"});
    // The goal is in KiB: afterFirst 50000 and afterLast 50800 give a growth of 800, printed
    // "+0.78 MiB", a pass against 1024.
    const long growth = ours.afterLast - ours.afterFirst;
    printRow({"memory: growth over " + std::to_string(cycles) + " open/close cycles", signedMiB(growth),
              signedMiB(twins.afterLast - twins.afterFirst), "", "<= 1 MiB after cycle 1", verdict(growth <= 1024)});
    printRow({"memory: all closed, heap trimmed, above idle", signedMiB(ours.trimmed - ours.idle),
              signedMiB(twins.trimmed - twins.idle), "", "", "reported"});
    return 0;
}
