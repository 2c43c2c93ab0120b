/*
 * Gives each test its own scratch folder, runs the tool there through the shell, and restores
 * changed environment variables afterwards.
 */
#include "toolrun.h"

#include "paths.h"

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

void ToolRunTest::SetUp()
{
    // Process id and test name together keep parallel processes and successive tests apart.
    m_dir = std::filesystem::temp_directory_path() /
            ("tarnwick-tool-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(m_dir);
}

void ToolRunTest::TearDown() { std::filesystem::remove_all(m_dir); }

void ToolRunTest::write(const std::filesystem::path& path, const std::string& content) const
{
    std::ofstream(path, std::ios::binary) << content;
}

int ToolRunTest::run(const std::string& arguments) const
{
    const std::string command =
        "'" + toolPath().string() + "' " + arguments + " 2>'" + file("stderr").string() + "'";
    const int status = std::system(command.c_str());
    // The shell's exit status; -1 means it did not exit normally, for instance through a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ToolRunTest::standardError() const { return readFile(file("stderr")); }

ScopedEnvironment::ScopedEnvironment(const char* name, const char* value) : m_name(name)
{
    // Copied, because a later setenv may invalidate the pointer from getenv. No saved value means
    // the variable was unset, and the destructor unsets it again.
    if (const char* old = std::getenv(name)) m_saved = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (m_saved) ::setenv(m_name, m_saved->c_str(), 1);
    else ::unsetenv(m_name);
}

} // namespace testsupport
