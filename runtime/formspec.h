#pragma once

// The declarative description of a window: a form and its controls, as plain constant data.
// A form's layout is a table of ControlSpec; nothing about a window is assembled by code.
// All positions and sizes are pixels in the client coordinates of the form.

#include "unreachable.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace vostrel {

class Form;

// Every event handler of the program: one function per form, control and event.
using Handler = void (*)(Form &me);

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Rgb {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
};

struct FontSpec {
    std::string_view face;
    double points = 0;
    int weight = 400; // 400 regular, 700 bold
};

enum class ControlKind { Image, Label, TextBox, Timer, WebBrowser };
enum class Align { Left, Centre };
enum class Border { None, FixedSingle };

// What a control is to a screen reader. Auto follows from the kind: an Image or Label with a
// Click handler is a push button, an Image without one a graphic, a Label without one static
// text. Only a link has to be said.
enum class Role { Auto, Link };

// What a screen reader says of a control of any kind but a Timer.
struct ScreenReaderSpec {
    std::string_view name{};        // empty: a Label's caption; a button's or a link's must be set
    std::string_view description{}; // a picture: one sentence on what it shows
    Role role = Role::Auto;
};

// A key (Enter is Return or the keypad's Enter) or key combination.
enum class Key { Enter, Space, Escape, CtrlW };

// How the keyboard reaches a control.
struct KeyboardSpec {
    // The control's place in the window's tab order, by which Tab walks its text panels and web
    // views.
    int tabIndex = 0;
    // Keys that run the control's onClick (a Timer's onTimer) as a click (a tick) does, while its
    // window is active.
    std::span<const Key> keys{};
};

// One control. Which fields matter depends on the kind:
//   Image:      rect, picture (may be empty), cursor, onClick
//   Label:      rect, caption, textColour, align, transparent, font, onClick
//   TextBox:    rect, text, font
//   Timer:      interval, onTimer
//   WebBrowser: rect, unreachablePage
// and for each kind what the keyboard and screen readers make of it.
struct ControlSpec {
    std::string_view name{};
    ControlKind kind = ControlKind::Image;
    Rect rect{};
    std::string_view picture{}; // embedded picture, relative to the assets folder
    std::string_view cursor{};  // embedded CUR shown over the control; empty: the arrow
    std::string_view caption{}; // Label only
    std::string_view text{};    // TextBox only: embedded page text (Windows-1251, CR LF)
    std::optional<Rgb> textColour{};
    Align align = Align::Left;
    bool transparent = false; // Label: no background of its own
    const FontSpec *font = nullptr;
    int interval = 0; // Timer, in milliseconds
    Handler onClick = nullptr;
    Handler onTimer = nullptr;
    // WebBrowser: the page shown when a page's server can't be reached; none: the engine's own.
    UnreachablePage unreachablePage = nullptr;
    KeyboardSpec keyboard{};
    ScreenReaderSpec screenReader{};
};

struct FormSpec {
    std::string_view name{};
    std::string_view caption{};
    int clientWidth = 0;
    int clientHeight = 0;
    Border border = Border::FixedSingle;
    bool maxButton = true;
    bool minButton = true;
    bool showInTaskbar = true;
    std::optional<Rgb> backColour{}; // unset: the system's button-face colour
    std::string_view backPicture{};  // drawn unscaled at (0, 0), cut at the client edges
    std::string_view icon{};
    std::span<const ControlSpec *const> controls{}; // the first listed lies on top
    Handler onLoad = nullptr;
    std::string_view description{}; // what a screen reader says of the window beside its caption
    // The click areas that Tab, Shift+Tab and the arrow keys walk through, in reading order; each
    // one is also in `controls`. The keyboard reaches them only once a key asks for them; a mouse
    // never gives them the focus.
    std::span<const ControlSpec *const> keyboardButtons{};
    // The pages this window leads to, in the order its buttons read: the main menu's topics.
    std::span<const FormSpec *const> pages{};
};

// What a layout can be checked for when the program is compiled: its controls' names are unique
// on the form, and each keyboard button is one of its controls. Each form's unit asserts it.
constexpr bool isWellFormed(const FormSpec &form)
{
    const auto &controls = form.controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (controls[i] == controls[j] || controls[i]->name == controls[j]->name)
                return false;
        }
    }
    for (const ControlSpec *button : form.keyboardButtons) {
        if (std::find(controls.begin(), controls.end(), button) == controls.end())
            return false;
    }
    return true;
}

} // namespace vostrel
