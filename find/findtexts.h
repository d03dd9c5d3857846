#pragma once

// What the two ways of finding say, and what a screen reader calls their parts: the find bar of a
// text panel and the find window of the guide share one table, so that they say the same things
// the same way.

#include <QColor>
#include <QPalette>
#include <QString>

namespace vostrel::findtexts {

// Both
inline constexpr char kNoMatches[] = "No matches";

// The find bar
inline constexpr char kBarField[] = "Find in this text";
inline constexpr char kBarPlaceholder[] = "Find";
inline constexpr char kPrevious[] = "Previous match (Shift+Enter)";
inline constexpr char kNext[] = "Next match (Enter)";
inline constexpr char kCloseBar[] = "Close the find bar (Esc)";
inline constexpr char kOneOf[] = "%1 of %2";
inline constexpr char kFromTop[] = "from the top";
inline constexpr char kFromBottom[] = "from the bottom";

// The find window
inline constexpr char kWindowTitle[] = "Find in the guide";
inline constexpr char kWindowField[] = "Find in the guide";
inline constexpr char kWindowPlaceholder[] = "Type a word or a name, then Enter to open the match";
inline constexpr char kMatchList[] = "Matches";
inline constexpr char kMatchCount[] = "Number of matches";
inline constexpr char kMore[] = "and %1 more";
inline constexpr char kOneMatch[] = "1 match";
inline constexpr char kMatches[] = "%1 matches";
inline constexpr char kOnOnePage[] = "on 1 page";
inline constexpr char kOnPages[] = "on %1 pages";
inline constexpr char kCannotSearch[] = "Cannot search the guide: the embedded file %1: %2.";

inline QString phrase(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A find field's colours while nothing matches what it holds: dark text on pink, whatever its
// usual colours, so that it reads the same on a light page and on a dark one.
inline QPalette noMatchPalette(QPalette field)
{
    field.setColor(QPalette::Base, QColor(255, 214, 214));
    field.setColor(QPalette::Text, QColor(0, 0, 0));
    return field;
}

} // namespace vostrel::findtexts
