#pragma once

// The command line: --find WORDS, --page NAME, --export FILE, --help and --version, with Qt's own
// options passed on to Qt. It is read before Qt connects to a display, so that help, the version,
// an export and a mistake need no display and show no window.

#include "formspec.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vostrel {
class FormRegistry;
}

namespace vostrel::app {

struct CommandLine {
    enum class Action {
        Start,   // start the guide
        Help,    // print `text` on standard output and end
        Version, // print `text` on standard output and end
        Mistake, // print `text` on standard error and end with status 2
        Export,  // write the guide (or `page` alone) to `exportTo` and end
    };
    Action action = Action::Start;
    QString text;
    // --page: no splash; the menu opens with this page in front.
    const FormSpec *page = nullptr;
    // --find: no splash; the menu opens with the find window in front, searching for these words.
    std::optional<QString> find{};
    // --export: the file the guide is written to.
    QString exportTo{};
    // The program's name, for what it says on standard error.
    QString program{};

    int exitStatus() const { return action == Action::Mistake ? 2 : 0; }
    // Neither: the guide opens on its splash, as without options.
    bool opensOnTheSplash() const { return action == Action::Start && !page && !find; }
};

// Every option the program takes, in the order --help lists them: its own, then Qt's, which
// Qt reads itself and which carry HiddenFromHelp (only --help-all and the manual page show them).
QList<QCommandLineOption> commandLineOptions();

// What --help says the program is.
QString programDescription();

// The names --page takes, in the order the menu's buttons read.
QStringList pageNames();

// The program's arguments, argv[0] first.
QStringList argumentsOf(int argc, char *argv[]);

// Reads the arguments (the program's own name first). Nothing is printed or shown.
CommandLine readCommandLine(const QStringList &arguments);

// For a command line that starts nothing: prints its text where it belongs and returns the
// status to exit with.
int answer(const CommandLine &command);

// Writes the book an Export command asks for; on failure prints one line on standard error and
// returns 1. Call it once a QGuiApplication exists.
int exportBook(const CommandLine &command);

// Starts the guide as the command line asks and runs it until it ends; returns the exit status.
// Without options this is the registry's own start: the splash, then the menu.
int run(FormRegistry &registry, const CommandLine &command);

} // namespace vostrel::app
