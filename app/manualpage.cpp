/*
 * Builds the vostrel manual page in roff from the same sources as --help (programDescription,
 * commandLineOptions and pageNames), plus the key table kKeyGroups. manualPage appends the
 * sections in order. It calls writeOptions twice, to split the program's own options from Qt's,
 * and writeKeys for the keys. Every piece of text taken from a string passes through roff, so
 * backslashes, quotes and leading dots reach man as plain text.
 */
#include "manualpage.h"

#include "commandline.h"
#include "identity.h"

#include <QCommandLineOption>
#include <QStringList>

namespace vostrel::app {

namespace {

// The keys of each kind of window, as the keyboard, the find features and text zoom bind them.
struct KeyText {
    const char *keys;
    const char *what;
};

struct KeyGroup {
    const char *where;
    std::initializer_list<KeyText> keys;
};

// Each group becomes a subsection of KEYS. Each KeyText becomes an entry with the keys in bold and
// the action after them.
const KeyGroup kKeyGroups[] = {
    {"The splash", {{"Enter, Space, Escape", "Go straight to the main menu."}}},
    {"The main menu",
     {
         {"Tab, Shift+Tab", "Walk the buttons as they read: the left column, Zavev and Exit, then the right column."},
         {"Left, Right, Up, Down", "Move to the nearest button beside, above or below."},
         {"Enter, Space", "Press the button with the ring."},
         {"Ctrl+F", "Open the \"Find in the guide\" window."},
         {"Menu, Shift+F10", "Open the context menu: save the guide as an EPUB or a PDF, or print it."},
     }},
    {"A topic page or the about window",
     {
         {"Tab", "Move between the text panels."},
         {"Escape, Ctrl+W", "Close the window."},
         {"Ctrl+P", "On a topic page: print the page."},
     }},
    {"A text panel",
     {
         {"Ctrl+F", "Open the find bar, which searches the panel as you type, ignoring case."},
         {"Enter, F3", "In the find bar: the next match, from the top again after the last."},
         {"Shift+Enter, Shift+F3", "In the find bar: the match before."},
         {"Escape", "Close the find bar, leaving the match selected."},
         {"Ctrl+plus, Ctrl+minus, Ctrl+wheel", "Make the text larger or smaller, from 50 % to 300 %."},
         {"Ctrl+0", "Bring the text back to 100 %."},
         {"Menu, Shift+F10", "Open the panel's context menu, with \"Print this page\"."},
     }},
    {"The \"Find in the guide\" window",
     {
         {"Up, Down", "Choose a match."},
         {"Enter", "Open its page with exactly that match selected (so does a double click)."},
         {"Escape", "Close the window."},
     }},
};

// Text as roff prints it: a backslash is written \e, a double quote \(dq (so that it stays one
// in a macro's argument), and a line may not start with a control character.
QString roff(QString text)
{
    // Backslashes are replaced first. If this ran after the quotes, the backslash of each \(dq
    // just written would also be turned into \e.
    text.replace(u'\\', QStringLiteral("\\e"));
    text.replace(u'"', QStringLiteral("\\(dq"));
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        // A line starting with a dot or an apostrophe would be read as a request. The zero-width
        // \& in front keeps it text, so .profile becomes \&.profile.
        if (line.startsWith(u'.') || line.startsWith(u'\''))
            line.prepend(QStringLiteral("\\&"));
    }
    return lines.join(u'\n');
}

// An option's names as typed, each with the minus signs roff must not turn into hyphens:
// \-h, \-\-help.
QString optionNames(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names.append(
            (name.size() == 1 ? QStringLiteral("\\fB\\-%1\\fR") : QStringLiteral("\\fB\\-\\-%1\\fR")).arg(name));
    QString text = names.join(QStringLiteral(", "));
    // An option that takes a value adds its value name in italics, so --page reads \fB\-\-page\fR
    // \fIname\fR.
    if (!option.valueName().isEmpty())
        text += QStringLiteral(" \\fI%1\\fR").arg(roff(option.valueName()));
    return text;
}

void writeOptions(QString &page, bool qtOwn)
{
    for (const QCommandLineOption &option : commandLineOptions()) {
        // qtOwn selects by HiddenFromHelp. False keeps the options that are not hidden, including
        // help, help-all and version; true keeps only Qt's.
        if (option.flags().testFlag(QCommandLineOption::HiddenFromHelp) != qtOwn)
            continue;
        page += QStringLiteral(".TP\n%1\n%2\n").arg(optionNames(option), roff(option.description()));
    }
}

void writeKeys(QString &page)
{
    for (const KeyGroup &group : kKeyGroups) {
        // Group titles pass through roff, so a title with quotes, such as the find window's,
        // prints them as \(dq.
        page += QStringLiteral(".SS %1\n").arg(roff(QString::fromUtf8(group.where)));
        for (const KeyText &key : group.keys)
            page += QStringLiteral(".TP\n.B %1\n%2\n")
                        .arg(roff(QString::fromUtf8(key.keys)), roff(QString::fromUtf8(key.what)));
    }
}

} // namespace

