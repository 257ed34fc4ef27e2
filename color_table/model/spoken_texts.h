#pragma once
// What a screen reader says for the colour table's controls, where what they
// show is not text: a bar's setting and mark, a swatch's colour.

#include <cstdint>
#include <string>

#include "colors.h"
#include "setting_entry.h"

namespace tintgrid {

// "Bar 7", and the mark it carries after a comma: "Bar 7, smiling face".
std::string barName(int k, std::uint8_t mark);

// The setting a bar stands for: "Springs at 5-9; inner grip 181.93, outer
// grip 127.351 pounds".
std::string barDescription(const SettingEntry &entry, char decimalSeparator = '.');

// A colour as "#RRGGBB", red first as colours are written on screen.
std::string colorText(gravix::BgrColor color);

}  // namespace tintgrid
