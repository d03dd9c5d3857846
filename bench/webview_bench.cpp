// The web view: what the first Show(Quillon) costs (loading the web view module and starting the
// engine) and what later ones cost, against the same window without its web view. The first
// Show happens once per process, so several fresh processes each make one session.
// The home page is sent to a closed loopback port, so no run depends on the network.
//   bench_webview [--smoke] [--sessions N] [--repetitions N]   prints the table rows
//   bench_webview --session [--repetitions N]                  one session, figures as key=value
#include "benchsupport.h"
#include "featurelist.h"
#include "twins.h"

#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "startup.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

using namespace vostrel;
using namespace vostrel::bench;

namespace {

// Lets the engine finish what the last window left behind before the next one is timed.
void pause(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    settle();
}

struct Opening {
    double ms = -1;
    long residentOpenKiB = 0; // while the window is open
};

Opening openAndClose(FormRegistry &registry, PaintWatch &watch, const FormSpec &form)
{
    Opening opening;
    const auto start = Clock::now();
    registry.Show(form);
    Form *window = registry.window(form);
    const bool painted = window && watch.waitPainted(window);
    const auto end = Clock::now();
    opening.residentOpenKiB = residentKiB();
    registry.Unload(form);
    settle();
    if (painted)
        opening.ms = toMs(end - start);
    return opening;
}

int runSession(int repetitions, int argc, char *argv[])
{
    // The engine reads these once, when it starts. Its sandbox refuses to run as root.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--proxy-server=http://127.0.0.1:9");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    useOffscreenPlatform();
    prepareApplication();
    QApplication app(argc, argv);
    PaintWatch watch;
    MessageBoxGuard boxes;

    const FormSpec &withoutWeb = aboutWithoutWebView();
    const FormSpec *table[] = {&Keeper, &withoutWeb, &forms::Quillon};
    FormRegistry registry(table);
    app::installFeatures(registry);
    registry.Show(Keeper);

    QString why;
    if (!formLoads(withoutWeb, &why)) {
        std::fprintf(stderr, "the about window does not load: %s\n", qPrintable(why));
        return 1;
    }
    // The same window without its web view, first opening excluded (image decoders, fonts).
    openAndClose(registry, watch, withoutWeb);
    std::vector<double> plain;
    for (int i = 0; i < repetitions; ++i)
        plain.push_back(openAndClose(registry, watch, withoutWeb).ms);

    const bool mappedBefore = webEngineMapped();
    const long before = residentKiB();
    const Opening first = openAndClose(registry, watch, forms::Quillon);
    pause(500);
    std::vector<double> later;
    for (int i = 0; i < repetitions && first.ms >= 0; ++i) {
        later.push_back(openAndClose(registry, watch, forms::Quillon).ms);
        pause(300);
    }
    if (first.ms < 0 || *std::min_element(later.begin(), later.end()) < 0
        || *std::min_element(plain.begin(), plain.end()) < 0 || !boxes.seen().empty())
        return 1;
    std::printf("first_ms=%.3f\nlater_ms=%.3f\nplain_ms=%.3f\nadded_kib=%ld\nmapped_before=%d\n", first.ms,
                median(later), median(plain), first.residentOpenKiB - before, mappedBefore ? 1 : 0);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    int repetitions = 10;
    int sessions = 5;
    bool session = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0) {
            repetitions = 1;
            sessions = 1;
        } else if (std::strcmp(argv[i], "--session") == 0) {
            session = true;
        } else if (std::strcmp(argv[i], "--sessions") == 0 && i + 1 < argc) {
            sessions = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--repetitions") == 0 && i + 1 < argc) {
            repetitions = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--smoke] [--session] [--sessions N] [--repetitions N]\n", argv[0]);
            return 2;
        }
    }
    if (session) {
        int qtArgc = 1;
        return runSession(repetitions, qtArgc, argv);
    }

    const std::string self = programFolder() + "/bench_webview";
    std::vector<double> first, later, plain, added;
    for (int i = 0; i < sessions; ++i) {
        const ChildRun run = runChild(self, {"--session", "--repetitions", std::to_string(repetitions)});
        const auto value = [&](const char *key) { return valueOf(run.output, key); };
        if (run.exitStatus != 0 || !value("first_ms") || !value("later_ms") || !value("plain_ms") || !value("added_kib")
            || value("mapped_before") != "0") {
            std::fprintf(stderr, "web view session: exit status %d, output:\n%s\n", run.exitStatus, run.output.c_str());
            printRow({"web view", "", "", "", "", "failed to run"});
            return 1;
        }
        first.push_back(std::stod(*value("first_ms")));
        later.push_back(std::stod(*value("later_ms")));
        plain.push_back(std::stod(*value("plain_ms")));
        added.push_back(std::stod(*value("added_kib")));
        std::fprintf(stderr, "web view session %d: first Show %s ms, later Show median %s ms, added %s KiB\n", i + 1,
                     value("first_ms")->c_str(), value("later_ms")->c_str(), value("added_kib")->c_str());
    }
    const double firstMs = median(first);
    const double laterMs = median(later);
    const double plainMs = median(plain);
    printRow({"web view: first Show(Quillon)", formatMs(firstMs), formatMs(plainMs), formatRatio(firstMs / plainMs), "",
              "reported"});
    printRow({"web view: later Show(Quillon)", formatMs(laterMs), formatMs(plainMs), formatRatio(laterMs / plainMs), "",
              "reported"});
    printRow({"web view: resident memory added, open", "+" + formatMiB(median(added)), "", "", "", "reported"});
    return 0;
}
