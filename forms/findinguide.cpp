#include "findinguide.h"

#include "findwindow.h"
#include "form.h"
#include "forms.h"

namespace vostrel::forms {

std::span<const FormSpec *const> pagesInMenuOrder()
{
    // The menu's topic buttons stand in two columns of five, read (and walked by Tab) column by
    // column: the left one top to bottom, then the right one.
    static constexpr const FormSpec *kPages[] = {
        &Features, &Clothing, &Eating, &Gangs, &Locations, &Cheats, &Weapons, &Walkthrough, &Vehicles, &Overview,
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
