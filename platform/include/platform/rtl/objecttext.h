#pragma once
// The skin-to-text converter over streams.

#include "platform/rtl/streams.h"

namespace platform {

/// Converts the skin that starts at Input's position into its text rendering and
/// writes the rendering's bytes to Output. Nothing is written when the skin cannot be
/// read: the converter's EReadError or ERangeError passes unchanged. Input's position
/// is left where it was.
void ObjectBinaryToText(TStream& Input, TStream& Output);

} // namespace platform
