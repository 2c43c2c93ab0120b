#pragma once
// TPersistent: the base of every class that a skin can describe and that the class
// registry takes. It keeps the values of its published properties: a property whose
// row has no functions of its own is kept here, by name, once it differs from the
// value a new object has; reading it gives the row's initial value until then.

#include "platform/core/object.h"
#include "platform/core/typinfo.h"

#include <string_view>
#include <utility>
#include <vector>

namespace formfile {
class TReader;
}

namespace platform {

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
    /// Makes this object a sub-object that `keeper` holds in its property `propName`
    /// (a literal): a change of this object's values is a change of that property.
    void setKeeper(TPersistent* keeper, std::string_view propName) noexcept
    {
        m_keeper = keeper;
        m_keeperProp = propName;
    }

    /// The value of a published property of this object's class.
    PropValue GetPropValue(const TPropInfo& prop) const;
    /// Sets a published property; EPropReadOnly for one without a setter.
    void SetPropValue(const TPropInfo& prop, const PropValue& value);

    /// A value that the class streams by its own code rather than as a published
    /// property. Called with the reader at the value once the published lookup of
    /// `name` failed; returns false (having read nothing) when the class has no such
    /// value. Overrides take their own names and hand the rest to their parent class.
    virtual bool ReadOwnValue(std::string_view name, formfile::TReader& reader);

    // Typed access by property name (a literal: kept values are filed under it). The
    // published row of that name gives the initial value; a name the class does not
    // publish reads as nothing until it is set.
    std::int64_t ordValue(std::string_view name) const;
    String strValue(std::string_view name) const;
    TObject* objValue(std::string_view name) const;
    TMethod methodValue(std::string_view name) const;
    void setValue(std::string_view name, const PropValue& value);

protected:
    /// Copies this object into Dest; the default fails as Assign describes.
    virtual void AssignTo(TPersistent* Dest) const;
    /// Throws the assignment error for Source (which may be null) into this object.
    [[noreturn]] void AssignError(const TPersistent* Source) const;

    /// A property value of this object changed (after it was set). The default tells
    /// the keeper of a sub-object that the property holding it changed.
    virtual void PropertyChanged(std::string_view name);

    /// A kept value became an object (a reference). The default tells the keeper of a
    /// sub-object.
    virtual void referenceKept();

    /// Assign of sub-objects: from an object of class `base` or a descendant, copies
    /// the values that both classes publish and keep by name; any other source fails as
    /// Assign describes.
    void assignKept(const TPersistent* Source, const ClassInfo& base);

    /// Kept values that are objects: for components, the references to clear when the
    /// component they name goes away.
    bool clearObjectValues(const TObject* object);

private:
    PropValue valueByName(std::string_view name) const;
    const PropValue* kept(std::string_view name) const;
    /// Files the value (dropping it when it is the initial one again); returns false
    /// when it was the value already. An object value makes the holder listen.
    bool keep(std::string_view name, const PropValue& value, const PropValue& initial);

    std::vector<std::pair<std::string_view, PropValue>> m_values;
    TPersistent* m_keeper = nullptr;
    std::string_view m_keeperProp;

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
