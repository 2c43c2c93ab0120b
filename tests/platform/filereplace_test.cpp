// Replacing a file as a whole: the new bytes arrive at once, the permissions stay, and
// a failure or a kill before the rename leaves the old file as it was.

#include "platform/writer/filereplace.h"

#include "formfile/exception.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Gives each test a folder with one file of known bytes and mode. The folder name depends on the
// process id alone, so tests of one process rely on TearDown clearing it before the next starts.
class ReplaceFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("replace-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        m_path = (m_dir / "skin.bin").string();
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement. The mode is set afterwards with chmod, which the umask does not reduce.
        std::ofstream(m_path, std::ios::binary) << "old bytes";
        ::chmod(m_path.c_str(), 0640);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string content() const
    {
        std::ifstream in(m_path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    /// The names in the folder besides the file itself: temporary files left behind.
    int othersInFolder() const
    {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(m_dir))
            if (entry.path().filename() != "skin.bin") ++n;
        return n;
    }

    fs::path m_dir;
    std::string m_path;
};

TEST_F(ReplaceFile, WritesTheWholeFileAndKeepsItsPermissions)
{
    platform::ReplaceFileContents(m_path, std::string(100000, 'x'));
    EXPECT_EQ(content(), std::string(100000, 'x'));
    struct stat st {};
    ASSERT_EQ(::stat(m_path.c_str(), &st), 0);
    // The mask drops the file type from the mode and leaves the permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(othersInFolder(), 0);
}

TEST_F(ReplaceFile, ThroughASymbolicLinkTheLinkStaysAndItsFileChanges)
{
    const fs::path link = m_dir / "link.bin";
    // The relative target is resolved from the link's own folder, so the link leads to the file
    // that content() reads.
    fs::create_symlink("skin.bin", link);
    platform::ReplaceFileContents(link.string(), "new bytes");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(content(), "new bytes");
    EXPECT_EQ(othersInFolder(), 1); // the link alone, no temporary file
}

TEST_F(ReplaceFile, AFailureBeforeTheRenameLeavesTheOldFile)
{
    // The callback runs before the rename. Its exception must reach the caller unchanged, and the
    // temporary file must be gone by then.
    EXPECT_THROW(platform::ReplaceFileContents(m_path, "new bytes", [] { throw std::runtime_error("stop"); }),
                 std::runtime_error);
    EXPECT_EQ(content(), "old bytes");
    EXPECT_EQ(othersInFolder(), 0);
}

TEST_F(ReplaceFile, AKillBetweenWriteAndRenameLeavesTheOldFile)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // SIGKILL cannot be caught, so the child gets no chance to clean up, and the test makes no
        // claim about leftover files. If the callback were not called, the child would exit
        // normally and the WIFSIGNALED check would fail.
        platform::ReplaceFileContents(m_path, "new bytes", [] { ::raise(SIGKILL); });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    EXPECT_EQ(content(), "old bytes");
}

TEST_F(ReplaceFile, AFolderThatCannotBeWrittenFailsWithTheReason)
{
    try {
        platform::ReplaceFileContents((m_dir / "missing" / "skin.bin").string(), "new bytes");
        FAIL() << "no error";
    } catch (const formfile::Exception& e) {
        // The message names the file asked for, not a temporary one beside it.
        EXPECT_EQ(e.message(), "Cannot create file \"" + (m_dir / "missing" / "skin.bin").string()
                                   + "\". No such file or directory");
    }
}

} // namespace
