#pragma once
// The value tags of a skin file, declared once: the enum and the tag names both
// come from FORMFILE_VALUE_TYPES.

#include <array>
#include <cstdint>
#include <string_view>

namespace formfile {

// X(name, tag)
#define FORMFILE_VALUE_TYPES(X)                                                  \
    X(vaNull, 0)                                                                 \
    X(vaList, 1)                                                                 \
    X(vaInt8, 2)                                                                 \
    X(vaInt16, 3)                                                                \
    X(vaInt32, 4)                                                                \
    X(vaExtended, 5)                                                             \
    X(vaString, 6)                                                               \
    X(vaIdent, 7)                                                                \
    X(vaFalse, 8)                                                                \
    X(vaTrue, 9)                                                                 \
    X(vaBinary, 10)                                                              \
    X(vaSet, 11)                                                                 \
    X(vaLString, 12)                                                             \
    X(vaNil, 13)                                                                 \
    X(vaCollection, 14)                                                          \
    X(vaSingle, 15)                                                              \
    X(vaCurrency, 16)                                                            \
    X(vaDate, 17)                                                                \
    X(vaWString, 18)                                                             \
    X(vaInt64, 19)                                                               \
    X(vaUTF8String, 20)                                                          \
    X(vaDouble, 21)

/// A value tag. A tag byte read from a file may hold any value 0..255; only
/// vaNull..vaDouble name real tags.
enum TValueType : std::uint8_t {
#define FORMFILE_ENUM_ENTRY(name, tag) name = tag,
    FORMFILE_VALUE_TYPES(FORMFILE_ENUM_ENTRY)
#undef FORMFILE_ENUM_ENTRY
};

inline constexpr std::uint8_t LastValueType = vaDouble;

/// The tag's own name ("vaInt8"), or an empty view for a byte that is no tag.
constexpr std::string_view valueTypeName(std::uint8_t tag)
{
    constexpr std::array<std::string_view, LastValueType + 1> names = {
#define FORMFILE_NAME_ENTRY(name, tag) #name,
        FORMFILE_VALUE_TYPES(FORMFILE_NAME_ENTRY)
#undef FORMFILE_NAME_ENTRY
    };
    return tag <= LastValueType ? names[tag] : std::string_view();
}

/// The filer flags, the lower four bits of an object record's prefix byte.
enum TFilerFlag : std::uint8_t {
    ffInherited = 1, ///< not created: an existing component of that name is used
    ffChildPos = 2,  ///< a child position follows the prefix byte
    ffInline = 4,    ///< created with its inline state set
};
/// Bit 3 of the prefix byte: read and carried along, with no effect.
inline constexpr std::uint8_t ffUnnamedBit3 = 8;

/// "TPF0", the first four bytes of every skin file.
inline constexpr std::array<std::uint8_t, 4> FilerSignature = {0x54, 0x50, 0x46, 0x30};

/// A byte at the start of an object record of 0xF0 or above is a prefix byte.
inline constexpr std::uint8_t PrefixMarker = 0xF0;

} // namespace formfile
