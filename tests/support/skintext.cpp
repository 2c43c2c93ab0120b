/*
 * Compiles skin text to bytes for the tests, and rebuilds the real skins without their event lines
 * by rendering each to text, filtering it line by line and compiling the rest.
 */
#include "skintext.h"

#include "paths.h"

#include "formfile/exception.h"
#include "formfile/objectcompiler.h"
#include "formfile/objecttext.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace testsupport {

std::string skinFromText(std::string_view text)
{
    try {
        return formfile::ObjectTextToBinary(text);
    } catch (const formfile::ECompileError& e) {
        // Records a failure without throwing, so the calling test runs on with empty bytes.
        ADD_FAILURE() << "skin text does not compile: " << e.what() << "\n" << text;
        return {};
    }
}

std::map<std::string, std::string> realSkinsWithoutEvents(const std::filesystem::path& dir)
{
    std::filesystem::create_directories(dir);
    std::map<std::string, std::string> renderings;
    // Matches a whole line, so "  OnClick = Button1Click" is dropped while a caption containing
    // "On" stays.
    static const std::regex event(R"(^ *On[A-Za-z0-9_]* = .*$)");
    for (const auto& skin : realSkins()) {
        std::string withoutEvents;
        try {
            std::string text = formfile::ObjectBinaryToText(readFile(skin));
            for (std::size_t start = 0; start < text.size();) {
                std::size_t stop = text.find("\r\n", start);
                // A last line without a line end runs to the end of the text; start then passes
                // the size and ends the loop.
                if (stop == std::string::npos) stop = text.size();
                const std::string line = text.substr(start, stop - start);
                if (!std::regex_match(line, event)) withoutEvents += line + "\r\n";
                start = stop + 2;
            }
            const std::string path = (dir / skin.filename()).string();
            std::ofstream(path, std::ios::binary) << formfile::ObjectTextToBinary(withoutEvents);
            // Reached only when compiling succeeded, so a skin that throws gets no entry.
            renderings[path] = withoutEvents;
        } catch (const formfile::Exception&) {
        }
    }
    return renderings;
}

} // namespace testsupport
