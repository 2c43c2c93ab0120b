// Feeds arbitrary bytes to the text rendering, which reads the whole record tree with
// every reading operation. Any failure must be one of the format's own errors, and a
// failed conversion must leave the output untouched. The object lines must fail with
// the same message, or be the rendering's lines less some that hold no j and no NUL.

#include "formfile/exception.h"
#include "formfile/objecttext.h"
#include "formfile/reader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> linesOf(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string_view::npos ? text.size() : end + 2;
    }
    return lines;
}

bool mayMentionTheWord(std::string_view line)
{
    for (const char c : line)
        if ((c | 0x20) == 'j' || c == '\0') return true;
    return false;
}

// Every line of `sparse` is the next line of `whole` that it can be; the lines of
// `whole` passed over hold no j and no NUL.
bool isSparseLinesOf(std::string_view sparse, std::string_view whole)
{
    const auto kept = linesOf(sparse);
    std::size_t next = 0;
    for (const std::string_view line : linesOf(whole)) {
        if (next < kept.size() && kept[next] == line) ++next;
        else if (mayMentionTheWord(line)) return false;
    }
    return next == kept.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view skin(reinterpret_cast<const char*>(data), size);
    std::string output = "x";
    std::string failure;
    try {
        formfile::ObjectBinaryToText(skin, output);
        if (output.size() < 2 || output.compare(output.size() - 5, 5, "end\r\n") != 0) __builtin_trap();
    } catch (const formfile::Exception& e) {
        if (output != "x") __builtin_trap();
        failure = e.what();
    }
    try {
        const std::string sparse = formfile::ObjectBinaryToObjectLines(skin);
        if (!failure.empty() || !isSparseLinesOf(sparse, std::string_view(output).substr(1))) __builtin_trap();
    } catch (const formfile::Exception& e) {
        if (failure != e.what()) __builtin_trap();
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
