#pragma once
// TObject, the root of the platform's classes, and the macro that gives a class its
// type information.

#include <string_view>

namespace platform {

class ClassInfo;

/// Inside a class body: the class's record (defined beside the class, see
/// classRecord in classinfo.h) and the virtual access to it.
#define PLATFORM_CLASS_INFO                                                              \
public:                                                                                  \
    static const ::platform::ClassInfo& classInfo();                                     \
    const ::platform::ClassInfo& ClassType() const override { return classInfo(); }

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

} // namespace platform
