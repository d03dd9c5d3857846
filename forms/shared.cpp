/*
 * Defines the two handlers that shared controls call, and the registry's form table.
 */
#include "shared.h"

#include "form.h"
#include "formregistry.h"
#include "forms.h"

namespace vostrel::forms {

void showQuillon(Form &me)
{
    me.registry().Show(Quillon);
}

void unloadMe(Form &me)
{
    // Unloading by the form's own spec lets one handler serve every page.
    me.registry().Unload(me.spec());
}

std::span<const FormSpec *const> table()
{
    static constexpr const FormSpec *kTable[] = {
        &Load,   &Vostrel,     &Features, &Cheats,   &Quillon,   &Weapons,  &Clothing,
        &Eating, &Walkthrough, &Gangs,    &Vehicles, &Locations, &Overview,
    };
    return kTable;
}

} // namespace vostrel::forms
