#include "skintext.h"

#include "formfile/objectcompiler.h"

#include <gtest/gtest.h>

namespace testsupport {

std::string skinFromText(std::string_view text)
{
    try {
        return formfile::ObjectTextToBinary(text);
    } catch (const formfile::ECompileError& e) {
        ADD_FAILURE() << "skin text does not compile: " << e.what() << "\n" << text;
        return {};
    }
}

} // namespace testsupport
