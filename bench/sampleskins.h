#pragma once
// Skins made for the benchmarks.

#include <cstddef>
#include <string>

namespace bench {

/// The text rendering of a form with `count` components of typical kinds (buttons,
/// labels, edits, panels with a font, list boxes with items), each with the
/// properties a designer writes for them.
std::string manyComponentsText(int count);

/// A skin dominated by binary data: a form with one picture of `bytes` bytes.
std::string binaryHeavySkin(std::size_t bytes);

/// The whole content of a file.
std::string readWholeFile(const std::string& path);

} // namespace bench
