/*
 * Builds a module's table of runtime types and lists the types of the modules a context holds. The
 * constructor turns declarations into entries in order, making a class record where a class brings
 * none, and looks up parents given by name among the entries already added.
 */
#include "platform/core/rtti.h"

#include <stdexcept>

namespace platform {

TypeModule::TypeModule(std::u16string_view name, std::initializer_list<TypeDecl> declarations)
    : m_name(name)
{
    m_types.reserve(declarations.size());
    for (const TypeDecl& decl : declarations) {
        const ClassInfo* metaclass = decl.record;
        if (decl.kind != TypeKind::Class) {
            metaclass = nullptr;
        } else if (metaclass) {
            if (metaclass->moduleName() != m_name)
                throw std::logic_error("a class record listed in another module's table");
        } else {
            // The lookup sees just the entries added so far, so a parent given by name has to
            // stand earlier in the list than its child; otherwise classNamed throws.
            const ClassInfo* parent = decl.parent ? decl.parent : &classNamed(decl.parentName);
            metaclass = &m_records.emplace_back(decl.name, parent, m_name);
        }
        m_types.emplace_back(decl.name, decl.kind, metaclass);
    }
}

const ClassInfo& TypeModule::classNamed(std::u16string_view name) const
{
    for (const TRttiType& type : m_types)
        if (type.IsInstance() && type.Name() == name) return *type.MetaclassType();
    throw std::logic_error("no class of that name in the module's table");
}

std::vector<const TRttiType*> TRttiContext::GetTypes() const
{
    std::vector<const TRttiType*> types;
    for (const TypeModule* module : m_modules)
        for (const TRttiType& type : module->types()) types.push_back(&type);
    return types;
}

} // namespace platform
