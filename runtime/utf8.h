#pragma once

// The layout tables keep their names and texts as UTF-8 string views; Qt takes QString.

#include <QString>

#include <string_view>

namespace vostrel {

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace vostrel
