#pragma once
// A fixture that runs the built tarnwick-tool as a separate process, in a temporary
// folder of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace testsupport {

class ToolRunTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A path inside the test's own folder.
    std::filesystem::path file(const char* name) const { return m_dir / name; }
    /// The path in single quotes, for the shell.
    std::string quoted(const char* name) const { return "'" + file(name).string() + "'"; }
    void write(const std::filesystem::path& path, const std::string& content) const;
    /// Runs the tool through the shell with the given arguments and redirections;
    /// standard error goes to the file "stderr". Returns the exit status.
    int run(const std::string& arguments) const;
    /// What the last run wrote to standard error.
    std::string standardError() const;

    std::filesystem::path m_dir;
};

/// Sets an environment variable (or, for a null value, unsets it) until it goes; the
/// tool runs that a test starts see it.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_saved;
};

} // namespace testsupport
