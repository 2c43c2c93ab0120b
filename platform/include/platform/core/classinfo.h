#pragma once
// The class record: what the platform knows of a class at run time. Its declared
// name, its parent's record, its module, its table of published properties, the values
// it streams by its own code, the values its objects take from their parents, whether
// the class registry files it with the controls and, for a component class, how to
// construct an instance with an owner. The record of a class with a C++ class of its
// own is defined once, beside the class, through PLATFORM_CLASS_RECORD; the records of
// classes that exist only as type information are made by their module's table
// (rtti.h).

#include "platform/core/object.h"
#include "platform/core/typinfo.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <type_traits>

namespace platform {

class TComponent;

/// Bits of a class record.
enum ClassFlag : unsigned {
    /// The class registry files the class (and its descendants) with the controls.
    cfGroupWithControls = 1u << 0,
    /// The class is the base of the controls.
    cfControl = 1u << 1,
};

/// What a class declares beside its table of published properties.
struct ClassRows {
    /// The values that the class streams by its own code, in the order its writer stores
    /// them (after its ancestors' and after every published property).
    std::span<const TOwnValue> ownValues = {};
    /// The values that its objects take from their parents while a flag is set; a class
    /// that declares none has its nearest ancestor's.
    std::span<const ParentValueRule> parentValues = {};
};

class ClassInfo {
public:
    using Factory = TComponent* (*)(TComponent* owner);

    ClassInfo(std::u16string_view name, const ClassInfo* parent, std::u16string_view moduleName,
              Factory factory = nullptr, std::span<const TPropInfo> properties = {}, unsigned flags = 0,
              ClassRows rows = {}) noexcept;
    ~ClassInfo();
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
    /// True when the class or an ancestor carries the flag.
    bool hasFlag(ClassFlag flag) const noexcept;

    /// The properties this class publishes at its own level.
    std::span<const TPropInfo> ownProperties() const noexcept { return m_properties; }
    /// The whole published set: ancestors' rows first, each hidden by a later row of the
    /// same name, in table order.
    std::span<const TPropInfo* const> properties() const;
    /// The published property of that name (ASCII case ignored), or null: what the form
    /// reader looks up; code names a property by its key.
    const TPropInfo* findProperty(std::string_view name) const;
    /// The row by which this class publishes the property of `key`, or null.
    const TPropInfo* findRow(const TPropInfo& key) const;
    /// That row, or the key itself when the class does not publish it.
    const TPropInfo& rowOf(const TPropInfo& key) const
    {
        const TPropInfo* row = findRow(key);
        return row ? *row : key;
    }
    /// The values streamed by the class's own code: ancestors' rows first, each hidden by
    /// a later row of the same name, in table order.
    std::span<const TOwnValue* const> ownValues() const;
    /// The own value of that name (ASCII case ignored, as published names are), or null:
    /// what the form reader looks up where no published property takes a path.
    const TOwnValue* findOwnValue(std::string_view name) const;
    /// The class's rows of the values that its objects take from their parents.
    const ParentRows& parentRows() const;

    /// The published method of that name, or false: no carried class publishes one.
    bool hasMethod(std::string_view name) const noexcept;

    /// True for a component class that can be constructed.
    bool canCreate() const noexcept { return m_factory != nullptr; }
    /// A new instance, inserted into owner's components when owner is given. Throws
    /// EInvalidCast for a class that cannot be constructed.
    TComponent* createComponent(TComponent* owner) const;

private:
    struct Lookup;
    const Lookup& lookup() const;
    ParentRows parentRowsOf(const Lookup& table) const;

    std::u16string_view m_name;
    const ClassInfo* m_parent;
    std::u16string_view m_module;
    Factory m_factory;
    std::span<const TPropInfo> m_properties;
    unsigned m_flags;
    ClassRows m_rows;
    mutable std::once_flag m_lookupOnce;
    mutable std::unique_ptr<Lookup> m_lookup;
    /// m_lookup once it is made: read without the once-flag's cost.
    mutable std::atomic<const Lookup*> m_lookupReady{nullptr};
};

/// The record of C++ class T, whose parent class is T::inherited, made on first use. A
/// component class gets a factory that constructs it with an owner.
template <class T>
const ClassInfo& classRecord(std::u16string_view name, std::u16string_view moduleName,
                             std::span<const TPropInfo> properties = {}, unsigned flags = 0, ClassRows rows = {})
{
    using Parent = typename T::inherited;
    static_assert(std::is_base_of_v<Parent, T>, "a class's inherited is one of its C++ bases");
    static const ClassInfo record(name, &Parent::classInfo(), moduleName, [] {
        if constexpr (std::is_base_of_v<TComponent, T> && std::is_constructible_v<T, TComponent*>)
            return ClassInfo::Factory([](TComponent* owner) -> TComponent* { return new T(owner); });
        else
            return ClassInfo::Factory(nullptr);
    }(), properties, flags, rows);
    return record;
}

/// Defines Class::classInfo() as the record of Class, named as the C++ class is, in
/// module Module, with an optional table of published properties, flags and ClassRows
/// (which may name private members of Class: they are given inside its scope).
#define PLATFORM_CLASS_RECORD(Class, Module, ...)                                        \
    const ::platform::ClassInfo& Class::classInfo()                                      \
    {                                                                                    \
        /* Asked for at every property read: the arguments are made only the first time. */ \
        static const ::platform::ClassInfo& record =                                     \
            ::platform::classRecord<Class>(u"" #Class, Module __VA_OPT__(, ) __VA_ARGS__);  \
        return record;                                                                   \
    }

} // namespace platform
