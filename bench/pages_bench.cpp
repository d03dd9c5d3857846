// Opening a page: Show(page) until its window is painted, against its hand-written twin, for
// the ten topic pages and the about window without its web view. Every repetition is one
// opening; the two sides' repetitions are interleaved at random. Prints the table rows on
// standard output, Google Benchmark's own report on standard error.
//   bench_pages [--smoke] [--repetitions N] [--page NAME] [--benchmark_... flags]
// --page limits the run to the page whose name starts with NAME (for profiling one page).
#include "benchsupport.h"
#include "featurelist.h"
#include "twins.h"

#include "formregistry.h"
#include "startup.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

using namespace vostrel;
using namespace vostrel::bench;

namespace {

struct Samples {
    std::vector<double> ours;
    std::vector<double> twin;
};

FormRegistry *g_registry = nullptr;
PaintWatch *g_watch = nullptr;
std::map<std::string_view, Samples> g_samples;
int g_failures = 0;

void record(benchmark::State &state, double ms, std::vector<double> &samples)
{
    if (ms < 0) {
        state.SkipWithError("the window was never painted");
        ++g_failures;
        return;
    }
    state.SetIterationTime(ms / 1000.0);
    samples.push_back(ms);
}

void openOurs(benchmark::State &state, const PageCase *page)
{
    for (auto _ : state)
        record(state, openAndCloseForm(*g_registry, *g_watch, *page->form), g_samples[page->name].ours);
}

void openTwin(benchmark::State &state, const PageCase *page)
{
    for (auto _ : state)
        record(state, openAndCloseTwin(*g_watch, *page), g_samples[page->name].twin);
}

} // namespace

int main(int argc, char *argv[])
{
    bool smoke = false;
    int repetitions = 200;
    std::string_view only;
    std::vector<char *> args{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            smoke = true;
        else if (std::strcmp(argv[i], "--repetitions") == 0 && i + 1 < argc)
            repetitions = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--page") == 0 && i + 1 < argc)
            only = argv[++i];
        else
            args.push_back(argv[i]);
    }
    if (smoke)
        repetitions = 1;
    // Defaults, before the caller's own flags so that those win.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char plain[] = "--benchmark_color=false";
    args.insert(args.begin() + 1, plain);
    if (!smoke)
        args.insert(args.begin() + 1, interleave);
    int benchArgc = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&benchArgc, args.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, args.data()))
        return 2;

    useOffscreenPlatform();
    prepareApplication();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    PaintWatch watch;
    MessageBoxGuard boxes;

    std::vector<const FormSpec *> table{&Keeper};
    for (const PageCase &page : pageCases())
        table.push_back(page.form);
    FormRegistry registry(table);
    app::installFeatures(registry);
    registry.Show(Keeper);
    g_registry = &registry;
    g_watch = &watch;

    std::vector<const PageCase *> measured;
    for (const PageCase &page : pageCases()) {
        if (!page.name.starts_with(only))
            continue;
        QString why;
        if (!formLoads(*page.form, &why)) {
            printRow({"open " + std::string(page.name), "", "", "", "", "not measured: " + why.toStdString()});
            ++g_failures;
            continue;
        }
        measured.push_back(&page);
        // The first opening of all loads image decoders and fonts; that is not a page's cost.
        if (openAndCloseForm(registry, watch, *page.form) < 0 || openAndCloseTwin(watch, page) < 0) {
            std::fprintf(stderr, "%s: never painted\n", page.name.data());
            return 1;
        }
    }

    for (const PageCase *page : measured) {
        const std::string name(page->name);
        using Body = void (*)(benchmark::State &, const PageCase *);
        const std::pair<const char *, Body> sides[] = {{"ours", openOurs}, {"twin", openTwin}};
        for (const auto &[side, body] : sides)
            benchmark::RegisterBenchmark(("open/" + name + "/" + side).c_str(), body, page)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->Repetitions(repetitions)
                ->ReportAggregatesOnly(true);
    }
    benchmark::ConsoleReporter display;
    display.SetOutputStream(&std::cerr);
    display.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&display);
    benchmark::Shutdown();

    for (const PageCase *page : measured) {
        const Samples &samples = g_samples[page->name];
        if (samples.ours.empty() || samples.twin.empty())
            continue; // filtered out
        printRow(ratioRow("open " + std::string(page->name), median(samples.ours), median(samples.twin), 1.15));
    }
    return g_failures || !boxes.seen().empty() ? 1 : 0;
}
