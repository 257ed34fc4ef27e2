#pragma once
// Typing an item's first character in an open menu chooses it, as menus do on
// the desktop the designer's forms were drawn for, without marking an access
// key: the items keep their texts, nothing underlined.

class QMenu;

namespace tsgxroutine {

void chooseItemsByFirstCharacter(QMenu *menu);

}  // namespace tsgxroutine
