#include "find.h"

#include "controls.h"
#include "extension.h"
#include "findbar.h"
#include "findwindow.h"
#include "form.h"
#include "formregistry.h"

#include <QShortcut>

namespace vostrel {

namespace {

void openFindWindow(Form &owner)
{
    find::showFindWindow(owner);
}

class FindInEveryWindow final : public Extension
{
public:
    void textPanelBuilt(TextPanel &panel) override { FindBar::attach(&panel); }

    void formBuilt(Form &form) override
    {
        if (form.spec().pages.empty())
            return;
        // A window shortcut, run through the same dispatch as a click: nothing opens once the
        // window is unloaded or the program has ended.
        auto *shortcut
            = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), &form, [&form] { form.dispatch(openFindWindow); });
        shortcut->setAutoRepeat(false);
    }
};

} // namespace

void find::install(FormRegistry &registry)
{
    registry.install(std::make_unique<FindInEveryWindow>());
}

FindWindow &find::showFindWindow(Form &owner, const QString &words)
{
    FindWindow *window = FindWindow::of(&owner);
    if (!window)
        window = new FindWindow(owner.registry(), owner.spec().pages, &owner);
    window->present(words);
    return *window;
}

} // namespace vostrel
