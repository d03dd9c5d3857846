// The command line: what each one asks for, the program itself answering without a display, and
// the guide starting as asked.
#include "commandline.h"
#include "findwindow.h"
#include "guidetest.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>

namespace vostrel::test {
namespace {

using namespace vostrel::forms;
using app::CommandLine;

// Every page name. The error for an unknown page must list all of them, and its list begins
// "features, clothing," as the display-less test checks.
const QStringList kPageNames = {"features", "clothing", "eating",      "gangs",    "locations",
                                "cheats",   "weapons",  "walkthrough", "vehicles", "overview"};

TEST(CommandLine, ReadsWhatEachCommandLineAsksFor)
{
    using Action = CommandLine::Action;
    // Each case gives the arguments and what readCommandLine must make of them: the action, the
    // page resolved (nullptr for none) and the find words, where std::nullopt means --find was
    // absent and "" means it was given empty. The cases show several rules. Page names match in
    // any case, "--page=name" and single-dash "-page" are accepted, and the words after --find are
    // joined with a space. An unknown option, a missing value or a bare word is a Mistake.
    const struct {
        QStringList arguments;
        Action action;
        const FormSpec *page;
        std::optional<QString> find;
    } cases[] = {
        {{"vostrel"}, Action::Start, nullptr, std::nullopt},
        {{"vostrel", "--page", "weapons"}, Action::Start, &Weapons, std::nullopt},
        {{"vostrel", "--page=Walkthrough"}, Action::Start, &Walkthrough, std::nullopt},
        {{"vostrel", "-page", "OVERVIEW"}, Action::Start, &Overview, std::nullopt},
        {{"vostrel", "--find", "Brask 9"}, Action::Start, nullptr, "Brask 9"},
        {{"vostrel", "--find", "Brask", "9"}, Action::Start, nullptr, "Brask 9"},
        {{"vostrel", "--find", ""}, Action::Start, nullptr, ""},
        {{"vostrel", "--page", "gangs", "--find", "Alvarenza"}, Action::Start, &Gangs, "Alvarenza"},
        // Qt's own options are left for Qt.
        {{"vostrel", "-platform", "offscreen", "-style=fusion", "-reverse", "--page", "cheats"},
         Action::Start,
         &Cheats,
         std::nullopt},
        {{"vostrel", "--help"}, Action::Help, nullptr, std::nullopt},
        {{"vostrel", "-h"}, Action::Help, nullptr, std::nullopt},
        {{"vostrel", "--version"}, Action::Version, nullptr, std::nullopt},
        {{"vostrel", "--page", "nowhere"}, Action::Mistake, nullptr, std::nullopt},
        {{"vostrel", "--page"}, Action::Mistake, nullptr, std::nullopt},
        {{"vostrel", "--pages", "gangs"}, Action::Mistake, nullptr, std::nullopt},
        {{"vostrel", "gangs"}, Action::Mistake, nullptr, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine command = app::readCommandLine(c.arguments);
        EXPECT_EQ(command.action, c.action) << command.text.toStdString();
        EXPECT_EQ(command.page, c.page);
        EXPECT_EQ(command.find, c.find);
        // Only a mistake exits with status 2; help and version exit with 0, as a start does.
        EXPECT_EQ(command.exitStatus(), c.action == Action::Mistake ? 2 : 0);
        // The text is empty exactly for Start; every other action has something to print.
        EXPECT_EQ(command.text.isEmpty(), c.action == Action::Start);
    }

    // Even with a full path as argv[0], the usage line names the program as plain "vostrel".
    const CommandLine help = app::readCommandLine({"/usr/bin/vostrel", "--help"});
    EXPECT_TRUE(help.text.startsWith("Usage: vostrel [options]\n")) << help.text.toStdString();
    for (const char *option : {"--find <words>", "--page <name>", "--help", "--version"})
        EXPECT_TRUE(help.text.contains(option)) << option;
    // Qt's own options are kept out of --help and shown only by --help-all.
    EXPECT_FALSE(help.text.contains("-platform")) << "Qt's options only in --help-all";
    EXPECT_TRUE(app::readCommandLine({"vostrel", "--help-all"}).text.contains("--platform <name>"));
    EXPECT_EQ(app::readCommandLine({"vostrel", "--version"}).text, "Zivizerozo Zavev Vostrel 1.00\n");
}

TEST(CommandLine, AnUnknownPageNamesEveryPage)
{
    // The error begins with the program name and the page as typed, and goes on to name every
    // page.
    const CommandLine command = app::readCommandLine({"vostrel", "--page", "armoury"});
    ASSERT_EQ(command.action, CommandLine::Action::Mistake);
    EXPECT_TRUE(command.text.startsWith("vostrel: unknown page \"armoury\"")) << command.text.toStdString();
    for (const QString &name : kPageNames)
        EXPECT_TRUE(command.text.contains(name)) << name.toStdString();
}

// The real program, with no display to connect to: had it built its QApplication, Qt would have
// aborted instead of exiting with the status asked for.
TEST(CommandLine, TheProgramAnswersWithoutADisplayAndShowsNoWindow)
{
    // Each case gives the arguments to the built program, its exit status, the text that standard
    // output must start with, and the text that standard error must contain. An empty string means
    // that stream must be empty.
    const struct {
        QStringList arguments;
        int status;
        const char *out;   // on standard output
        const char *error; // on standard error
    } cases[] = {
        {{"--page", "armoury"}, 2, "", "unknown page \"armoury\"; the pages are: features, clothing,"},
        {{"--find"}, 2, "", "Missing value after '--find'"},
        {{"--help"}, 0, "Usage: vostrel [options]", ""},
        {{"--version"}, 0, "Zivizerozo Zavev Vostrel 1.00\n", ""},
    };
    // With neither display variable set and the xcb platform forced, building a QApplication would
    // abort. A normal exit with the expected status therefore shows the program answered before
    // building one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VOSTREL_PROGRAM), c.arguments);
        // ASSERT returns from the whole test, so a run that hangs past thirty seconds skips the
        // remaining cases.
        ASSERT_TRUE(program.waitForFinished(30000));
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString error = QString::fromLocal8Bit(program.readAllStandardError());
        // NormalExit rules out a crash or abort before the exit code itself is compared.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.status) << error.toStdString();
        if (*c.out)
            EXPECT_TRUE(out.startsWith(c.out)) << out.toStdString();
        else
            EXPECT_TRUE(out.isEmpty()) << out.toStdString();
        if (*c.error)
            EXPECT_TRUE(error.contains(c.error)) << error.toStdString();
        else
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
}

// Runs the program's own start path, app::run, against the Guide fixture's registry, and checks
// the windows from inside its event loop.
class StartAsAsked : public Guide
{
protected:
    // Starts the guide as the command line asks, looks once the windows are up, then ends it.
    void startWith(const QStringList &arguments, const std::function<void()> &look)
    {
        const CommandLine command = app::readCommandLine(arguments);
        // Only a Start command can be run; for any other action the test fails here and returns.
        ASSERT_EQ(command.action, CommandLine::Action::Start);
        bool looked = false;
        // A zero-delay single shot fires once run's event loop is turning, so look sees the
        // windows as started. Calling registry.End afterwards ends the guide so that run can
        // return.
        QTimer::singleShot(0, [&] {
            look();
            looked = true;
            registry.End();
        });
        EXPECT_EQ(app::run(registry, command), 0);
        // If looked is false, run returned without its event loop ever reaching the timer.
        EXPECT_TRUE(looked);
    }

    void expectLoaded(std::initializer_list<const FormSpec *> forms)
    {
        // Every form in the table is checked: it must be loaded exactly when listed, so an extra
        // form fails as surely as a missing one.
        for (const FormSpec *form : vostrel::forms::table())
            EXPECT_EQ(loaded(*form), std::find(forms.begin(), forms.end(), form) != forms.end()) << form->name;
    }
};

TEST_F(StartAsAsked, PageSkipsTheSplashAndOpensTheMenuWithThePageInFront)
{
    // With --page, only the menu (Vostrel) and the named page are loaded, with no Load splash. The
    // page's window becomes active while the menu stays visible.
    startWith({"vostrel", "--page", "weapons"}, [&] {
        expectLoaded({&Vostrel, &Weapons});
        EXPECT_TRUE(QTest::qWaitForWindowActive(registry.window(Weapons)));
        EXPECT_TRUE(registry.window(Vostrel)->isVisible());
    });
}

TEST_F(StartAsAsked, FindOpensTheMenuWithTheFindWindowFilledIn)
{
    // The find words arrive split over two arguments and must reach the field joined as "Brask 9".
    // The find window is found through the menu's window and is active in front of the page. A
    // non-null search() shows it searched without waiting for input.
    startWith({"vostrel", "--page", "gangs", "--find", "Brask", "9"}, [&] {
        expectLoaded({&Vostrel, &Gangs});
        FindWindow *window = FindWindow::of(registry.window(Vostrel));
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << "in front of the page";
        EXPECT_EQ(window->findChild<QLineEdit *>("FindField")->text(), "Brask 9");
        EXPECT_NE(window->search(), nullptr) << "searched at once";
    });
}

TEST_F(StartAsAsked, NoOptionsIsTheUsualStartWithTheSplash)
{
    // Without options only the Load form is loaded.
    startWith({"vostrel"}, [&] { expectLoaded({&Load}); });
}

} // namespace
} // namespace vostrel::test
