#pragma once
// TPersistent: the base of every class that a skin can describe and that the class
// registry takes. It keeps the values of its published properties: a property whose
// row has no functions of its own is kept here, under its key, once it differs from
// the value a new object has; reading it gives the row's initial value until then.
// Code reads and writes properties by their keys (value(Caption), setValue(Align,
// alClient)); only the form reader looks a row up by the name a file gives.

#include "platform/core/classinfo.h"
#include "platform/core/object.h"
#include "platform/core/typinfo.h"

#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace formfile {
class TReader;
}

namespace platform {

/// A property value as the C++ type of its key: ordinals as integers, enumerations,
/// Booleans or characters, strings, events, floats, and objects as pointers to their
/// class (null when the value is none or of another class).
template <class T>
T fromPropValue(const PropValue& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        const auto* ordinal = std::get_if<std::int64_t>(&value);
        return ordinal && *ordinal != 0;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        const auto* ordinal = std::get_if<std::int64_t>(&value);
        return ordinal ? static_cast<T>(*ordinal) : T{};
    } else if constexpr (std::is_pointer_v<T>) {
        const auto* object = std::get_if<TObject*>(&value);
        using Class = std::remove_cv_t<std::remove_pointer_t<T>>;
        if constexpr (std::is_same_v<Class, TObject>) return object ? *object : nullptr;
        else return object ? dynamicAs<Class>(*object) : nullptr;
    } else {
        const auto* held = std::get_if<T>(&value);
        return held ? *held : T{};
    }
}

/// The value that a key of type T holds for `value`.
template <class T>
PropValue toPropValue(const T& value)
{
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) return static_cast<std::int64_t>(value);
    else if constexpr (std::is_pointer_v<T>) return static_cast<TObject*>(const_cast<std::remove_cv_t<std::remove_pointer_t<T>>*>(value));
    else return PropValue(value);
}

class TPersistent : public TObject {
    PLATFORM_CLASS(TObject)
public:
    /// Makes this object a copy of Source. The default has Source assign itself to
    /// this object, which fails with EConvertError "Cannot assign a %s to a %s" (the
    /// source's class name, or nil, and this object's class name).
    virtual void Assign(const TPersistent* Source);

    /// The object that keeps this one as a sub-object; null for a free-standing object
    /// (and for components, whose owner is a relation of its own).
    virtual TPersistent* GetOwner() const { return m_keeper; }
    /// Makes this object a sub-object that `keeper` holds in its property `key`: a
    /// change of this object's values is a change of that property.
    void setKeeper(TPersistent* keeper, const TPropInfo& key) noexcept
    {
        m_keeper = keeper;
        m_keeperProp = &key;
    }

    /// The value of a published property of this object's class, by its row.
    PropValue GetPropValue(const TPropInfo& prop) const;
    /// Sets a published property by its row; EPropReadOnly for one without a setter.
    void SetPropValue(const TPropInfo& prop, PropValue value);

    /// The value of the property of `key`: as this object's class publishes it, or as
    /// the key declares it when the class does not publish it (values kept beside the
    /// published ones, such as the bounds before alignment).
    template <class T>
    T value(const Key<T>& key) const
    {
        return fromPropValue<T>(valueOf(key));
    }
    /// Sets the property of `key`, as SetPropValue does with this class's row of it.
    template <class T>
    void setValue(const Key<T>& key, const std::type_identity_t<T>& value)
    {
        SetPropValue(ClassType().rowOf(key), toPropValue(value));
    }

protected:
    /// Copies this object into Dest; the default fails as Assign describes.
    virtual void AssignTo(TPersistent* Dest) const;
    /// Throws the assignment error for Source (which may be null) into this object.
    [[noreturn]] void AssignError(const TPersistent* Source) const;

    /// A property value of this object changed (after it was set); `key` is the
    /// property's key. The default tells the keeper of a sub-object that the property
    /// holding it changed.
    virtual void PropertyChanged(const TPropInfo& key);
    /// What the object holds beyond its published values changed (its strings, its
    /// bytes): for a sub-object, the property that holds it changed.
    void contentChanged();

    /// A kept value became an object (a reference). The default tells the keeper of a
    /// sub-object.
    virtual void referenceKept();

    /// Assign of sub-objects: from an object of class `base` or a descendant, copies
    /// the values that both classes publish and keep; any other source fails as Assign
    /// describes.
    void assignKept(const TPersistent* Source, const ClassInfo& base);

    /// Takes the kept values of `source`, an object of this class whose values are all
    /// kept ones (none when null: the values of a new object), at once and without
    /// telling of each; returns whether any changed.
    bool takeKeptValues(const TPersistent* source);
    /// Whether every value is still the one a new object has.
    bool keepsNothing() const noexcept { return m_values.empty(); }

    /// Kept values that are objects: for components, the references to clear when the
    /// component they name goes away.
    bool clearObjectValues(const TObject* object);

    /// The value kept under the key; null while it is the initial one.
    const PropValue* kept(const TPropInfo& key) const;

private:
    PropValue valueOf(const TPropInfo& key) const;
    /// Keeps the value under the key (dropping it when it is the initial one again, as
    /// `initial` tells); returns false when it was the value already. An object value
    /// makes the holder listen.
    bool keep(const TPropInfo& key, PropValue&& value, bool initial);

    std::vector<std::pair<const TPropInfo*, PropValue>> m_values;
    TPersistent* m_keeper = nullptr;
    const TPropInfo* m_keeperProp = nullptr;

    friend class TComponent;
};

/// A persistent object that counts references when it is used through an interface.
class TInterfacedPersistent : public TPersistent {
    PLATFORM_CLASS(TPersistent)
};

/// Reads a value that a class streams as a block of bytes: vaBinary only (another tag
/// is skipped and fails with "Invalid property value"), a 32-bit count, the bytes.
std::string readBinaryValue(formfile::TReader& reader);

} // namespace platform
