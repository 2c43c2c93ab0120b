#include "skinform.h"

#include "io.h"

#include "platform/forms/application.h"
#include "platform/rtl/files.h"
#include "platform/text/ustring.h"
#include "program/ombrelu.h"

#include "formfile/exception.h"

#include <iostream>

namespace tool {

using namespace platform;

TForm* loadSkinForm(const char* command, const std::string& file, const ReadPolicy& policy)
{
    if (const std::string why = whyUnreadable(file); !why.empty()) {
        std::cerr << "tarnwick-tool " << command << ": " << file << ": " << why << "\n";
        return nullptr;
    }
    const String path = fromUtf8(file);
    TForm* form = Application()->CreateForm<TForm>();
    try {
        OmbrelU::LoadComponentFromBinFile(form, path, policy);
    } catch (const formfile::Exception& e) {
        std::cerr << e.className() << ": " << e.message() << "\n";
        return nullptr;
    }
    return form;
}

} // namespace tool
