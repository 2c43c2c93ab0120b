#pragma once
// TPersistent: the base of every class that a skin can describe and that the class
// registry takes.

#include "platform/object.h"

namespace platform {

class TPersistent : public TObject {
    PLATFORM_CLASS_INFO
public:
    /// Makes this object a copy of Source. The default has Source assign itself to
    /// this object, which fails with EConvertError "Cannot assign a %s to a %s" (the
    /// source's class name, or nil, and this object's class name).
    virtual void Assign(const TPersistent* Source);

protected:
    /// Copies this object into Dest; the default fails as Assign describes.
    virtual void AssignTo(TPersistent* Dest) const;
    /// Throws the assignment error for Source (which may be null) into this object.
    [[noreturn]] void AssignError(const TPersistent* Source) const;
};

} // namespace platform
