// The book: the whole guide written as an EPUB and as a PDF by the program itself
// (vostrel --export FILE), against the program's own floor in the same run (vostrel --version,
// which starts, answers and ends). Each run's wall time, processor time and peak memory are the
// kernel's; the three take turns, round after round, so that the machine's load falls on each alike.
// Prints the table rows on standard output, every run on standard error.
//   bench_export [--smoke] [--rounds N]
#include "benchsupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace vostrel::bench;

namespace {

// The goals on two cores.
constexpr double kEpubGoalMs = 250;
constexpr double kPdfGoalMs = 1000;
constexpr double kPeakGoalKiB = 70 * 1024;

struct Runs {
    std::vector<double> wallMs;
    std::vector<double> processorMs;
    std::vector<double> peakKiB;

    void add(const ChildRun &run)
    {
        wallMs.push_back(toMs(run.wall));
        processorMs.push_back(std::chrono::duration<double, std::milli>(run.processor).count());
        peakKiB.push_back(double(run.maxResidentKiB));
    }
};

ChildRun runOnce(const std::string &program, const std::vector<std::string> &arguments, const char *what)
{
    const ChildRun run = runChild(program, arguments);
    if (run.exitStatus != 0) {
        std::fprintf(stderr, "%s failed with status %d\n", what, run.exitStatus);
        std::exit(1);
    }
    std::fprintf(stderr, "%-8s wall %8.1f ms  processor %8.1f ms  peak %6.1f MiB\n", what, toMs(run.wall),
                 std::chrono::duration<double, std::milli>(run.processor).count(), run.maxResidentKiB / 1024.0);
    return run;
}

void report(const char *format, const Runs &ours, const Runs &floor, double goalMs)
{
    char name[64];
    std::snprintf(name, sizeof name, "export %s, whole guide: wall vs --version", format);
    const double wall = median(ours.wallMs);
    Row timed = ratioRow(name, wall, median(floor.wallMs), 1e9);
    char goal[32];
    std::snprintf(goal, sizeof goal, "< %.0f ms", goalMs);
    timed.goal = goal;
    timed.verdict = verdict(wall < goalMs);
    printRow(timed);

    std::snprintf(name, sizeof name, "export %s: processor time vs --version", format);
    Row processor = ratioRow(name, median(ours.processorMs), median(floor.processorMs), 1e9);
    processor.goal.clear();
    processor.verdict = "reported";
    printRow(processor);

    std::snprintf(name, sizeof name, "export %s: peak memory vs --version", format);
    const double peak = median(ours.peakKiB);
    char difference[32];
    std::snprintf(difference, sizeof difference, "+%.1f MiB", (peak - median(floor.peakKiB)) / 1024.0);
    printRow({name, formatMiB(peak), formatMiB(median(floor.peakKiB)), difference, "< 70 MiB",
              verdict(peak < kPeakGoalKiB)});
}

} // namespace

int main(int argc, char *argv[])
{
    int rounds = 15;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            rounds = 1;
        else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
    }
    const std::string program = programFolder() + "/vostrel";
    QTemporaryDir folder;
    const std::string epub = QDir(folder.path()).filePath(QStringLiteral("guide.epub")).toStdString();
    const std::string pdf = QDir(folder.path()).filePath(QStringLiteral("guide.pdf")).toStdString();

    Runs floor, epubRuns, pdfRuns;
    for (int round = 0; round < rounds; ++round) {
        floor.add(runOnce(program, {"--version"}, "version"));
        epubRuns.add(runOnce(program, {"--export", epub}, "epub"));
        pdfRuns.add(runOnce(program, {"--export", pdf}, "pdf"));
    }
    report("EPUB", epubRuns, floor, kEpubGoalMs);
    report("PDF", pdfRuns, floor, kPdfGoalMs);
    return 0;
}
