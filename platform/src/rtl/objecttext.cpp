/*
 * Converts the binary form of an object, from Input's position to its end, into text written to
 * Output, viewing a memory stream's bytes in place and reading other streams into a buffer.
 */
#include "platform/rtl/objecttext.h"

#include "formfile/objecttext.h"

#include <algorithm>
#include <string>

namespace platform {

void ObjectBinaryToText(TStream& Input, TStream& Output)
{
    // A position past the end is cut to the size, giving an empty remainder instead of a negative
    // length.
    const std::int64_t start = std::min(Input.Position(), Input.Size());
    std::string text;
    if (const auto* memory = dynamic_cast<const TCustomMemoryStream*>(&Input)) {
        text = formfile::ObjectBinaryToText(memory->Memory().substr(static_cast<std::size_t>(start)));
    } else {
        std::string skin(static_cast<std::size_t>(Input.Size() - start), '\0');
        Input.ReadBuffer(skin.data(), skin.size());
        Input.SetPosition(start);
        text = formfile::ObjectBinaryToText(skin);
    }
    // A rendering of megabytes goes into a memory stream without a copy.
    if (auto* memory = dynamic_cast<TMemoryStream*>(&Output)) memory->WriteAll(std::move(text));
    else Output.WriteBuffer(text.data(), text.size());
}

} // namespace platform
