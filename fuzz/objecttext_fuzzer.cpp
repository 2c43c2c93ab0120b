// Feeds arbitrary bytes to the text rendering, which reads the whole record tree with
// every reading operation. Any failure must be one of the format's own errors, and a
// failed conversion must leave the output untouched.

#include "formfile/exception.h"
#include "formfile/objecttext.h"
#include "formfile/reader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view skin(reinterpret_cast<const char*>(data), size);
    std::string output = "x";
    try {
        formfile::ObjectBinaryToText(skin, output);
        if (output.size() < 2 || output.compare(output.size() - 5, 5, "end\r\n") != 0) __builtin_trap();
    } catch (const formfile::Exception&) {
        if (output != "x") __builtin_trap();
    }
    // The value reads on their own, from the first byte after a signature.
    formfile::TReader reader(skin);
    try {
        reader.SkipValue();
        reader.ReadVariant();
    } catch (const formfile::Exception&) {
    }
    return 0;
}
