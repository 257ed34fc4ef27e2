#pragma once
// The windows name Windows faces; on Linux each resolves to the closest free
// face installed, so layouts keep their proportions and fixed pitch stays fixed.

#include <QFont>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace gravix {

// Face named by the windows -> free faces to try, best first.
const std::vector<std::pair<QString, QStringList>> &fontSubstitutionTable();

// Registers Wine's outline Tahoma when present and installs the table.
void installFontSubstitutions();

// A face at a pixel height, the unit the windows give their sizes in.
QFont pixelFont(const QString &family, int pixelHeight, bool bold = false);

}  // namespace gravix
