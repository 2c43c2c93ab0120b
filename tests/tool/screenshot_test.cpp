// tarnwick-tool screenshot, run as a separate process: standard error carries the
// tool's own lines only, not Qt's start-up warnings.

#include "paths.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

namespace {

using ScreenshotCommandTest = testsupport::ToolRunTest;

TEST_F(ScreenshotCommandTest, StandardErrorHoldsOnlyTheLenientLines)
{
    // Without a runtime folder Qt warns at start-up; on the offscreen platform this skin
    // has a window raised, which Qt warns about too.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::optional<std::string> saved = runtime ? std::optional<std::string>(runtime) : std::nullopt;
    ::unsetenv("XDG_RUNTIME_DIR");
    const std::string skin = (testsupport::skinsDir() / "0d55542b6f06.bin").string();
    const int status = run("screenshot --lenient '" + skin + "' -o " + quoted("shot.png"));
    if (saved) ::setenv("XDG_RUNTIME_DIR", saved->c_str(), 1);
    ASSERT_EQ(status, 0);
    std::istringstream lines(standardError());
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) EXPECT_EQ(line.rfind("lenient: ", 0), 0u) << line;
    EXPECT_GT(count, 0);
}

} // namespace
