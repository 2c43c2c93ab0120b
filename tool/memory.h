#pragma once
// How the tool's process uses memory.

namespace tool {

/// Sets the allocator up for commands that read a skin of megabytes, render it as text
/// and load it, each step making and dropping blocks of the file's size and more: freed
/// memory stays with the allocator for the next step, and the heap asks the system for
/// huge pages where the system gives them on request, so that building a hundred thousand
/// components is not a page fault every four kilobytes.
void prepareMemory();

} // namespace tool
