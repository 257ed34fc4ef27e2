#pragma once

#include <QColor>

#include "colors.h"

namespace gravix {

inline QColor ToQColor(BgrColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

inline BgrColor ToBgr(const QColor &c)
{
    return Bgr(std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()));
}

}  // namespace gravix
