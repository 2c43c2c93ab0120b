#pragma once
// The nearest known word to a mistyped one, for "Did you mean ...?" hints.

#include <cstddef>
#include <span>
#include <string_view>

namespace tool {

/// The number of single-letter insertions, deletions, replacements and swaps of two
/// neighbouring letters that turn `a` into `b`.
std::size_t editDistance(std::string_view a, std::string_view b);

/// The candidate closest to `word`, the first in the given order on a tie, or an empty
/// view when none is close enough: at most one edit for every three letters of the
/// longer word, so a two-letter word gets no suggestion.
std::string_view nearestWord(std::string_view word, std::span<const std::string_view> candidates);

} // namespace tool
