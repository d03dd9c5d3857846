#include "formregistry.h"

#include "controls.h"
#include "form.h"
#include "utf8.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QThread>

namespace vostrel {

Q_LOGGING_CATEGORY(lcRegistry, "vostrel.registry", QtWarningMsg)

struct FormRegistry::Entry {
    const FormSpec *spec = nullptr;
    // Owned: deleted on unload (later, since a handler of the window may still be running).
    QPointer<Form> window;
};

FormRegistry::FormRegistry(std::span<const FormSpec *const> forms)
    : m_forms(forms)
{
    m_entries.reserve(forms.size());
    for (const FormSpec *spec : forms)
        m_entries.push_back(Entry{spec, nullptr});
    // The registry, not Qt's count of visible windows, decides when the program ends.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

FormRegistry::~FormRegistry()
{
    for (Entry &entry : m_entries)
        delete entry.window;
}

void FormRegistry::install(std::unique_ptr<Extension> extension)
{
    m_extensions.push_back(std::move(extension));
}

int FormRegistry::run()
{
    start();
    return exec();
}

int FormRegistry::exec()
{
    if (m_ended)
        return m_exitCode;
    const int status = QApplication::exec();
    return m_ended ? m_exitCode : status;
}

void FormRegistry::start()
{
    if (!m_forms.empty())
        Show(*m_forms.front());
}

FormRegistry::Entry *FormRegistry::find(const FormSpec &form)
{
    for (Entry &entry : m_entries) {
        if (entry.spec == &form)
            return &entry;
    }
    return nullptr;
}

const FormRegistry::Entry *FormRegistry::find(const FormSpec &form) const
{
    return const_cast<FormRegistry *>(this)->find(form);
}

Form *FormRegistry::window(const FormSpec &form) const
{
    const Entry *entry = find(form);
    return entry ? entry->window.data() : nullptr;
}

void FormRegistry::Show(const FormSpec &form)
{
    if (m_ended)
        return;
    Entry *entry = find(form);
    if (!entry) {
        reportFailure(QStringLiteral("Cannot show %1: the program has no such form.").arg(toQString(form.name)));
        return;
    }
    if (!entry->window && !load(*entry))
        return;
    entry->window->present();
}

bool FormRegistry::load(Entry &entry)
{
    const FormSpec &form = *entry.spec;
    try {
        entry.window = new Form(*this, form);
        tellExtensions(*entry.window);
    } catch (const AssetError &error) {
        discard(entry);
        reportFailure(form, error);
        return false;
    } catch (const std::exception &error) {
        discard(entry);
        reportFailure(
            QStringLiteral("Cannot show %1: %2").arg(toQString(form.name), QString::fromLocal8Bit(error.what())));
        return false;
    }
    qCDebug(lcRegistry) << "loaded" << entry.window->objectName();
    entry.window->dispatch(form.onLoad);
    // The load handler may have ended the program or unloaded the form.
    return !m_ended && entry.window;
}

void FormRegistry::tellExtensions(Form &window)
{
    for (const std::unique_ptr<Extension> &extension : m_extensions) {
        for (const ControlSpec *control : window.spec().controls) {
            if (control->kind == ControlKind::TextBox)
                extension->textPanelBuilt(window.control<TextPanel>(*control));
        }
        extension->formBuilt(window);
    }
}

void FormRegistry::discard(Entry &entry)
{
    // Never shown, and none of its handlers has run: it can go at once.
    delete entry.window.data();
    entry.window = nullptr;
}

void FormRegistry::Unload(const FormSpec &form)
{
    if (m_ended)
        return;
    Entry *entry = find(form);
    if (!entry || !entry->window)
        return;
    Form *window = entry->window;
    entry->window = nullptr;
    window->retire();
    // The window may be unloading itself from one of its own handlers: destroy it once that
    // handler has returned.
    window->deleteLater();
    qCDebug(lcRegistry) << "unloaded" << window->objectName();

    const bool anyLoaded = std::any_of(m_entries.begin(), m_entries.end(), [](const Entry &e) { return e.window; });
    if (!anyLoaded)
        finish(0);
}

void FormRegistry::End()
{
    if (!m_ended)
        finish(0);
}

void FormRegistry::reportFailure(const QString &what)
{
    if (m_ended)
        return;
    qCWarning(lcRegistry).noquote() << what;
    // From here on no handler runs, even while the message box below runs its own loop.
    m_ended = true;
    m_exitCode = 1;
    QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), what);
    finish(1);
}

void FormRegistry::reportFailure(const FormSpec &form, const AssetError &error)
{
    reportFailure(QStringLiteral("Cannot show %1: the embedded file %2: %3.")
                      .arg(toQString(form.name), error.asset(), error.reason()));
}

void FormRegistry::finish(int exitCode)
{
    m_ended = true;
    m_exitCode = std::max(m_exitCode, exitCode);
    for (Entry &entry : m_entries) {
        if (entry.window)
            entry.window->retire();
    }
    // Leave the message loop if it runs; before it runs, run() sees that the program has ended.
    // (Asking a loop that isn't running to exit would make the next one return at once.)
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(m_exitCode);
}

} // namespace vostrel
