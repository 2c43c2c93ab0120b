/*
 * Implements streams over a byte string held in memory, with the all-or-nothing ReadBuffer and
 * WriteBuffer on top of Read and Write. Reading, writing and seeking share m_position, which may
 * lie beyond the end of m_data: reading there yields nothing, and writing there first fills the
 * gap.
 */
#include "platform/rtl/streams.h"

#include "platform/core/classinfo.h"
#include "platform/core/exceptions.h"
#include "platform/core/messages.h"
#include "platform/catalogue/modules.h"

#include "formfile/messages.h"

#include <algorithm>
#include <cstring>

namespace platform {

PLATFORM_CLASS_RECORD(TStream, module::Classes)
PLATFORM_CLASS_RECORD(TCustomMemoryStream, module::Classes)
PLATFORM_CLASS_RECORD(TMemoryStream, module::Classes)
PLATFORM_CLASS_RECORD(TBytesStream, module::Classes)
PLATFORM_CLASS_RECORD(TStringStream, module::Classes)

void TStream::ReadBuffer(void* Buffer, std::size_t Count)
{
    // A single Read must deliver the full Count; a short one is an error and is not continued.
    if (Count != 0 && Read(Buffer, Count) != Count) throw EReadError(std::string(formfile::msg::StreamReadError));
}

void TStream::WriteBuffer(const void* Buffer, std::size_t Count)
{
    if (Count != 0 && Write(Buffer, Count) != Count) throw EWriteError(std::string(msg::StreamWriteError));
}

std::size_t TCustomMemoryStream::Read(void* Buffer, std::size_t Count)
{
    if (m_position >= Size()) return 0;
    const auto at = static_cast<std::size_t>(m_position);
    const std::size_t n = std::min(Count, m_data.size() - at);
    std::memcpy(Buffer, m_data.data() + at, n);
    m_position += static_cast<std::int64_t>(n);
    return n;
}

// Stops at 0 but has no upper limit. With 10 bytes, an offset of -4 from the end gives 6, and -20
// gives 0.
std::int64_t TCustomMemoryStream::Seek(std::int64_t Offset, TSeekOrigin Origin)
{
    const std::int64_t base = Origin == soBeginning ? 0 : Origin == soCurrent ? m_position : Size();
    m_position = std::max<std::int64_t>(0, base + Offset);
    return m_position;
}

std::size_t TMemoryStream::Write(const void* Buffer, std::size_t Count)
{
    const auto at = static_cast<std::size_t>(m_position);
    const auto* bytes = static_cast<const char*>(Buffer);
    try {
        // Written at the end, the bytes are appended, not zeroed first and copied over.
        if (at == m_data.size()) {
            m_data.append(bytes, Count);
        } else {
            // Resizing fills a gap with zeros: with 4 bytes and position 6, writing 2 makes 8, of
            // which bytes 4 and 5 are zero.
            if (m_data.size() < at + Count) m_data.resize(at + Count);
            std::memcpy(m_data.data() + at, bytes, Count);
        }
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory(std::string(msg::OutOfMemory));
    }
    // Moved only once the bytes are in, so a failed allocation leaves the position unchanged.
    m_position += static_cast<std::int64_t>(Count);
    return Count;
}

void TMemoryStream::WriteAll(std::string&& bytes)
{
    // The string can be taken over only by an empty stream at position 0; otherwise it is copied
    // in at the position, as with any write.
    if (!m_data.empty() || m_position != 0) {
        WriteBuffer(bytes.data(), bytes.size());
        return;
    }
    m_data = std::move(bytes);
    m_position = static_cast<std::int64_t>(m_data.size());
}

void TMemoryStream::Clear()
{
    m_data.clear();
    m_position = 0;
}

// Decodes the whole contents, wherever the position stands.
String TStringStream::DataString() const { return formfile::decodeAnsi(m_data); }

} // namespace platform
