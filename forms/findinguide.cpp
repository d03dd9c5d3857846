#include "findinguide.h"

#include "findwindow.h"
#include "form.h"
#include "forms.h"

namespace vostrel::forms {

std::span<const FormSpec *const> pagesInMenuOrder()
{
    // The menu's buttons stand in two columns of five; a reader takes them row by row.
    static constexpr const FormSpec *kPages[] = {
        &Features, &Cheats, &Clothing, &Weapons, &Eating, &Walkthrough, &Gangs, &Vehicles, &Locations, &Overview,
    };
    return kPages;
}

FindWindow &showFindWindow(Form &menu, const QString &words)
{
    FindWindow *window = FindWindow::of(&menu);
    if (!window)
        window = new FindWindow(menu.registry(), pagesInMenuOrder(), &menu);
    window->present(words);
    return *window;
}

void openFindWindow(Form &menu)
{
    showFindWindow(menu);
}

} // namespace vostrel::forms
