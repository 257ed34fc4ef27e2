#pragma once
// A colour written $00BBGGRR as Qt takes it.

#include <QColor>

#include "colors.h"

namespace gravix {

inline QColor toQColor(BgrColor c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

}  // namespace gravix
