/*
 * Tries a skin by really loading it into a throwaway form, and turns a formfile exception into a
 * Refusal that text() renders on one line.
 */
#include "program/checking.h"

#include "program/ombrelu.h"

#include "platform/core/classregistry.h"
#include "platform/forms/application.h"
#include "platform/forms/forms.h"
#include "platform/text/ustring.h"

namespace program {

using namespace platform;

std::string Refusal::text() const
{
    std::string text = className.empty() ? message : className + ": " + message;
    if (place) {
        text += " [";
        if (!place->objectPath.empty()) text += "object " + place->objectText() + ", ";
        if (!place->propertyPath.empty()) text += "property " + place->propertyPath + ", ";
        text += "offset " + std::to_string(place->offset) + "]";
    }
    return text;
}

std::optional<Refusal> refusalOf(const std::string& path)
{
    resetClassRegistry();
    TForm* form = Application()->CreateForm<TForm>();
    std::optional<Refusal> refusal;
    try {
        OmbrelU::LoadComponentFromBinFile(form, fromUtf8(path));
    } catch (const formfile::Exception& e) {
        // The place is copied out, because the exception is gone once the handler ends.
        refusal = Refusal{e.className(), e.message(), e.place() ? std::optional(*e.place()) : std::nullopt};
    }
    // Runs after a refusal too, when the form may be only partly built.
    TComponent::Free(form);
    return refusal;
}

} // namespace program
