/*
 * Drops each lone UTF-16 surrogate and keeps high-low pairs whole. The cursor shifts left for each
 * removal before it, and the text is always accepted.
 */
#include "whole_characters.h"

namespace tsgxroutine {

QValidator::State WholeCharacters::validate(QString &input, int &pos) const
{
    for (qsizetype i = 0; i < input.size();) {
        const bool pair = input.at(i).isHighSurrogate() && i + 1 < input.size() && input.at(i + 1).isLowSurrogate();
        if (pair) {
            i += 2;
        } else if (input.at(i).isSurrogate()) {
            input.remove(i, 1);
            // Only removals before the cursor move it; a removal at or after it leaves it in
            // place.
            if (pos > i)
                --pos;
        } else {
            ++i;
        }
    }
    return Acceptable;
}

}  // namespace tsgxroutine
