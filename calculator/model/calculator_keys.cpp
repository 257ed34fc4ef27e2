/*
 * Collects every added key into one list: the five single keys, then the page-size and list-range
 * keys in button order, fifteen in all.
 */
#include "calculator_keys.h"

namespace tsgxcalc {

std::vector<std::string_view> addedKeys()
{
    std::vector<std::string_view> keys = {kEnterValueKey, kCentreKey, kDateTimeKey, kPercentagesKey,
                                          kConversionKey};
    keys.insert(keys.end(), kPageSizeKeys.begin(), kPageSizeKeys.end());
    keys.insert(keys.end(), kListRangeKeys.begin(), kListRangeKeys.end());
    return keys;
}

}  // namespace tsgxcalc
