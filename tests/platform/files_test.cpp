/*
 * Checks which paths count as existing files, how a memory stream loads from disk and how streams
 * read and decode their bytes. The file tests work on real files, links and locks in a folder that
 * the fixture creates for each test and removes afterwards. Paths go to the platform functions as
 * String through one helper, and expected messages are built from the same folder. The stream
 * tests at the end touch no files and need no fixture.
 */
#include "platform/core/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/streams.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep tests that run at the same time in separate
        // folders.
        m_dir = fs::temp_directory_path() / (std::string("tarnwick-files-") + info->name() + "-" + std::to_string(::getpid()));
        // A folder left by an earlier run with the same process id would make the creation of
        // links and the FIFO fail.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path write(const char* name, const std::string& content) const
    {
        // The temporary stream closes the file at the end of this statement, so the bytes are on
        // hand when the path is returned.
        std::ofstream(m_dir / name, std::ios::binary) << content;
        return m_dir / name;
    }
    static String path(const fs::path& p) { return fromUtf8(p.string()); }

    fs::path m_dir;
};

} // namespace

TEST_F(FilesTest, OnlyRegularFilesExistLinksJudgedByTheirTarget)
{
    write("file.bin", "TPF0");
    fs::create_directory(m_dir / "dir");
    fs::create_symlink(m_dir / "file.bin", m_dir / "link-to-file");
    fs::create_directory_symlink(m_dir / "dir", m_dir / "link-to-dir");
    fs::create_symlink(m_dir / "gone.bin", m_dir / "dangling");
    // Opening a FIFO for reading normally waits for a writer, so an existence check that opened
    // the path would hang here.
    ASSERT_EQ(::mkfifo((m_dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink(m_dir / "fifo", m_dir / "link-to-fifo");

    struct Case { const char* name; bool exists; };
    const Case cases[] = {
        {"file.bin", true}, {"link-to-file", true}, {"dir", false}, {"link-to-dir", false},
        {"dangling", false}, {"fifo", false}, {"link-to-fifo", false}, {"missing.bin", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileExists(path(m_dir / c.name)), c.exists);
    }
    EXPECT_FALSE(FileExists(u""));
}

TEST_F(FilesTest, LoadFromFileReadsEveryByteAndStartsAtZero)
{
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end: four letters and digits, then four single bytes, make 8.
    const std::string content("TPF0\0\xFF\r\n", 8);
    const fs::path file = write("skin.bin", content);
    TMemoryStream stream;
    // The old contents are longer than the file, so a tail left behind would show in the size: 12
    // bytes before, 8 after.
    stream.Write("old contents", 12);
    stream.LoadFromFile(path(file));
    EXPECT_EQ(stream.Memory(), content);
    EXPECT_EQ(stream.Position(), 0);
    EXPECT_EQ(stream.Size(), 8);
}

TEST_F(FilesTest, LoadFromFileNamesTheFullPathAndTheSystemsReason)
{
    fs::create_directory(m_dir / "dir");
    // The path is given from the current directory, yet the message must show the full one.
    const fs::path relative = fs::relative(m_dir / "sub" / ".." / "missing.bin");
    struct Case { const char* name; String file; std::string full; const char* reason; };
    const Case cases[] = {
        {"missing, given relative", path(relative), (m_dir / "missing.bin").string(), "No such file or directory"},
        {"a directory", path(m_dir / "dir"), (m_dir / "dir").string(), "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TMemoryStream stream;
        // These bytes show that a failed load leaves the stream's contents alone.
        stream.Write("kept", 4);
        try {
            stream.LoadFromFile(c.file);
            ADD_FAILURE() << "no error";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.message(), "Cannot open file \"" + c.full + "\". " + c.reason);
        }
        EXPECT_EQ(stream.Memory(), "kept");
    }
}

TEST_F(FilesTest, LoadFromFileFailsWhileAWriterHoldsTheFile)
{
    const fs::path file = write("busy.bin", "TPF0");
    const int writer = ::open(file.c_str(), O_RDWR);
    ASSERT_GE(writer, 0);
    // An flock lock belongs to the open file and not to the process, so a second open conflicts
    // with it even within this one test.
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    TMemoryStream stream;
    EXPECT_THROW(stream.LoadFromFile(path(file)), EFOpenError);
    ::close(writer);
    // Readers share the file with each other.
    const int reader = ::open(file.c_str(), O_RDONLY);
    // Loading succeeds beside a shared lock, which an exclusive request would not.
    ASSERT_EQ(::flock(reader, LOCK_SH), 0);
    stream.LoadFromFile(path(file));
    EXPECT_EQ(stream.Memory(), "TPF0");
    ::close(reader);
}

TEST(Streams, StringStreamDecodesItsBytesInTheAnsiCodePage)
{
    TStringStream stream;
    EXPECT_EQ(stream.DataString(), u"");
    // The ten bytes become ten characters: 0x80 turns into the euro sign, as in Windows-1252, and
    // the three bytes of a UTF-8 byte order mark are decoded like others instead of being skipped.
    stream.WriteBuffer("caf\xE9 \x80 \xEF\xBB\xBF", 10);
    EXPECT_EQ(stream.DataString(), u"caf\u00e9 \u20ac \u00ef\u00bb\u00bf");
}

TEST(Streams, ReadBufferFailsWhenTooFewBytesRemain)
{
    TMemoryStream stream;
    stream.WriteBuffer("abc", 3);
    // From position 1 two of the three bytes remain, one fewer than the read asks for.
    stream.SetPosition(1);
    char buffer[4] = {};
    try {
        stream.ReadBuffer(buffer, 3);
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_STREQ(e.what(), "Stream read error");
    }
}
