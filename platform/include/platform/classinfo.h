#pragma once
// The class record: what the platform knows of a class at run time. Its declared
// name, its parent's record, its module and, for a component class, how to construct
// an instance with an owner. The record of a class with a C++ class of its own is
// defined once, beside the class, through classRecord; the records of classes that
// exist only as type information are made by their module's table (rtti.h).

#include "platform/object.h"

#include <string_view>
#include <type_traits>

namespace platform {

class TComponent;

class ClassInfo {
public:
    using Factory = TComponent* (*)(TComponent* owner);

    ClassInfo(std::u16string_view name, const ClassInfo* parent, std::u16string_view moduleName,
              Factory factory = nullptr) noexcept
        : m_name(name), m_parent(parent), m_module(moduleName), m_factory(factory) {}
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    /// The name as declared; a nested class carries its enclosing class's name and a
    /// dot ("TScrollBarStyleHook.TScrollWindow").
    std::u16string_view name() const noexcept { return m_name; }
    /// The name without enclosing classes: the name the class registry files it under.
    std::u16string_view className() const noexcept;
    /// The parent class's record; null for TObject.
    const ClassInfo* parent() const noexcept { return m_parent; }
    /// The module that declares the class.
    std::u16string_view moduleName() const noexcept { return m_module; }

    /// True when this class is `ancestor` or descends from it.
    bool inheritsFrom(const ClassInfo& ancestor) const noexcept;
    bool isPersistent() const;
    bool isComponent() const;
    bool isControl() const;

    /// True for a component class that can be constructed.
    bool canCreate() const noexcept { return m_factory != nullptr; }
    /// A new instance, inserted into owner's components when owner is given. Throws
    /// EInvalidCast for a class that cannot be constructed.
    TComponent* createComponent(TComponent* owner) const;

private:
    std::u16string_view m_name;
    const ClassInfo* m_parent;
    std::u16string_view m_module;
    Factory m_factory;
};

/// The record of C++ class T with parent class Parent, made on first use. A component
/// class gets a factory that constructs it with an owner.
template <class T, class Parent>
const ClassInfo& classRecord(std::u16string_view name, std::u16string_view moduleName)
{
    static_assert(std::is_base_of_v<Parent, T>, "a class record's parent is a C++ base");
    static const ClassInfo record(name, &Parent::classInfo(), moduleName, [] {
        if constexpr (std::is_base_of_v<TComponent, T> && std::is_constructible_v<T, TComponent*>)
            return ClassInfo::Factory([](TComponent* owner) -> TComponent* { return new T(owner); });
        else
            return ClassInfo::Factory(nullptr);
    }());
    return record;
}

/// Defines Class::classInfo() as the record of Class, named as the C++ class is, with
/// parent class Parent, in module Module. A class whose record carries more is
/// written out with classRecord.
#define PLATFORM_CLASS_RECORD(Class, Parent, Module)                                     \
    const ::platform::ClassInfo& Class::classInfo()                                      \
    {                                                                                    \
        return ::platform::classRecord<Class, Parent>(u"" #Class, Module);               \
    }

} // namespace platform
