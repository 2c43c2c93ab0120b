#pragma once
// TObject, the root of the platform's classes, and the macro that gives a class its
// type information.

#include <string_view>

namespace platform {

class ClassInfo;

/// Inside a class body, first: names the parent class once (`inherited`, from which
/// the record takes its parent), declares the class's record (defined beside the
/// class with PLATFORM_CLASS_RECORD) and the virtual access to it.
#define PLATFORM_CLASS(Base)                                                             \
public:                                                                                  \
    using inherited = Base;                                                              \
    static const ::platform::ClassInfo& classInfo();                                     \
    const ::platform::ClassInfo& ClassType() const override { return classInfo(); }      \
                                                                                         \
private:

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    static const ClassInfo& classInfo();
    /// The record of the object's own class.
    virtual const ClassInfo& ClassType() const { return classInfo(); }
    /// The name of the object's class, without enclosing classes.
    std::u16string_view ClassName() const;
    /// True when the object's class is `ancestor` or descends from it.
    bool InheritsFrom(const ClassInfo& ancestor) const;
};

/// The object as a T when its class is T or descends from it; null otherwise.
template <class T>
T* dynamicAs(TObject* object)
{
    return object && object->InheritsFrom(T::classInfo()) ? static_cast<T*>(object) : nullptr;
}
template <class T>
const T* dynamicAs(const TObject* object)
{
    return object && object->InheritsFrom(T::classInfo()) ? static_cast<const T*>(object) : nullptr;
}

} // namespace platform