QString manualPage()
{
    const QString product = QString::fromUtf8(identity::ProductName);
    QString page;
    // .TH takes the title, section 1, the release date, and the product with its version in
    // quotes, then the manual's heading.
    page += QStringLiteral(".TH VOSTREL 1 %1 \"%2 %3\" \"User Commands\"\n")
                .arg(QString::fromUtf8(identity::ReleaseDate), product, QString::fromUtf8(identity::Version));
    // Names and options are never broken across lines.
    page += QStringLiteral(".nh\n");
    page += QStringLiteral(".SH NAME\nvostrel \\- offline reference guide to the game Vostrel\n");
    page += QStringLiteral(".SH SYNOPSIS\n.B vostrel\n[\\fIoptions\\fR]\n");

    page += QStringLiteral(".SH DESCRIPTION\n");
    // programDescription is shared with --help, so this description reads the same as the help
    // text.
    page += roff(programDescription()) + u'\n';
    page += QStringLiteral(".PP\nFrom the main menu, drawn as one picture, open ten topic pages and the "
                           "about window. Every text and picture is built into the program. It keeps no "
                           "settings and writes only the files it is asked to save; no other file outlives "
                           "it. It reads its web view module the first time the about window opens, and "
                           "its book module the first time it writes a PDF or prints. Only the about "
                           "window goes online, to show the maker's home page.\n"
                           ".PP\nThe whole guide, or one page, can be taken along as a book: "
                           "\\fB\\-\\-export\\fR writes it as an EPUB or a PDF, and so does the main "
                           "menu's context menu, which also prints it.\n");

    page += QStringLiteral(".SH OPTIONS\n");
    // The program's own options come first, then Qt's under their own subsection, as writeOptions
    // divides them.
    writeOptions(page, false);
    page += QStringLiteral(".SS Qt's options\nQt reads these itself; \\fB\\-\\-help\\-all\\fR lists them too.\n");
    writeOptions(page, true);

    page += QStringLiteral(".SH PAGES\nThe names \\fB\\-\\-page\\fR takes, in the order the menu's buttons "
                           "read, case ignored:\n.PP\n");
    // Each page name is bold and on a line of its own: names a and b give \fBa\fR, then a line
    // break, then \fBb\fR followed by a full stop.
    page += QStringLiteral("\\fB") + pageNames().join(QStringLiteral("\\fR,\n\\fB")) + QStringLiteral("\\fR.\n");

    page += QStringLiteral(".SH KEYS\nEvery window works without a mouse.\n");
    writeKeys(page);

    page += QStringLiteral(".SH ENVIRONMENT\n.TP\n.B QT_QPA_PLATFORM\n"
                           "The Qt platform the guide runs on, as \\fB\\-platform\\fR names it. Without either, "
                           "on a Wayland desktop that also runs an X server (\\fBWAYLAND_DISPLAY\\fR and "
                           "\\fBDISPLAY\\fR both set, as GNOME and Plasma do) the guide runs on the X server, "
                           "where its windows open centred on the screen and the splash and the menu "
                           "without a frame; where only Wayland is there it runs on Wayland. "
                           "\\fB\\-\\-export\\fR opens no window and always uses Qt's offscreen platform, "
                           "which needs no display.\n");
    page += QStringLiteral(".SH EXIT STATUS\n"
                           ".TP\n.B 0\nThe guide ended; or help or the version was shown; or "
                           "\\fB\\-\\-export\\fR wrote its file.\n"
                           ".TP\n.B 1\nA window could not be shown; the guide said why in a message box and "
                           "on standard error, then ended. This is what the root user meets when the about "
                           "window opens: the web view's engine will not run as root with its sandbox on. "
                           "Or \\fB\\-\\-export\\fR could not write its file, which it says in one line on "
                           "standard error, leaving no file behind.\n"
                           ".TP\n.B 2\nA mistake on the command line, such as an unknown page or a file name "
                           "for \\fB\\-\\-export\\fR that ends in neither .epub nor .pdf, reported on "
                           "standard error before any window opens.\n");
    // The page is returned as one QString; the caller chooses the encoding it is written in.
    return page;
}

} // namespace vostrel::app
