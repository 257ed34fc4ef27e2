#pragma once
// Typing in an open menu whose items mark no access key: a character leads to
// the items that begin with it. The only such item is chosen at once; among
// several, each press moves the highlight on to the next, and Enter chooses.

#include <cstddef>
#include <optional>
#include <vector>

namespace tsgxroutine {

struct TypedMenuMove {
    std::size_t item;
    bool chosen;  // false: only highlighted
};

// firstCharacters: each item's first character, case-folded (0 for an item
// typing never reaches: a separator, a disabled item); typed case-folded too.
std::optional<TypedMenuMove> menuMoveForTyped(const std::vector<char32_t> &firstCharacters,
                                              std::optional<std::size_t> highlighted, char32_t typed);

}  // namespace tsgxroutine
