#pragma once

#include "extension.h"
#include "formspec.h"

#include <QString>

#include <memory>
#include <span>
#include <vector>

namespace vostrel {

class AssetError;
class Form;

// The table of the program's forms, each with at most one live window. Handlers reach every
// window through it: Show builds a form's window on first use, Unload destroys it, End ends
// the program. The program ends by itself as soon as no form is loaded any more.
class FormRegistry final
{
public:
    // The first form of the table is the start-up form.
    explicit FormRegistry(std::span<const FormSpec *const> forms);
    ~FormRegistry();
    FormRegistry(const FormRegistry &) = delete;
    FormRegistry &operator=(const FormRegistry &) = delete;

    // Adds a feature's extension, told about every window built from now on, after those
    // installed before it. The registry keeps it until the registry itself goes.
    void install(std::unique_ptr<Extension> extension);
    std::span<Extension *const> extensions() const { return m_extensionList; }

    // Shows the start-up form and runs the message loop until the program ends; returns the
    // process's exit status.
    int run();

    // Shows the start-up form without entering the message loop.
    void start();

    // Runs the message loop until the program ends, whatever was shown first; returns the
    // process's exit status. run() is start() and then this.
    int exec();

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
    std::span<const FormSpec *const> forms() const { return m_forms; }

private:
    struct Entry;
    Entry *find(const FormSpec &form);
    const Entry *find(const FormSpec &form) const;
    void finish(int exitCode);

    std::span<const FormSpec *const> m_forms;
    std::vector<Entry> m_entries;
    std::vector<std::unique_ptr<Extension>> m_extensions;
    std::vector<Extension *> m_extensionList; // the same, as the windows read them
    bool m_ended = false;
    int m_exitCode = 0;
};

} // namespace vostrel
