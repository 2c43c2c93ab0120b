#pragma once
// Streams: the abstract stream, the memory stream that loads a whole file, and the
// string stream whose text is in the system ANSI code page.

#include "platform/core/object.h"
#include "platform/text/ustring.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
    PLATFORM_CLASS(TObject)
public:
    /// Reads up to Count bytes into Buffer; returns how many it read.
    virtual std::size_t Read(void* Buffer, std::size_t Count) = 0;
    /// Writes Count bytes; returns how many it wrote.
    virtual std::size_t Write(const void* Buffer, std::size_t Count) = 0;
    /// Moves the position; returns the new position.
    virtual std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) = 0;
    virtual std::int64_t Size() const = 0;
    virtual std::int64_t Position() const = 0;
    void SetPosition(std::int64_t Value) { Seek(Value, soBeginning); }

    /// Reads exactly Count bytes; EReadError "Stream read error" when fewer remain.
    void ReadBuffer(void* Buffer, std::size_t Count);
    /// Writes exactly Count bytes; EWriteError "Stream write error" when it cannot.
    void WriteBuffer(const void* Buffer, std::size_t Count);
};

/// A stream over bytes held in memory.
class TCustomMemoryStream : public TStream {
    PLATFORM_CLASS(TStream)
public:
    std::size_t Read(void* Buffer, std::size_t Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
    std::int64_t Size() const override { return static_cast<std::int64_t>(m_data.size()); }
    std::int64_t Position() const override { return m_position; }
    /// Every byte of the stream.
    std::string_view Memory() const noexcept { return m_data; }

protected:
    std::string m_data;
    std::int64_t m_position = 0;
};

class TMemoryStream : public TCustomMemoryStream {
    PLATFORM_CLASS(TCustomMemoryStream)
public:
    std::size_t Write(const void* Buffer, std::size_t Count) override;
    void Clear();
    /// Replaces the contents by the whole file and sets the position to 0. The file is
    /// opened for reading with others allowed to read it but not to write it (a shared
    /// lock, taken without waiting). Fails with EFOpenError "Cannot open file "%s". %s"
    /// (full path, the system's reason), EOutOfMemory "Out of memory", or EReadError
    /// "Stream read error" when fewer bytes can be read than the file's size; the
    /// contents are unchanged then.
    void LoadFromFile(const String& FileName);
    /// Writes all of `bytes` as Write does; into an empty stream they are taken over
    /// whole rather than copied.
    void WriteAll(std::string&& bytes);
};

class TBytesStream : public TMemoryStream {
    PLATFORM_CLASS(TMemoryStream)
};

/// A stream of bytes that are text in the system ANSI code page (Windows-1252).
class TStringStream : public TBytesStream {
    PLATFORM_CLASS(TBytesStream)
public:
    /// An empty stream.
    TStringStream() = default;
    /// Every byte written, decoded in the ANSI code page.
    String DataString() const;
};

} // namespace platform
