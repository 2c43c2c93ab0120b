// tarnwick-tool screenshot, run as a separate process: standard error carries the
// tool's own lines only, not Qt's start-up warnings.

#include "paths.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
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

TEST_F(ScreenshotCommandTest, TheCodePageComesFromTheOptionElseTheEnvironment)
{
    // A Chinese skin whose captions are 8-bit text in code page 936.
    const std::string skin = "--lenient '" + (testsupport::skinsDir() / "aaf8405f4de2.bin").string() + "'";
    const auto shot = [&](const char* name, const std::string& options) {
        EXPECT_EQ(run("screenshot " + skin + " -o " + quoted(name) + " " + options), 0) << options << standardError();
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    testsupport::ScopedEnvironment unset("TARNWICK_CODEPAGE", nullptr);
    const std::string western = shot("1252.png", "");
    const std::string chinese = shot("936.png", "--codepage 936");
    EXPECT_NE(western, chinese);
    EXPECT_EQ(shot("auto.png", "--codepage auto"), chinese); // the skin's fonts are GB2312_CHARSET
    {
        testsupport::ScopedEnvironment set("TARNWICK_CODEPAGE", "936");
        EXPECT_EQ(shot("env.png", ""), chinese);
        EXPECT_EQ(shot("option.png", "--codepage 1252"), western);
    }
    {
        testsupport::ScopedEnvironment wrong("TARNWICK_CODEPAGE", "chinese");
        EXPECT_EQ(shot("wrong.png", ""), western);
        EXPECT_NE(standardError().find("tarnwick-tool screenshot: TARNWICK_CODEPAGE=chinese names no code page (a "
                                       "number such as 1251, or auto); reading in 1252\n"),
                  std::string::npos)
            << standardError();
    }
    EXPECT_EQ(run("screenshot " + skin + " -o " + quoted("x.png") + " --codepage 1361"), 2);
    EXPECT_EQ(standardError().rfind("tarnwick-tool screenshot: unknown code page '1361'; a code page is a number such "
                                    "as 1251 that this machine has the table of, or auto\n",
                                    0),
              0u)
        << standardError();
}

} // namespace
