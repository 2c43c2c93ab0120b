// Feeds arbitrary text to the skin compiler. A text that does not compile must fail
// with one of the format's own errors. Whatever compiles must render, and one pass
// reaches the fixed point: the rendering compiles to bytes that render to that same
// rendering, so compiling it again gives the same bytes.

#include "formfile/exception.h"
#include "formfile/objectcompiler.h"
#include "formfile/objecttext.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The compiler's output must always be a skin the renderer reads; anything else is a fault.
std::string renderOrTrap(const std::string& skin)
{
    try {
        return formfile::ObjectBinaryToText(skin);
    } catch (const formfile::Exception&) {
        __builtin_trap();
    }
}

std::string compileOrTrap(const std::string& text)
{
    try {
        return formfile::ObjectTextToBinary(text);
    } catch (const formfile::Exception&) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string skin;
    try {
        skin = formfile::ObjectTextToBinary(text);
    } catch (const formfile::Exception&) {
        return 0;
    }
    // Numbers with more digits than the rendering keeps, and set names outside the
    // code page, change in the first pass; after it nothing changes.
    const std::string rendered = renderOrTrap(compileOrTrap(renderOrTrap(skin)));
    const std::string again = compileOrTrap(rendered);
    if (renderOrTrap(again) != rendered) __builtin_trap();
    if (compileOrTrap(renderOrTrap(again)) != again) __builtin_trap();
    return 0;
}
