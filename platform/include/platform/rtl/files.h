#pragma once
// The file system as the runtime library sees it.

#include "platform/text/ustring.h"

#include <string>

namespace platform {

/// True when FileName names a regular file, a link being judged by its target. A
/// directory, a link to one, a dangling link, and whatever is no regular file (a FIFO,
/// a device, a socket, whose reading could block or never end) count as missing. A
/// link counts only when its target can be opened for reading.
bool FileExists(const String& FileName);

/// The full path of FileName: absolute, with "." and ".." steps resolved.
String ExpandFileName(const String& FileName);

/// The whole content of a file, read as TMemoryStream.LoadFromFile describes.
std::string readWholeFile(const String& FileName);

} // namespace platform
