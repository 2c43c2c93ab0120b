/*
 * Scores a word against each candidate with a table of edit distances, kept as three rolling rows,
 * and picks the lowest score that is small enough for the words' lengths. Bytes are compared
 * exactly, so a difference in case costs an edit.
 */
#include "suggest.h"

#include <algorithm>
#include <vector>

namespace tool {

std::size_t editDistance(std::string_view a, std::string_view b)
{
    // Three rows of the distance table: the one before the previous one is what a swap
    // of two neighbouring letters looks back to.
    const std::size_t width = b.size() + 1;
    std::vector<std::size_t> before(width), previous(width), current(width);
    for (std::size_t j = 0; j < width; ++j) previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j < width; ++j) {
            const std::size_t replace = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, replace});
            // "ab" to "ba" costs before[0] + 1 = 1 here, not 2; the bounds on i and j keep the
            // indices valid.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        // Rotates the rows without copying; current gets the oldest one, which the next pass
        // overwrites.
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

std::string_view nearestWord(std::string_view word, std::span<const std::string_view> candidates)
{
    std::string_view best;
    std::size_t bestDistance = 0;
    for (const std::string_view candidate : candidates) {
        const std::size_t distance = editDistance(word, candidate);
        // With five letters, one edit passes (3 > 5 is false) and two fail (6 > 5).
        if (distance * 3 > std::max(word.size(), candidate.size())) continue;
        if (best.empty() || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace tool
