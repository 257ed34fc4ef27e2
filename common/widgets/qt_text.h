#pragma once
// The texts the plain C++ parts make, UTF-8 in a std::string, as Qt shows them.

#include <QString>
#include <string_view>

namespace gravix {

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace gravix
