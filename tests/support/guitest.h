#pragma once

// Helpers for tests that drive the real windows: clicks, keys, waiting, and answering the
// message box of the error report.

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <ostream>

// Lets GoogleTest print QStrings in its messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vostrel::test {

// What every GUI test program's main does: one QApplication on Qt's offscreen platform (unless
// the environment names another) and with no session bus, then every GoogleTest case. A program
// with settings of its own to make before the application exists makes them, then calls this.
int runGuiTests(int &argc, char **argv);

// Presses and releases the left button at a point of a shown window's client area, as a user
// does: Qt delivers it to whatever widget lies topmost there.
void clickAt(QWidget *window, QPoint pos);

// Waits, running the event loop, until the condition holds; false on time-out. What must happen
// has ten seconds, however loaded the machine: how soon it happens is for the benchmarks.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 10000);

// Everything below a folder, hidden files included: what a run left behind there.
QStringList contentsOf(const QString &folder);

// Runs the event loop until deferred deletions and pending events have been handled.
void settle();

// Arranges for the next application-modal message box to be read and closed. The returned
// text is filled in once that has happened.
class MessageBoxAnswerer
{
public:
    MessageBoxAnswerer();
    bool answered() const { return m_answered; }
    const QString &text() const { return m_text; }
    const QString &title() const { return m_title; }

private:
    void poll();

    QString m_text;
    QString m_title;
    bool m_answered = false;
    QObject m_context; // cancels the pending poll when the answerer goes away
};

} // namespace vostrel::test
