#pragma once
// Where the tests find their files.

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

/// The folder of real skins shared beside the project.
inline std::filesystem::path skinsDir() { return TARNWICK_SKINS_DIR; }
/// The project's own test data (expected renderings and the like).
inline std::filesystem::path testDataDir() { return TARNWICK_TEST_DATA_DIR; }
/// The built command-line tool.
inline std::filesystem::path toolPath() { return TARNWICK_TOOL_PATH; }

/// Every real skin, in name order.
std::vector<std::filesystem::path> realSkins();
/// The whole content of a file; fails the calling test when it cannot be read.
std::string readFile(const std::filesystem::path& path);

} // namespace testsupport
