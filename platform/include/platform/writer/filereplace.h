#pragma once
// Replacing a file as a whole: the new bytes go to a temporary file beside it, which
// takes the old file's place by a rename only once every byte is written, so that a
// failure or a kill on the way never leaves a file half written.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// Writes `bytes` to `path` through a temporary file in the same folder; the file keeps
/// the permissions of the one it replaces. `beforeRename`, when given, runs once the
/// temporary file is written and closed, just before the rename. On failure the
/// temporary file is removed, `path` is unchanged, and EWriteError names the path and
/// the system's reason: "Cannot create file "%s". %s".
void ReplaceFileContents(const std::string& path, std::string_view bytes,
                         const std::function<void()>& beforeRename = {});

} // namespace platform
