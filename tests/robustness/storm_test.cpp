// A seeded storm of input on the live guide: clicks anywhere on its windows and on their
// controls, close boxes, keys, wheel turns, the splash's tick and, now and then, Exit (the storm
// then starts the program again). After every step the registry must agree with the windows that
// exist, and once the program has ended no handler may run, not even for input already queued.
//
// A failure names the seed and the step; to replay it:
//   VOSTREL_STORM_SEED=<seed> VOSTREL_STORM_STEPS=<step + 1> robustness_tests --gtest_filter='Storm*'
#include "featurelist.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "guidecontrols.h"
#include "guitest.h"
#include "probes.h"
#include "shared.h"
#include "utf8.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <deque>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

namespace vostrel::test {
namespace {

using namespace vostrel::forms;

struct StormRun {
    std::uint32_t seed;
    int steps;
};

// Ten thousand steps each; ctest runs them side by side.
const StormRun kRuns[] = {{20051, 10000}, {7, 10000}, {1955, 10000}};

// How often each kind of step is drawn, out of the sum.
enum class Step { ClickAnywhere, ClickControl, CloseBox, Key, Wheel, SplashTick, Exit };
constexpr std::pair<Step, int> kWeights[] = {
    {Step::ClickAnywhere, 60}, {Step::ClickControl, 60}, {Step::CloseBox, 16}, {Step::Key, 20},
    {Step::Wheel, 20},         {Step::SplashTick, 12},   {Step::Exit, 2},
};

// The web engine makes the about window slow to build: a click that would open it goes ahead
// this often in a hundred; otherwise another point is drawn. Once open, it takes clicks as usual.
constexpr int kAboutPercent = 4;

constexpr std::pair<int, Qt::KeyboardModifiers> kKeys[] = {
    {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Down, Qt::NoModifier},
    {Qt::Key_PageDown, Qt::NoModifier},  {Qt::Key_PageUp, Qt::NoModifier},     {Qt::Key_End, Qt::ControlModifier},
    {Qt::Key_Home, Qt::ControlModifier}, {Qt::Key_Space, Qt::NoModifier},      {Qt::Key_Return, Qt::NoModifier},
    {Qt::Key_Escape, Qt::NoModifier},    {Qt::Key_A, Qt::ControlModifier},
};

bool isExitArea(const ControlSpec *control)
{
    return control == &menu::exit;
}

QRect rectOf(const ControlSpec &control)
{
    return {control.rect.x, control.rect.y, control.rect.width, control.rect.height};
}

class StormRunner
{
public:
    explicit StormRunner(std::uint32_t seed)
        : m_rng(seed)
    {
    }

    ~StormRunner()
    {
        m_registry.reset();
        settle();
    }

    // Runs the steps and stops at the first broken promise, saying where.
    ::testing::AssertionResult run(int steps)
    {
        restart();
        for (m_step = 0; m_step < steps; ++m_step) {
            const quint64 handlersBefore = m_registry->handlersRun();
            noteLoaded();
            const std::string action = step();
            settle();
            remember(action);
            noteBuilt();
            if (auto ok = registryMatchesWindows(*m_registry, m_endRan); !ok)
                return failure(ok.message());
            // One click or tick runs one handler at most, plus the load handler of a form it
            // shows; when it ends the program, nothing queued behind it may run another.
            const quint64 ran = m_registry->handlersRun() - handlersBefore;
            m_handlerBudget += m_loadHandlersRun;
            if (ran > m_handlerBudget)
                return failure(std::to_string(ran) + " handler(s) ran, " + std::to_string(m_handlerBudget)
                               + " at most expected");
            if (m_registry->hasEnded()) {
                ++(m_endRan ? m_stats.exits : m_stats.lastCloses);
                restart();
            }
        }
        return ::testing::AssertionSuccess();
    }

    struct Stats {
        int exits = 0;
        int lastCloses = 0;
        int queuedEndings = 0;
        std::map<std::string, int> built;
    };
    const Stats &stats() const { return m_stats; }

private:
    int draw(int n) { return int(m_rng() % std::uint32_t(n)); }
    bool chance(int percent) { return draw(100) < percent; }

    void restart()
    {
        m_registry.reset();
        settle();
        m_registry = std::make_unique<FormRegistry>(forms::table());
        app::installFeatures(*m_registry);
        m_endRan = false;
        noteLoaded();
        m_registry->start();
        noteBuilt();
        // The storm ticks the splash's timer itself, so that a replay takes the same road
        // whatever the clock says: the real five seconds are pushed out of reach.
        if (Form *splash = m_registry->window(Load)) {
            if (auto *timer = splash->findChild<QTimer *>(toQString(load::timer.name)))
                timer->setInterval(24 * 3600 * 1000);
        }
        settle();
    }

    std::vector<Form *> openWindows() const
    {
        std::vector<Form *> open;
        for (const FormSpec *spec : forms::table()) {
            if (Form *window = m_registry->window(*spec))
                open.push_back(window);
        }
        return open;
    }

