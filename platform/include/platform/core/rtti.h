#pragma once
// Run-time type information: each module's public types in declaration order, and the
// context that enumerates the types of a program's modules in the program's module
// order (the class catalogue).

#include "platform/core/classinfo.h"

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

enum class TypeKind : std::uint8_t {
    Class, Enumeration, Set, Integer, Int64, Float, Char, UString,
    Record, Method, Procedure, Interface, ClassRef, Pointer, Array, DynArray,
};

/// One type of the catalogue.
class TRttiType {
public:
    TRttiType(std::u16string_view name, TypeKind kind, const ClassInfo* metaclass) noexcept
        : m_name(name), m_kind(kind), m_metaclass(metaclass) {}

    /// The name as declared (nested classes as "Outer.Inner").
    std::u16string_view Name() const noexcept { return m_name; }
    TypeKind Kind() const noexcept { return m_kind; }
    /// True exactly for class types.
    bool IsInstance() const noexcept { return m_kind == TypeKind::Class; }
    /// The class of a class type; null for every other type.
    const ClassInfo* MetaclassType() const noexcept { return m_metaclass; }

private:
    std::u16string_view m_name;
    TypeKind m_kind;
    const ClassInfo* m_metaclass;
};

/// One declaration of a module's table; made by the helpers below.
struct TypeDecl {
    std::u16string_view name;
    TypeKind kind = TypeKind::Class;
    const ClassInfo* record = nullptr;  ///< a class whose record is defined beside it
    const ClassInfo* parent = nullptr;  ///< a recorded-here class's parent from another module
    std::u16string_view parentName;     ///< ... or the name of an earlier class of the module
};

/// A class with a C++ class and a record of its own.
inline TypeDecl classType(const ClassInfo& record) { return {record.name(), TypeKind::Class, &record, nullptr, {}}; }
/// A class known only by its type information, whose parent is an earlier class of the
/// same module.
inline TypeDecl classType(std::u16string_view name, std::u16string_view parentInModule)
{
    return {name, TypeKind::Class, nullptr, nullptr, parentInModule};
}
/// A class known only by its type information, with a parent from another module.
inline TypeDecl classType(std::u16string_view name, const ClassInfo& parent)
{
    return {name, TypeKind::Class, nullptr, &parent, {}};
}
/// A type that is no class.
inline TypeDecl otherType(std::u16string_view name, TypeKind kind) { return {name, kind, nullptr, nullptr, {}}; }

/// The public types of one module, in declaration order. It makes and keeps the
/// records of the classes that have no C++ class of their own.
class TypeModule {
public:
    /// Throws std::logic_error for a table that contradicts itself (a record of
    /// another module, a parent name that no earlier class bears).
    TypeModule(std::u16string_view name, std::initializer_list<TypeDecl> declarations);
    TypeModule(const TypeModule&) = delete;
    TypeModule& operator=(const TypeModule&) = delete;

    std::u16string_view name() const noexcept { return m_name; }
    std::span<const TRttiType> types() const noexcept { return m_types; }
    /// The record of the module's class of exactly that name; std::logic_error when
    /// there is none.
    const ClassInfo& classNamed(std::u16string_view name) const;

private:
    std::u16string_view m_name;
    std::deque<ClassInfo> m_records;
    std::vector<TRttiType> m_types;
};

/// The type-information context over a program's modules.
class TRttiContext {
public:
    /// The modules in the program's module order.
    explicit TRttiContext(std::span<const TypeModule* const> modules) : m_modules(modules) {}

    /// Every type, module by module, each module's in declaration order. The types stay
    /// valid as long as the modules do.
    std::vector<const TRttiType*> GetTypes() const;

private:
    std::span<const TypeModule* const> m_modules;
};

} // namespace platform
