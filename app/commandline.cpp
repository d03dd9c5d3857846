/*
 * Turns the program's arguments into a CommandLine and acts on it. readCommandLine runs a
 * QCommandLineParser over the options commandLineOptions lists and returns one of three things: a
 * finished answer (help, version or mistake text), an Export request checked by exportCommand, or
 * a Start request with a page and words to find. answer prints the text of a command that starts
 * nothing, exportBook writes the book, and run opens the windows on a FormRegistry. The same
 * option list feeds the parser, the help text and the page names, so --help and the parser agree.
 */
#include "commandline.h"

#include "book.h"
#include "bookfile.h"
#include "find.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"
#include "identity.h"
#include "utf8.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace vostrel::app {

namespace {

// Qt reads these itself when the application starts; they are accepted here and passed on.
// Those with a value name take a value.
constexpr struct {
    const char *name;
    const char *valueName;
    const char *description;
} kQtOptions[] = {
    {"platform", "name", "Qt's platform plug-in: xcb, wayland, offscreen ..."},
    {"platformpluginpath", "path", "Where Qt looks for platform plug-ins."},
    {"platformtheme", "name", "Qt's platform theme."},
    {"plugin", "name", "An extra Qt plug-in to load."},
    {"qwindowgeometry", "geometry", "The first window's geometry."},
    {"qwindowicon", "icon", "The windows' icon."},
    {"qwindowtitle", "title", "The first window's title."},
    {"session", "id", "The desktop session to restore."},
    {"display", "name", "The X display to use."},
    {"geometry", "geometry", "The first window's geometry (X11)."},
    {"title", "title", "The first window's title (X11)."},
    {"name", "name", "The name the X window system knows the program by."},
    {"visual", "name", "The X visual to use."},
    {"style", "name", "The widget style."},
    {"stylesheet", "file", "A style sheet for the widgets."},
    {"qmljsdebugger", "settings", "Qt's QML debugger."},
    {"reverse", nullptr, "Lay the widgets out right to left."},
    {"widgetcount", nullptr, "Report the widgets left at the end."},
    {"nograb", nullptr, "Never grab the mouse or keyboard (X11)."},
    {"dograb", nullptr, "Grab even under a debugger (X11)."},
    {"sync", nullptr, "Talk to the X server synchronously."},
};

// Option names that commandLineOptions declares and that readCommandLine and exportCommand look
// up, kept in one place so the spellings agree.
constexpr QLatin1String kFind("find");
constexpr QLatin1String kPage("page");
constexpr QLatin1String kExport("export");

// The name --page matches is the page's own name in lower case, so the listing in help and the
// comparison in readCommandLine use one spelling.
QString pageNameOf(const FormSpec &page)
{
    return toQString(page.name).toLower();
}

void describe(QCommandLineParser &parser, bool withQtOptions)
{
    // Qt's own options are written with one dash, as in -platform xcb. Read as long options,
    // -platform is one option; by default it would be split into the short options p, l, a and so
    // on and rejected.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(programDescription());
    // Each option is taken by value, so clearing HiddenFromHelp for --help-all changes only this
    // copy. While the flag stays set, Qt's options stay out of the help text.
    for (QCommandLineOption option : commandLineOptions()) {
        if (withQtOptions)
            option.setFlags(option.flags() & ~QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QString programName(const QStringList &arguments)
{
    // fileName drops the directories, so /usr/bin/vostrel gives vostrel. An empty list, or an
    // argument ending in a slash, gives an empty name, which falls back to vostrel.
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QStringLiteral("vostrel") : name;
}

CommandLine mistake(const QString &program, const QString &what)
{
    // Both %1 take the program: for program vostrel and what "unknown page ...", the text is
    // "vostrel: unknown page ..." followed by a line telling the user to try vostrel --help.
    return {CommandLine::Action::Mistake,
            QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, what)};
}

// --export FILE, perhaps with --page: a file name that names its format, and nothing to find.
CommandLine exportCommand(const QString &program, const QCommandLineParser &parser, CommandLine command)
{
    if (parser.isSet(kFind))
        return mistake(program, QStringLiteral("--find does not go with --export."));
    if (!parser.positionalArguments().isEmpty())
        return mistake(program,
                       QStringLiteral("unexpected argument \"%1\".").arg(parser.positionalArguments().first()));
    const QString file = parser.value(kExport);
    // formatOf yields nothing for a name without a known ending, so a name such as guide.txt is
    // refused before any file is touched. A page chosen with --page stays in command.
    if (!book::formatOf(file))
        return mistake(program,
                       QStringLiteral("cannot export to \"%1\": the file name must end in .epub or .pdf.").arg(file));
    command.action = CommandLine::Action::Export;
    command.exportTo = file;
    command.program = program;
    return command;
}

} // namespace

QStringList pageNames()
{
    QStringList names;
    // The names follow the order of forms::Vostrel.pages, which both the help text and the manual
    // page list.
    for (const FormSpec *page : forms::Vostrel.pages)
        names.append(pageNameOf(*page));
    return names;
}

QString programDescription()
{
    return QStringLiteral("%1 %2: an offline reference guide to the game Vostrel.\n"
                          "Without options it starts with the splash, then the main menu.")
        .arg(QString::fromUtf8(identity::ProductName), QString::fromUtf8(identity::Version));
}

QList<QCommandLineOption> commandLineOptions()
{
    // Help and the version in Qt's own words, as QCommandLineParser::addHelpOption() and
    // addVersionOption() would add them.
    QList<QCommandLineOption> options{
        {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays help on commandline options.")},
        {QStringLiteral("help-all"), QStringLiteral("Displays help including Qt specific options.")},
        {{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Displays version information.")},
        {kFind,
         QStringLiteral("Open the main menu with the \"Find in the guide\" window in front, "
                        "searching for the words. Further words may follow as arguments of their own."),
         QStringLiteral("words")},
        {kPage,
         QStringLiteral("Skip the splash and open the main menu with this page in front: %1.")
             .arg(pageNames().join(QStringLiteral(", "))),
         QStringLiteral("name")},
        {kExport,
         QStringLiteral("Write the whole guide to the file as a book, in the format its name ends in: .epub "
                        "(EPUB 3) or .pdf. With --page, that page alone. Needs no display and prints nothing "
                        "when it succeeds."),
         QStringLiteral("file")},
    };
    // Each of Qt's options carries HiddenFromHelp. describe clears that flag only for --help-all,
    // and writeOptions uses it to tell Qt's options from the program's own.
    for (const auto &qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString::fromUtf8(qt.description));
        if (qt.valueName)
            option.setValueName(QString::fromLatin1(qt.valueName));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        options.append(option);
    }
    return options;
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    arguments.reserve(argc);
    // Each argument is decoded with the local 8-bit encoding.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

CommandLine readCommandLine(const QStringList &arguments)
{
    // The usual start, without options, reads nothing.
    if (arguments.size() <= 1)
        return {};

    const QString program = programName(arguments);
    QCommandLineParser parser;
    describe(parser, false);
    // parse, unlike process, prints nothing and never ends the process. An unknown option, or one
    // missing its value, comes back as a Mistake carrying Qt's error text.
    if (!parser.parse(arguments))
        return mistake(program, parser.errorText());

    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    if (helpAll || parser.isSet(QStringLiteral("help"))) {
        // Help is written by a second parser: the first keeps Qt's options hidden, and this one
        // shows them when --help-all was asked for.
        QCommandLineParser full;
        describe(full, helpAll);
        QString text = full.helpText();
        // Qt names the program by its whole path, or by a placeholder when no application exists yet.
        const qsizetype lineEnd = text.indexOf(u'\n');
        // Everything before the first line break, which is Qt's usage line, becomes "Usage:
        // vostrel [options]" for program vostrel. The rest of the help text is kept.
        text.replace(0, lineEnd, QStringLiteral("Usage: %1 [options]").arg(program));
        return {CommandLine::Action::Help, text};
    }
    if (parser.isSet(QStringLiteral("version")))
        return {CommandLine::Action::Version,
                QStringLiteral("%1 %2\n").arg(QString::fromUtf8(identity::ProductName),
                                              QString::fromUtf8(identity::Version))};

    CommandLine command;
    // The page is looked up before --export is checked. An export with --page therefore carries
    // the page, and an unknown name is a mistake either way.
    if (parser.isSet(kPage)) {
        const QString wanted = parser.value(kPage);
        for (const FormSpec *page : forms::Vostrel.pages) {
            if (pageNameOf(*page).compare(wanted, Qt::CaseInsensitive) == 0)
                command.page = page;
        }
        if (!command.page)
            return mistake(program,
                           QStringLiteral("unknown page \"%1\"; the pages are: %2.")
                               .arg(wanted, pageNames().join(QStringLiteral(", "))));
    }
    // Positional arguments can only be words to find. --export takes none, and without --find any
    // of them is a mistake.
    QStringList words = parser.positionalArguments();
    if (parser.isSet(kExport))
        return exportCommand(program, parser, command);
    if (parser.isSet(kFind)) {
        // Words on either side of --find count: "--find red dragon" gives the value red and the
        // positional argument dragon, which are joined as "red dragon".
        words.prepend(parser.value(kFind));
        command.find = words.join(u' ');
    } else if (!words.isEmpty()) {
        return mistake(program,
                       QStringLiteral("unexpected argument \"%1\" (words to find follow --find).").arg(words.first()));
    }
    return command;
}

int answer(const CommandLine &command)
{
    // Only a Mistake goes to standard error; help and the version go to standard output. The text
    // is converted to the local encoding and flushed before the status is returned.
    std::FILE *out = command.action == CommandLine::Action::Mistake ? stderr : stdout;
    std::fputs(command.text.toLocal8Bit().constData(), out);
    std::fflush(out);
    return command.exitStatus();
}

int exportBook(const CommandLine &command)
{
    // book::save returns an empty string on success and otherwise a description of the problem.
    // The problem is printed after the program name, as mistake does.
    const QString problem = book::save(command.exportTo, command.page);
    if (problem.isEmpty())
        return 0;
    std::fputs(QStringLiteral("%1: %2\n").arg(command.program, problem).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    return 1;
}

int run(FormRegistry &registry, const CommandLine &command)
{
    // With no page and no words to find, the registry's own run shows the splash.
    if (command.opensOnTheSplash())
        return registry.run();
    // Straight to the menu, with what was asked for in front of it.
    registry.Show(forms::Vostrel);
    // The menu is shown first, so a page shown after it opens in front of it.
    if (command.page)
        registry.Show(*command.page);
    if (command.find) {
        // The find window is opened on the menu's window. If the registry has no window for the
        // menu, no find window opens and the guide still runs.
        if (Form *menu = registry.window(forms::Vostrel))
            find::showFindWindow(*menu, *command.find);
    }
    return registry.exec();
}

} // namespace vostrel::app
