#include "darkcolours.h"

namespace vostrel::colourscheme {

namespace {

struct RoleColours {
    QPalette::ColorRole role;
    QColor enabled; // active and inactive windows alike
    QColor disabled;
};

// Grounds from the darkest (the text's) to the lightest (buttons and scroll bar handles); light
// grey text; a light blue selection under near-black text.
constexpr RoleColours kRoles[] = {
    {QPalette::Base, {30, 31, 34}, {30, 31, 34}},
    {QPalette::AlternateBase, {38, 40, 44}, {38, 40, 44}},
    {QPalette::Window, {45, 47, 51}, {45, 47, 51}},
    {QPalette::Button, {74, 77, 83}, {56, 58, 63}},
    {QPalette::Text, {232, 232, 232}, {150, 150, 150}},
    {QPalette::WindowText, {232, 232, 232}, {150, 150, 150}},
    {QPalette::ButtonText, {232, 232, 232}, {150, 150, 150}},
    {QPalette::PlaceholderText, {160, 160, 160}, {120, 120, 120}},
    {QPalette::BrightText, {255, 255, 255}, {255, 255, 255}},
    {QPalette::Highlight, {110, 175, 235}, {74, 77, 83}},
    {QPalette::HighlightedText, {16, 16, 16}, {150, 150, 150}},
    {QPalette::Link, {120, 180, 255}, {120, 150, 190}},
    {QPalette::LinkVisited, {190, 150, 255}, {150, 130, 190}},
    {QPalette::ToolTipBase, {52, 54, 58}, {52, 54, 58}},
    {QPalette::ToolTipText, {232, 232, 232}, {150, 150, 150}},
    // The bevels the styles draw frames and handles with.
    {QPalette::Light, {96, 100, 107}, {96, 100, 107}},
    {QPalette::Midlight, {80, 83, 89}, {80, 83, 89}},
    {QPalette::Mid, {38, 40, 44}, {38, 40, 44}},
    {QPalette::Dark, {24, 25, 27}, {24, 25, 27}},
    {QPalette::Shadow, {0, 0, 0}, {0, 0, 0}},
};

} // namespace

QPalette darkColours()
{
    QPalette palette;
    for (const RoleColours &r : kRoles) {
        palette.setColor(QPalette::Active, r.role, r.enabled);
        palette.setColor(QPalette::Inactive, r.role, r.enabled);
        palette.setColor(QPalette::Disabled, r.role, r.disabled);
    }
    return palette;
}

} // namespace vostrel::colourscheme
