#include "lenient/policy.h"

#include "lenient/palette.h"
#include "lenient/placeholder.h"

namespace lenient {

using namespace platform;

void LenientPolicy::report(std::string_view where, std::string_view rest) const
{
    m_report(std::string(where).append(rest));
}

OwnedPtr<TComponent> LenientPolicy::classNotFound(std::string_view where, TComponent& owner, const std::string& className) const
{
    if (auto standIn = makePaletteComponent(owner, className)) {
        report(where, ": class " + className + " is not carried; the preview palette's stands in");
        return standIn;
    }
    report(where, ": class " + className + " is not carried; a placeholder stands in");
    return OwnedPtr<TComponent>(new TPlaceholder(&owner, fromUtf8(className)));
}

bool LenientPolicy::readsAllProperties(const TComponent& standIn) const { return !dynamicAs<TPlaceholder>(&standIn); }

bool LenientPolicy::readInheritedAsOrdinary(std::string_view where) const
{
    report(where, ": inherited record read as an ordinary one");
    return true;
}

String LenientPolicy::nameTaken(std::string_view where, const TComponent& root, const String& name) const
{
    // The records of inline frames repeat the frame's names, which the frame owns, not
    // the root.
    const String free = firstFreeName(name, [&root](const String& candidate) { return root.FindComponent(candidate) != nullptr; });
    report(where, ": the name is taken; read as " + toUtf8(free));
    return free;
}

void LenientPolicy::propertyRefused(std::string_view where, std::string_view propertyPath, const formfile::Exception& cause,
                                    const EReadError&) const
{
    report(where, "." + std::string(propertyPath) + ": skipped (" + cause.message() + ")");
}

void LenientPolicy::handlerNotFound(std::string_view where, std::string_view property, const std::string& handler) const
{
    report(where, "." + std::string(property) + ": event handler " + handler + " ignored");
}

} // namespace lenient
