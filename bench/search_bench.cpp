// Find in the guide: the whole work behind one keystroke in the find window (searching all eleven
// texts, refilling the list, selecting its first row, painting the window), against a plain
// QString::indexOf loop over the same texts that only counts the matches. Words are typed letter
// by letter; the two sides take turns on every keystroke, and every keystroke is repeated.
// Prints the table rows on standard output, the figures per keystroke on standard error.
//   bench_search [--smoke] [--rounds N]
#include "benchsupport.h"
#include "featurelist.h"

#include "assets.h"
#include "find.h"
#include "findwindow.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "startup.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

using namespace vostrel;
using namespace vostrel::bench;

namespace {

// Stable names of the guide and a few plain words; the single letters are the heaviest
// keystrokes (thousands of matches, the list full).
const char *const kTyped[] = {"drumline", "alvarenza", "brask 9", "sorrel family", "police", "the", "e", "a"};

// The baseline: the eleven texts as the pages show them, searched with QString::indexOf.
std::vector<QString> plainTexts()
{
    std::vector<QString> texts;
    for (const FormSpec *page : forms::Vostrel.pages) {
        for (const ControlSpec *control : page->controls) {
            if (control->kind == ControlKind::TextBox)
                texts.push_back(loadPageText(control->text));
        }
    }
    return texts;
}

qsizetype plainCount(const std::vector<QString> &texts, const QString &typed)
{
    qsizetype count = 0;
    for (const QString &text : texts) {
        for (qsizetype at = text.indexOf(typed, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(typed, at + typed.size(), Qt::CaseInsensitive))
            ++count;
    }
    return count;
}

struct Keystroke {
    QString typed;
    std::vector<double> ours;
    std::vector<double> oursCpu; // this thread's processor time: the work itself, whoever else runs
    std::vector<double> baseline;
};

// Processor time of this thread, in milliseconds. Unlike the wall clock it does not grow while
// another program has the processor, which on a busy machine is most of a slow keystroke.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    int rounds = 30;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            rounds = 1;
        else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
    }

    useOffscreenPlatform();
    prepareApplication();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    PaintWatch watch;
    MessageBoxGuard boxes;

    FormRegistry registry(forms::table());
    app::installFeatures(registry);
    registry.Show(forms::Vostrel);
    Form *menu = registry.window(forms::Vostrel);
    if (!menu || !watch.waitPainted(menu)) {
        printRow({"search", "", "", "", "", "failed: no menu"});
        return 1;
    }
    FindWindow &window = find::showFindWindow(*menu);
    if (!watch.waitPainted(&window)) {
        printRow({"search", "", "", "", "", "failed: no find window"});
        return 1;
    }
    auto *field = window.findChild<QLineEdit *>("FindField");
    auto *list = window.findChild<QListView *>("FindResults");

    // The first search of all also decodes the texts; it is reported apart.
    auto start = Clock::now();
    field->setText(QStringLiteral("d"));
    window.repaint();
    const double firstSearch = toMs(Clock::now() - start);
    start = Clock::now();
    const std::vector<QString> texts = plainTexts();
    const double plainDecode = toMs(Clock::now() - start);

    std::vector<Keystroke> keystrokes;
    for (const char *word : kTyped) {
        const QString whole = QString::fromUtf8(word);
        for (qsizetype length = 1; length <= whole.size(); ++length)
            keystrokes.push_back({whole.left(length), {}, {}, {}});
    }

    qsizetype sink = 0;
    for (int round = 0; round < rounds; ++round) {
        for (Keystroke &key : keystrokes) {
            // Sides alternate which goes first, so that neither always follows the other.
            const bool oursFirst = round % 2 == 0;
            for (int side = 0; side < 2; ++side) {
                if ((side == 0) == oursFirst) {
                    field->clear();
                    window.repaint();
                    const double cpu = threadCpuMs();
                    start = Clock::now();
                    field->setText(key.typed); // what a keystroke does: the field's text changes
                    window.repaint();          // and the window shows the new list at once
                    key.ours.push_back(toMs(Clock::now() - start));
                    key.oursCpu.push_back(threadCpuMs() - cpu);
                    sink += list->model()->rowCount();
                } else {
                    start = Clock::now();
                    sink += plainCount(texts, key.typed);
                    key.baseline.push_back(toMs(Clock::now() - start));
                }
            }
        }
    }

    std::vector<double> allOurs;
    std::vector<double> allBaseline;
    double slowestOurs = 0;
    double slowestBaseline = 0;
    double longestRun = 0;
    double longestCpu = 0;
    std::size_t over16 = 0;
    QString slowestKey;
    for (const Keystroke &key : keystrokes) {
        allOurs.insert(allOurs.end(), key.ours.begin(), key.ours.end());
        allBaseline.insert(allBaseline.end(), key.baseline.begin(), key.baseline.end());
        const double ours = median(key.ours);
        if (ours > slowestOurs) {
            slowestOurs = ours;
            slowestBaseline = median(key.baseline);
            slowestKey = key.typed;
        }
        longestRun = std::max(longestRun, *std::max_element(key.ours.begin(), key.ours.end()));
        longestCpu = std::max(longestCpu, *std::max_element(key.oursCpu.begin(), key.oursCpu.end()));
        over16 += std::size_t(std::count_if(key.ours.begin(), key.ours.end(), [](double ms) { return ms >= 16; }));
        std::fprintf(stderr, "search \"%s\": ours %.3f ms, indexOf %.3f ms (median of %d)\n", qPrintable(key.typed),
                     ours, median(key.baseline), rounds);
    }
    std::fprintf(stderr, "first search, texts decoded: %.2f ms; texts decoded by hand: %.2f ms; (%lld)\n", firstSearch,
                 plainDecode, static_cast<long long>(sink));

    const double typical = median(allOurs);
    const double typicalBaseline = median(allBaseline);
    printRow({"search: one keystroke, median", formatMs(typical), formatMs(typicalBaseline),
              formatRatio(typical / typicalBaseline), "< 5 ms", verdict(typical < 5)});
    printRow({"search: slowest keystroke (\"" + slowestKey.toStdString() + "\")", formatMs(slowestOurs),
              formatMs(slowestBaseline), formatRatio(slowestOurs / slowestBaseline), "< 16 ms",
              verdict(slowestOurs < 16)});
    printRow({"search: longest keystroke, processor time", formatMs(longestCpu), "", "", "< 16 ms",
              verdict(longestCpu < 16)});
    printRow({"search: longest keystroke, wall clock", formatMs(longestRun), "", "", "", "reported"});
    printRow({"search: keystrokes of 16 ms or more, wall",
              std::to_string(over16) + "/" + std::to_string(allOurs.size()), "", "", "", "reported"});
    printRow({"search: first search, texts decoded", formatMs(firstSearch), formatMs(plainDecode), "", "", "reported"});
    return boxes.seen().empty() ? 0 : 1;
}
