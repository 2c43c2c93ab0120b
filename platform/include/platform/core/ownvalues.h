#pragma once
// Making the rows of values that a class streams by its own code: each has a read and a
// write side, declared beside the class's table of published properties and given to
// its class record (ClassRows). The common kinds are here: an integer or a Boolean kept
// under a key that the class does not publish, and a value that is read and dropped.

#include "platform/core/persistent.h"

#include "formfile/reader.h"
#include "formfile/skinwriter.h"

namespace platform::own {

/// An integer kept under `K` (a Key<int> that the class does not publish): held while
/// it differs from the key's initial value.
template <const auto& K>
constexpr TOwnValue keptInteger(bool stored = false)
{
    return TOwnValue{K.Name,
                     [](TPersistent& self, formfile::TReader& in) { self.setValue(K, in.ReadInteger()); },
                     [](const TPersistent& self, formfile::compiler::SkinWriter& out) {
                         const auto value = self.value(K);
                         if (value == K.OrdDefault) return false;
                         out.writeInteger(value);
                         return true;
                     },
                     stored};
}

/// A Boolean kept under `K` (a Key<bool> that the class does not publish).
template <const auto& K>
constexpr TOwnValue keptBoolean()
{
    return TOwnValue{K.Name,
                     [](TPersistent& self, formfile::TReader& in) { self.setValue(K, in.ReadBoolean()); },
                     [](const TPersistent& self, formfile::compiler::SkinWriter& out) {
                         const bool value = self.value(K);
                         if (value == (K.OrdDefault != 0)) return false;
                         out.writeTag(value ? formfile::vaTrue : formfile::vaFalse);
                         return true;
                     }};
}

/// A value that is read as `Read` reads it and dropped: the model keeps nothing of it,
/// its record stays as it stood.
constexpr TOwnValue dropped(std::string_view name, TOwnValue::Reader read)
{
    return TOwnValue{name, read, nullptr};
}

/// A list of integers (a grid's column widths, a design size).
template <class Range>
void writeIntegerList(formfile::compiler::SkinWriter& out, const Range& values)
{
    out.writeTag(formfile::vaList);
    for (const auto value : values) out.writeInteger(value);
    out.writeEndMarker();
}

} // namespace platform::own