    // The window system offers a close: a close box, or a taskbar button's menu.
    static bool closable(const Form *window)
    {
        return window->spec().border != Border::None || window->spec().showInTaskbar;
    }

    // The control of the window that has the keyboard focus, if any.
    static const ControlSpec *focusedControl(const Form *window)
    {
        const QWidget *focus = window->focusWidget();
        for (const ControlSpec *control : window->spec().controls) {
            if (focus
                && QString::fromUtf8(control->name.data(), qsizetype(control->name.size())) == focus->objectName())
                return control;
        }
        return nullptr;
    }

    // A click on this control may go ahead.
    bool clickable(const ControlSpec *control)
    {
        if (isExitArea(control))
            return false;
        if (control && control->onClick == &showQuillon && !m_registry->window(Quillon))
            return chance(kAboutPercent);
        return true;
    }

    std::string step()
    {
        m_handlerBudget = 0;
        const std::vector<Form *> open = openWindows();
        int total = 0;
        for (const auto &[kind, weight] : kWeights)
            total += weight;
        int pick = draw(total);
        Step kind = Step::ClickAnywhere;
        for (const auto &[k, weight] : kWeights) {
            if (pick < weight) {
                kind = k;
                break;
            }
            pick -= weight;
        }
        Form *window = open[std::size_t(draw(int(open.size())))];
        const std::string where = std::string(window->spec().name);

        switch (kind) {
        case Step::ClickAnywhere:
            for (int attempt = 0; attempt < 20; ++attempt) {
                const QPoint pos(draw(window->width()), draw(window->height()));
                if (!clickable(controlAt(window, pos)))
                    continue;
                m_handlerBudget = 1;
                clickAt(window, pos);
                return "click " + where + " at " + std::to_string(pos.x()) + "," + std::to_string(pos.y());
            }
            return "no click on " + where;
        case Step::ClickControl: {
            std::vector<const ControlSpec *> controls;
            for (const ControlSpec *control : window->spec().controls) {
                if (control->kind != ControlKind::Timer)
                    controls.push_back(control);
            }
            if (controls.empty())
                return "no control on " + where;
            const ControlSpec &control = *controls[std::size_t(draw(int(controls.size())))];
            const QRect area = rectOf(control);
            const QPoint pos(area.x() + draw(area.width()), area.y() + draw(area.height()));
            if (!clickable(controlAt(window, pos)))
                return "spared " + where + "." + std::string(control.name);
            m_handlerBudget = 1;
            clickAt(window, pos);
            return "click " + where + "." + std::string(control.name) + " at " + std::to_string(pos.x()) + ","
                + std::to_string(pos.y());
        }
        case Step::CloseBox:
            // The title bar's close box, or for the borderless menu its taskbar button's Close.
            if (!closable(window))
                return "no way to close " + where;
            if (open.size() == 1 && chance(50))
                return endWithQueuedInput(window, false);
            window->windowHandle()->close();
            return "close " + where;
        case Step::Key: {
            const auto &[key, modifiers] = kKeys[draw(int(std::size(kKeys)))];
            // A key may do what a click does (Escape closes a page, Enter presses the menu button
            // that has the focus), and is spared where that click would be.
            const bool presses = modifiers == Qt::NoModifier && (key == Qt::Key_Return || key == Qt::Key_Space);
            if (presses && !clickable(focusedControl(window)))
                return "spared a key on " + where;
            m_handlerBudget = 1;
            QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
            return "key " + QKeySequence(QKeyCombination(modifiers, Qt::Key(key))).toString().toStdString() + " on "
                + where;
        }
        case Step::Wheel: {
            const QPoint pos(draw(window->width()), draw(window->height()));
            QWidget *target = window->childAt(pos);
            if (!target)
                target = window;
            const int delta = (draw(2) ? 1 : -1) * 120 * (1 + draw(3));
            QWheelEvent wheel(target->mapFrom(window, QPointF(pos)), window->mapToGlobal(QPointF(pos)), QPoint(),
                              QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &wheel);
            return "wheel " + std::to_string(delta) + " on " + where + " at " + std::to_string(pos.x()) + ","
                + std::to_string(pos.y());
        }
        case Step::SplashTick: {
            Form *splash = m_registry->window(Load);
            auto *timer = splash ? splash->findChild<QTimer *>(toQString(load::timer.name)) : nullptr;
            if (!timer || !timer->isActive())
                return "no splash to tick";
            m_handlerBudget = 1;
            QTimerEvent tick(timer->timerId());
            QApplication::sendEvent(timer, &tick);
            return "splash tick";
        }
        case Step::Exit: {
            Form *menu = m_registry->window(Vostrel);
            if (!menu)
                return "no menu to exit from";
            if (chance(50))
                return endWithQueuedInput(menu, true);
            for (const ControlSpec *control : Vostrel.controls) {
                if (isExitArea(control)) {
                    m_endRan = true;
                    m_handlerBudget = 1;
                    clickAt(menu, rectOf(*control).center());
                    return "Exit";
                }
            }
            return "no Exit area";
        }
        }
        return "nothing";
    }

