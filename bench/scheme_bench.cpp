// The colour scheme followed while the guide runs: from the settings portal's SettingChanged,
// sent on a private session bus, until every text panel of the open pages has been painted in the
// new colours; against a plain Qt program doing the same by hand (two text edits whose palette a
// slot connected to the same signal sets). The portal is this program's own, on a second
// connection to the bus, so the signal takes the same road through the bus daemon for both. The
// two sides take turns, light to dark and back, every round.
// Prints the table rows on standard output, the figures of each round on standard error.
//   bench_scheme [--smoke] [--rounds N]
#include "benchsupport.h"
#include "featurelist.h"

#include "controls.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "startup.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vostrel;
using namespace vostrel::bench;

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// A bus daemon of the benchmark's own, with the tests' configuration: no services to start.
class PrivateBus
{
public:
    PrivateBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=" VOSTREL_BUS_CONFIGURATION),
                        QStringLiteral("--address=unix:tmpdir=/tmp"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(10000) || !m_daemon.waitForReadyRead(20000))
            throw std::runtime_error("cannot start dbus-daemon");
        address = QString::fromLocal8Bit(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }
    QString address;

private:
    QProcess m_daemon;
};

// The settings portal, answering ReadOne with the scheme of the moment and announcing changes.
class Portal final : public QDBusVirtualObject
{
public:
    explicit Portal(const QString &address)
        : m_bus(QDBusConnection::connectToBus(address, QStringLiteral("portal")))
    {
        if (!m_bus.registerVirtualObject(kPath, this)
            || !m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")))
            throw std::runtime_error("cannot serve the portal");
    }

    void set(uint scheme)
    {
        m_scheme = scheme;
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kSettings, QStringLiteral("SettingChanged"));
        signal << kNamespace << kKey << QVariant::fromValue(QDBusVariant(scheme));
        m_bus.send(signal);
    }

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.interface() != kSettings)
            return false;
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(m_scheme))));
        return true;
    }

private:
    QDBusConnection m_bus;
    uint m_scheme = 2;
};

bool isDark(const QWidget *widget)
{
    return widget->palette().color(QPalette::Base).lightness() < 128;
}

// Counts the paints of a set of widgets in the dark or the light colours, as asked.
class PaintsIn final : public QObject
{
public:
    explicit PaintsIn(std::vector<QWidget *> widgets)
        : m_widgets(std::move(widgets))
    {
        for (QWidget *widget : m_widgets)
            widget->installEventFilter(this);
    }

    void expect(bool dark)
    {
        m_dark = dark;
        m_painted.clear();
    }
    bool allPainted() const { return m_painted.size() == m_widgets.size(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && isDark(static_cast<QWidget *>(watched)) == m_dark)
            m_painted.insert(watched);
        return false;
    }

private:
    std::vector<QWidget *> m_widgets;
    std::set<QObject *> m_painted;
    bool m_dark = false;
};

// One switch: the portal says the scheme, and the time until every widget is painted in it.
double switchTime(Portal &portal, PaintsIn &paints, bool dark)
{
    paints.expect(dark);
    const Clock::time_point start = Clock::now();
    portal.set(dark ? 1 : 2);
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    while (!paints.allPainted() && Clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!paints.allPainted())
        throw std::runtime_error("the colours did not change within 20 s");
    return toMs(Clock::now() - start);
}

// The guide's text panels on two open pages.
std::vector<QWidget *> guidePanels(FormRegistry &registry)
{
    std::vector<QWidget *> panels;
    for (const FormSpec *page : {&forms::Weapons, &forms::Cheats}) {
        registry.Show(*page);
        Form *window = registry.window(*page);
        for (const ControlSpec *control : page->controls) {
            if (control->kind == ControlKind::TextBox)
                panels.push_back(window->control<TextPanel>(*control).viewport());
        }
    }
    return panels;
}

// The baseline: two text edits in a window of their own, darkened by a slot connected to the
// portal's signal, by hand.
class HandMade final : public QWidget
{
    Q_OBJECT
public:
    HandMade()
        : m_left(new QPlainTextEdit(QStringLiteral("A text panel."), this))
        , m_right(new QPlainTextEdit(QStringLiteral("Another text panel."), this))
    {
        auto *layout = new QHBoxLayout(this);
        layout->addWidget(m_left);
        layout->addWidget(m_right);
        resize(726, 300);
        QDBusConnection::sessionBus().connect(QStringLiteral("org.freedesktop.portal.Desktop"), kPath, kSettings,
                                              QStringLiteral("SettingChanged"), this,
                                              SLOT(settingChanged(QDBusMessage)));
    }
    std::vector<QWidget *> panels() const { return {m_left->viewport(), m_right->viewport()}; }

private slots:
    void settingChanged(const QDBusMessage &message)
    {
        const uint scheme = message.arguments().value(2).value<QDBusVariant>().variant().toUInt();
        QPalette palette;
        if (scheme == 1) {
            palette.setColor(QPalette::Base, QColor(30, 31, 34));
            palette.setColor(QPalette::Text, QColor(232, 232, 232));
        }
        for (QPlainTextEdit *edit : {m_left, m_right})
            edit->setPalette(palette);
    }

private:
    QPlainTextEdit *m_left;
    QPlainTextEdit *m_right;
};

} // namespace

int main(int argc, char *argv[])
{
    int rounds = 20;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            rounds = 2;
        else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
    }
    useOffscreenPlatform();
    prepareApplication();
    QApplication app(argc, argv);
    try {
        PrivateBus bus;
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toLocal8Bit());
        Portal portal(bus.address);

        FormRegistry registry(forms::table());
        app::installFeatures(registry);
        registry.Show(forms::Vostrel);
        PaintsIn ours(guidePanels(registry));
        HandMade handMade;
        handMade.show();
        PaintsIn baseline(handMade.panels());

        std::vector<double> oursToDark, oursToLight, baselineToDark, baselineToLight;
        for (int round = 0; round < rounds; ++round) {
            oursToDark.push_back(switchTime(portal, ours, true));
            oursToLight.push_back(switchTime(portal, ours, false));
            baselineToDark.push_back(switchTime(portal, baseline, true));
            baselineToLight.push_back(switchTime(portal, baseline, false));
            std::fprintf(stderr, "round %d: ours %.2f / %.2f ms, by hand %.2f / %.2f ms\n", round, oursToDark.back(),
                         oursToLight.back(), baselineToDark.back(), baselineToLight.back());
        }
        const auto row = [](const char *name, const std::vector<double> &o, const std::vector<double> &b) {
            const double ourMs = median(o);
            const double baseMs = median(b);
            printRow({name, formatMs(ourMs), formatMs(baseMs), formatRatio(ourMs / baseMs), "", "reported"});
        };
        row("colour scheme: first switch to dark", {oursToDark.front()}, {baselineToDark.front()});
        row("colour scheme: to dark, panels repainted", oursToDark, baselineToDark);
        row("colour scheme: to light, panels repainted", oursToLight, baselineToLight);
        registry.End();
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "bench_scheme: %s\n", failure.what());
        return 1;
    }
    return 0;
}

#include "scheme_bench.moc"
