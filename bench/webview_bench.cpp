// The web view: what the first Show(Quillon) costs (loading the web view module and starting the
// engine) and what later ones cost, against the same window without its web view.
// The home page is sent to a closed loopback port, so no run depends on the network.
//   bench_webview [--smoke] [--repetitions N]
#include "benchsupport.h"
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

} // namespace

int main(int argc, char *argv[])
{
    int repetitions = 10;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            repetitions = 1;
        else if (std::strcmp(argv[i], "--repetitions") == 0 && i + 1 < argc)
            repetitions = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: %s [--smoke] [--repetitions N]\n", argv[0]);
            return 2;
        }
    }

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
    registry.Show(Keeper);

    QString why;
    if (!formLoads(withoutWeb, &why)) {
        printRow({"web view", "", "", "", "", "not measured: " + why.toStdString()});
        return 1;
    }
    // The same window without its web view, first opening excluded (image decoders, fonts).
    openAndClose(registry, watch, withoutWeb);
    std::vector<double> plain;
    for (int i = 0; i < repetitions; ++i)
        plain.push_back(openAndClose(registry, watch, withoutWeb).ms);
    const double plainMs = median(plain);

    const bool mappedBefore = webEngineMapped();
    const long before = residentKiB();
    const Opening first = openAndClose(registry, watch, forms::Quillon);
    pause(500);
    std::vector<double> later;
    long laterOpenKiB = 0;
    for (int i = 0; i < repetitions && first.ms >= 0; ++i) {
        const Opening opening = openAndClose(registry, watch, forms::Quillon);
        later.push_back(opening.ms);
        laterOpenKiB = std::max(laterOpenKiB, opening.residentOpenKiB);
        pause(300);
    }
    if (first.ms < 0 || *std::min_element(later.begin(), later.end()) < 0 || !boxes.seen().empty()) {
        printRow({"web view", "", "", "", "", "failed to run"});
        return 1;
    }

    const double laterMs = median(later);
    printRow({"web view: first Show(Quillon)", formatMs(first.ms), formatMs(plainMs), formatRatio(first.ms / plainMs),
              "", "reported"});
    printRow({"web view: later Show(Quillon), median", formatMs(laterMs), formatMs(plainMs),
              formatRatio(laterMs / plainMs), "", "reported"});
    printRow({"web view: resident memory added, open", "+" + formatMiB(double(first.residentOpenKiB - before)), "",
              "", "", "reported"});
    std::fprintf(stderr, "web view: engine mapped before the first Show: %s; after: %s; %d later openings\n",
                 mappedBefore ? "yes" : "no", webEngineMapped() ? "yes" : "no", repetitions);
    std::fprintf(stderr, "web view: resident while open, first %ld KiB, later at most %ld KiB (before %ld KiB)\n",
                 first.residentOpenKiB, laterOpenKiB, before);
    return 0;
}
