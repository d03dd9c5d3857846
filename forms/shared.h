#pragma once

// Pictures and fonts used by several forms, and the frame the ten topic pages share.

#include "formspec.h"

#include <string_view>

namespace vostrel::forms {

inline constexpr std::string_view AppIcon = "shared/AppIcon.ico";
inline constexpr std::string_view HandCursor = "shared/HandCursor.cur";
inline constexpr std::string_view CloseButtonArt = "shared/CloseButtonArt.gif";
inline constexpr std::string_view HomePageBanner = "shared/HomePageBanner.jpg";

inline constexpr FontSpec TextPanelFont{.face = "Arial", .points = 9, .weight = 400};

// Escape and Ctrl+W close a window as its Close picture does.
inline constexpr Key CloseKeys[] = {Key::Escape, Key::CtrlW};

// Handlers shared by every topic page and the about window.
void showQuillon(Form &me);
void unloadMe(Form &me);

// A topic page: fixed single border, close box only, centred, on the taskbar.
constexpr FormSpec topicPage(std::string_view name, std::string_view caption, int width, int height,
                             std::span<const ControlSpec *const> controls)
{
    return {.name = name,
            .caption = caption,
            .clientWidth = width,
            .clientHeight = height,
            .border = Border::FixedSingle,
            .maxButton = false,
            .minButton = false,
            .icon = AppIcon,
            .controls = controls};
}

// A read-only text panel showing an embedded page text; a screen reader names it after what it holds.
constexpr ControlSpec textPanel(std::string_view name, Rect rect, std::string_view text,
                                std::string_view accessibleName, int tabIndex = 0)
{
    return {.name = name,
            .kind = ControlKind::TextBox,
            .rect = rect,
            .text = text,
            .font = &TextPanelFont,
            .keyboard = {.tabIndex = tabIndex},
            .screenReader = {.name = accessibleName}};
}

// The home-page banner along the bottom of a page: opens the about window.
constexpr ControlSpec homePageBanner(std::string_view name, int x = 8)
{
    return {.name = name,
            .kind = ControlKind::Image,
            .rect = {x, 560, 472, 20},
            .picture = HomePageBanner,
            .cursor = HandCursor,
            .onClick = showQuillon,
            .screenReader = {.name = "Quillon Soft home page", .role = Role::Link}};
}

// The Close picture: unloads the form it is on, as Escape and Ctrl+W do.
constexpr ControlSpec closePicture(std::string_view name, int x, int y)
{
    return {.name = name,
            .kind = ControlKind::Image,
            .rect = {x, y, 222, 31},
            .picture = CloseButtonArt,
            .onClick = unloadMe,
            .keyboard = {.keys = CloseKeys},
            .screenReader = {.name = "Close"}};
}

// An illustration: a picture with no handler. A screen reader gives its short name and a
// sentence on what the picture shows.
constexpr ControlSpec illustration(std::string_view name, Rect rect, std::string_view picture,
                                   std::string_view accessibleName, std::string_view description)
{
    return {.name = name,
            .kind = ControlKind::Image,
            .rect = rect,
            .picture = picture,
            .screenReader = {.name = accessibleName, .description = description}};
}

} // namespace vostrel::forms