    // Ends the program with more input already queued behind the ending event: a click on every
    // control of every open window and a close of each. None of it may reach a handler. The
    // ending is Exit on the menu, or the close of the last open window.
    std::string endWithQueuedInput(Form *window, bool byExit)
    {
        ++m_stats.queuedEndings;
        std::string what;
        if (byExit) {
            for (const ControlSpec *control : Vostrel.controls) {
                if (isExitArea(control))
                    postClick(window, rectOf(*control).center());
            }
            m_endRan = true;
            m_handlerBudget = 1;
            what = "Exit";
        } else {
            QCoreApplication::postEvent(window, new QCloseEvent);
            what = "close of the last window " + std::string(window->spec().name);
        }
        for (Form *open : openWindows()) {
            for (const ControlSpec *control : open->spec().controls) {
                if (control->kind != ControlKind::Timer)
                    postClick(open, rectOf(*control).center());
            }
            if (closable(open))
                QCoreApplication::postEvent(open, new QCloseEvent);
        }
        return what + " with input queued behind it";
    }

    // Queues a press and a release of the left button on whatever control lies at the point.
    static void postClick(Form *window, QPoint pos)
    {
        QWidget *target = window->childAt(pos);
        if (!target)
            target = window;
        const QPointF local = target->mapFrom(window, QPointF(pos));
        const QPointF global = window->mapToGlobal(QPointF(pos));
        QCoreApplication::postEvent(
            target,
            new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(
            target,
            new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }

    void noteLoaded()
    {
        m_loadedBefore.clear();
        for (const FormSpec *spec : forms::table())
            m_loadedBefore.push_back(m_registry->window(*spec));
    }

    void noteBuilt()
    {
        m_loadHandlersRun = 0;
        std::size_t i = 0;
        for (const FormSpec *spec : forms::table()) {
            if (!m_loadedBefore[i++] && m_registry->window(*spec)) {
                ++m_stats.built[std::string(spec->name)];
                m_loadHandlersRun += spec->onLoad ? 1 : 0;
            }
        }
    }

    void remember(const std::string &action)
    {
        m_recent.push_back(std::to_string(m_step) + ": " + action);
        if (m_recent.size() > 12)
            m_recent.pop_front();
    }

    ::testing::AssertionResult failure(const std::string &what) const
    {
        std::ostringstream out;
        out << "step " << m_step << ": " << what << "\nlast steps:\n";
        for (const std::string &line : m_recent)
            out << "  " << line << "\n";
        return ::testing::AssertionFailure() << out.str();
    }

    std::mt19937 m_rng;
    std::unique_ptr<FormRegistry> m_registry;
    int m_step = 0;
    bool m_endRan = false;
    quint64 m_handlerBudget = 0;   // of the current step
    quint64 m_loadHandlersRun = 0; // by the forms the current step built
    std::vector<Form *> m_loadedBefore;
    std::deque<std::string> m_recent;
    Stats m_stats;
};

// The seed and length of a replay, when asked for.
std::optional<StormRun> replay()
{
    const QByteArray seed = qgetenv("VOSTREL_STORM_SEED");
    if (seed.isEmpty())
        return std::nullopt;
    const QByteArray steps = qgetenv("VOSTREL_STORM_STEPS");
    return StormRun{std::uint32_t(seed.toULong()), steps.isEmpty() ? 10000 : steps.toInt()};
}

void PrintTo(const StormRun &run, std::ostream *out)
{
    *out << "seed " << run.seed << ", " << run.steps << " steps";
}

class Storm : public ::testing::TestWithParam<StormRun>
{
};

TEST_P(Storm, KeepsTheRegistryAndTheWindowsInStep)
{
    const StormRun run = replay().value_or(GetParam());
    StormRunner storm(run.seed);
    const auto result = storm.run(run.steps);
    ASSERT_TRUE(result) << "storm seed " << run.seed << "; replay: VOSTREL_STORM_SEED=" << run.seed
                        << " VOSTREL_STORM_STEPS=<step + 1>";

    const auto &stats = storm.stats();
    std::cout << "storm seed " << run.seed << ": " << run.steps << " steps, " << stats.exits << " Exit, "
              << stats.lastCloses << " last window closed, " << stats.queuedEndings
              << " endings with input queued; windows built:";
    for (const auto &[name, count] : stats.built)
        std::cout << " " << name << " " << count;
    std::cout << std::endl;

    // A storm that never got anywhere proves nothing: every form was built along the way, and
    // the program ended both ways.
    if (!replay()) {
        for (const FormSpec *form : forms::table())
            EXPECT_GT(stats.built.count(std::string(form->name)), 0u) << form->name << " was never built";
        EXPECT_GT(stats.exits, 0);
        EXPECT_GT(stats.lastCloses, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Storm, ::testing::ValuesIn(kRuns),
                         [](const auto &info) { return "seed" + std::to_string(info.param.seed); });

} // namespace
} // namespace vostrel::test
