/*
 * Lists the skin files and reads whole files for the tests, throwing when there is nothing to
 * return, so a loop over skins cannot pass by running zero times.
 */
#include "paths.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

std::vector<std::filesystem::path> realSkins()
{
    std::vector<std::filesystem::path> out;
    for (const auto& entry : std::filesystem::directory_iterator(skinsDir()))
        if (entry.path().extension() == ".bin") out.push_back(entry.path());
    // directory_iterator promises no order; sorting makes runs repeatable.
    std::sort(out.begin(), out.end());
    if (out.empty()) throw std::runtime_error("no real skins found in " + skinsDir().string());
    return out;
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

} // namespace testsupport
