// Start-up: the guide's start path against a bare Qt Widgets program, and against the same
// splash written by hand, each run many times as a fresh process, taking turns. Prints the
// table rows.
//   bench_startup [--smoke] [--runs N]
// --smoke runs each program once (to keep them working); the figures are then not medians.
#include "benchsupport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace vostrel::bench;

namespace {

struct Side {
    std::string program;
    std::vector<double> firstPaintMs;
    std::vector<double> peakKiB;
    std::vector<double> wholeRunMs;
    std::string windows;
    std::string painted;
    bool webEngine = false;
    bool failed = false;
};

void runOnce(Side &side, bool keep)
{
    const ChildRun run = runChild(side.program, {});
    const auto paint = valueOf(run.output, "first_paint_ns");
    const auto peak = valueOf(run.output, "peak_kib");
    if (run.exitStatus != 0 || !paint || !peak || std::stoll(*paint) < 0) {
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
    side.firstPaintMs.push_back(std::stoll(*paint) / 1e6);
    side.peakKiB.push_back(std::stod(*peak));
    side.wholeRunMs.push_back(toMs(run.wall));
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 40;
    int warmUps = 3;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0) {
            runs = 1;
            warmUps = 0;
        } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--smoke] [--runs N]\n", argv[0]);
            return 2;
        }
    }
    const std::string folder = programFolder();
    Side ours{folder + "/bench_start_probe"};
    Side bare{folder + "/bench_bare_start"};
    Side byHand{folder + "/bench_splash_start"};

    // Taking turns, in a rotating order, spreads any drift of the machine evenly over the three.
    Side *sides[] = {&ours, &bare, &byHand};
    for (int i = 0; i < warmUps + runs; ++i) {
        const bool keep = i >= warmUps;
        for (int k = 0; k < 3; ++k)
            runOnce(*sides[(i + k) % 3], keep);
        if (ours.failed || bare.failed || byHand.failed)
            break;
    }
    if (ours.failed || bare.failed || byHand.failed) {
        printRow({"start-up", "", "", "", "", "failed to run"});
        return 1;
    }

    printRow(ratioRow("start-up: process start to first paint", median(ours.firstPaintMs),
                      median(bare.firstPaintMs), 1.10));

    const double oursPeak = median(ours.peakKiB);
    const double barePeak = median(bare.peakKiB);
    char extra[32];
    std::snprintf(extra, sizeof extra, "%+.1f MiB", (oursPeak - barePeak) / 1024.0);
    printRow({"start-up: peak resident memory", formatMiB(oursPeak), formatMiB(barePeak), extra,
              "<= bare + 8 MiB", verdict(oursPeak - barePeak <= 8 * 1024)});

    printRow({"start-up: windows built at first paint", ours.windows + " (" + ours.painted + ")", bare.windows, "",
              "1 (Load)", verdict(ours.windows == "1" && ours.painted == "Load")});
    printRow({"start-up: Qt WebEngine mapped", ours.webEngine ? "yes" : "no", bare.webEngine ? "yes" : "no", "",
              "no", verdict(!ours.webEngine)});

    Row byHandRow = ratioRow("start-up: first paint vs splash by hand", median(ours.firstPaintMs),
                             median(byHand.firstPaintMs), 1.10);
    byHandRow.goal.clear();
    byHandRow.verdict = "reported";
    printRow(byHandRow);
    const double byHandPeak = median(byHand.peakKiB);
    std::snprintf(extra, sizeof extra, "%+.1f MiB", (oursPeak - byHandPeak) / 1024.0);
    printRow({"start-up: peak memory vs splash by hand", formatMiB(oursPeak), formatMiB(byHandPeak), extra, "",
              "reported"});

    const double oursWhole = median(ours.wholeRunMs);
    const double bareWhole = median(bare.wholeRunMs);
    printRow({"start-up: whole run, spawn to exit", formatMs(oursWhole), formatMs(bareWhole),
              formatRatio(oursWhole / bareWhole), "", "reported"});
    std::fprintf(stderr, "start-up: %zu runs of each program\n", ours.firstPaintMs.size());
    return 0;
}
