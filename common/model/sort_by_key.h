#pragma once
// The two sorts the tools order their tables with, over any key of an entry.
// Both compare strictly, so only the stored keys decide: which settings tie,
// and in which order tied settings come out, is part of what the user sees.

#include <functional>
#include <ranges>
#include <utility>

namespace gravix {

// Passes 1..N-1; in pass p, entries i and i+1 (i = 1..N-p) swap only when the
// key of i is strictly greater. Equal keys keep their earlier order.
template <std::ranges::random_access_range Entries, class Key>
void bubbleSortBy(Entries &&entries, Key key)
{
    using Index = std::ranges::range_difference_t<Entries>;
    const auto first = std::ranges::begin(entries);
    const Index n = std::ranges::ssize(entries);
    for (Index pass = 1; pass < n; ++pass)
        for (Index i = 0; i + pass < n; ++i) {
            auto &a = first[i];
            auto &b = first[i + 1];
            if (std::invoke(key, a) > std::invoke(key, b))
                std::swap(a, b);
        }
}

// For i = 1..N-1 and j = i+1..N, entries i and j swap when the key of j is
// strictly less than the key of i. Ascending too, but equal keys can come out
// in another order than under the bubble sort.
template <std::ranges::random_access_range Entries, class Key>
void exchangeSortBy(Entries &&entries, Key key)
{
    using Index = std::ranges::range_difference_t<Entries>;
    const auto first = std::ranges::begin(entries);
    const Index n = std::ranges::ssize(entries);
    for (Index i = 0; i + 1 < n; ++i)
        for (Index j = i + 1; j < n; ++j) {
            auto &a = first[i];
            auto &b = first[j];
            if (std::invoke(key, b) < std::invoke(key, a))
                std::swap(a, b);
        }
}

}  // namespace gravix
