/*
 * Picks the menu move for a typed character: a lone matching item is chosen, while several matches
 * move the highlight to the first one after it, wrapping round to the first.
 */
#include "menu_typing.h"

namespace tsgxroutine {

std::optional<TypedMenuMove> menuMoveForTyped(const std::vector<char32_t> &firstCharacters,
                                              std::optional<std::size_t> highlighted, char32_t typed)
{
    std::vector<std::size_t> matches;
    // A typed 0 matches nothing, so items marked 0 are never reached.
    for (std::size_t i = 0; i < firstCharacters.size(); ++i)
        if (typed != 0 && firstCharacters[i] == typed)
            matches.push_back(i);
    if (matches.empty())
        return std::nullopt;
    if (matches.size() == 1)
        return TypedMenuMove{matches.front(), true};
    for (std::size_t match : matches)
        if (!highlighted || match > *highlighted)
            return TypedMenuMove{match, false};
    return TypedMenuMove{matches.front(), false};
}

}  // namespace tsgxroutine
