// Paths that exist but are no readable files: every command that reads a skin says what
// the path is, instead of "no such file" or reading a device without end.

#include "paths.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class PathsTest : public testsupport::ToolRunTest {};

TEST_F(PathsTest, AFolderOrADeviceIsNamedAsWhatItIs)
{
    std::filesystem::create_directory(file("folder"));
    struct Case {
        std::string path;
        std::string says;
    };
    const std::vector<Case> paths = {
        {quoted("folder"), "is a folder"},
        {"/dev/zero", "is a character device, not a file"},
        {quoted("missing.bin"), "o such file"}, // the platform's "No such file or directory" for some
    };
    for (const Case& c : paths)
        for (const std::string command : {"load", "text", "classes", "images", "screenshot"}) {
            SCOPED_TRACE(command + " " + c.path);
            const std::string output = command == "images" || command == "screenshot" ? " -o " + quoted("out.png") : "";
            EXPECT_EQ(run(command + " " + c.path + output + " >/dev/null"), 1);
            const std::string error = standardError();
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
            if (c.says != "o such file") {
                EXPECT_EQ(error.find("no such file"), std::string::npos) << error;
            }
        }
    // check goes into a folder for its skins; a device it names.
    EXPECT_EQ(run("check /dev/zero >" + quoted("out.txt")), 1);
    EXPECT_EQ(testsupport::readFile(file("out.txt")), "/dev/zero: is a character device, not a file\n");
}

} // namespace
