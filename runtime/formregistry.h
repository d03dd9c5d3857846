#pragma once

#include "assets.h"
#include "extension.h"
#include "formspec.h"

#include <QMargins>
#include <QString>

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace vostrel {

class Form;

// The table of the program's forms, each with at most one live window. Handlers reach every
// window through it: Show builds a form's window on first use, Unload destroys it, End ends
// the program. The program ends by itself as soon as no form is loaded any more.
//
// It also keeps what its windows share for as long as it lives: the features' extensions, the
// count of the pictures the windows decoded, the count of handlers they ran, and the frame the
// window manager gives a window of each border.
class FormRegistry final
{
public:
    // The first form of the table is the start-up form.
    explicit FormRegistry(std::span<const FormSpec *const> forms);
    ~FormRegistry();
    FormRegistry(const FormRegistry &) = delete;
    FormRegistry &operator=(const FormRegistry &) = delete;

    // Adds a feature's extension: every window built from now on is told to it, after the
    // extensions installed before it (extension.h says what it is told, and when). The registry
    // keeps it until the registry itself goes.
    void install(std::unique_ptr<Extension> extension);

    // Shows the start-up form and runs the message loop until the program ends; returns the
    // process's exit status.
    int run();

    // Shows the start-up form without entering the message loop.
    void start();

    // Runs the message loop until the program ends, whatever was shown first; returns the
    // process's exit status. run() is start() and then this.
    int exec();

    // Builds the form's window if it has none (records it, tells the extensions, runs its load
    // handler), then shows it in front.
    void Show(const FormSpec &form);
    void Unload(const FormSpec &form);
    void End();

    // The default error report: tells the user what failed, then ends the program with a
    // non-zero status. No handler ever runs after it.
    void reportFailure(const QString &what);
    // The same for a form whose picture, icon, cursor or text can't be loaded.
    void reportFailure(const FormSpec &form, const AssetError &error);

    bool hasEnded() const { return m_ended; }
    int exitCode() const { return m_exitCode; }

    // The live window of a form, or null while it is unloaded.
    Form *window(const FormSpec &form) const;

    // The pictures the windows decoded (their backgrounds, Images, icons and pointers) that are
    // still alive, wherever they are kept: once a form is unloaded, none of its own.
    int livePictures() const { return m_livePictures.count(); }
    // How many handlers the windows have run. Once the program has ended, it stays as it is.
    quint64 handlersRun() const { return m_handlersRun; }

private:
    friend class Form; // the windows count their pictures and handlers here, and learn frames

    struct Entry;
    Entry *find(const FormSpec &form);
    const Entry *find(const FormSpec &form) const;
    bool load(Entry &entry);
    void tellExtensions(Form &window);
    void discard(Entry &entry);
    void finish(int exitCode);

    std::span<const FormSpec *const> m_forms;
    std::vector<Entry> m_entries;
    std::vector<std::unique_ptr<Extension>> m_extensions;
    LivePictures m_livePictures;
    quint64 m_handlersRun = 0;
    // The window manager's frame around a window without a border and around one with, known
    // once such a window has been framed: later windows of that border open centred at once
    // instead of moving after they appear.
    std::array<QMargins, 2> m_learnedFrames{};
    bool m_ended = false;
    int m_exitCode = 0;
};

} // namespace vostrel
