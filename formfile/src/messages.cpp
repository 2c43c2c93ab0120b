/*
 * Fills a message pattern in one pass, taking the arguments in order for each %s or %d; percent
 * signs inside an argument are not interpreted.
 */
#include "formfile/messages.h"

namespace formfile {

std::string formatMessage(std::string_view pattern, std::initializer_list<MessageArg> args)
{
    std::string out;
    out.reserve(pattern.size() + 32);
    auto next = args.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '%' || i + 1 == pattern.size()) {
            out += c;
            continue;
        }
        const char spec = pattern[++i];
        if (spec == '%') {
            out += '%';
            continue;
        }
        if (spec != 's' && spec != 'd') {
            out += c;
            out += spec;
            continue;
        }
        // A placeholder with no argument left vanishes from the output, and surplus arguments are
        // ignored.
        if (next == args.end())
            continue;
        const MessageArg& arg = *next++;
        // The argument's own kind decides the form, not the letter.
        if (arg.isNumber)
            out += std::to_string(arg.number);
        else
            out += arg.text;
    }
    return out;
}

} // namespace formfile
