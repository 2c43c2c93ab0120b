#pragma once
// OmbrelU: run-time form loading. Extracts the class names that a skin uses and
// registers the carried classes that they name.

#include "platform/core/classinfo.h"
#include "platform/core/component.h"
#include "platform/reader/formreader.h"
#include "platform/rtl/stringlist.h"
#include "platform/text/ustring.h"

#include <functional>
#include <span>

namespace OmbrelU {

using platform::String;
using platform::TStringList;

/// Replaces ClassList's contents by the class list of the skin file BinFile: the file
/// is converted to its text rendering, whose bytes are read in the ANSI code page, and
/// the text goes to GetClassListFromString; ClassList is set to dupIgnore first. A
/// file that cannot be opened or read, or is no skin, fails before ClassList changes.
void GetClassListFromBinFile(const String& BinFile, TStringList& ClassList);

/// Replaces ClassList's contents by the names after the first colon of every line of
/// Source that mentions "object" in any case: trimmed, form classes as "TForm", frame
/// classes as "TFrame". Afterwards the list is sorted, free of duplicates under the
/// name comparison, set to dupIgnore and case-insensitive.
void GetClassListFromString(String Source, TStringList& ClassList);

/// Turns Component into the component that the skin file FileName describes: registers
/// the classes the file names, destroys what Component owns, reads the file into it
/// with the form reader and files it last under the application object. Does nothing
/// for no component or a path that is no existing file; every other failure leaves as
/// an exception, the memory stream released.
void LoadComponentFromBinFile(platform::TComponent* Component, const String& FileName);

/// The same, with the form reader steered by the policy given (a preview's takes
/// liberties with skins that the program refuses).
void LoadComponentFromBinFile(platform::TComponent* Component, const String& FileName,
                              const platform::ReadPolicy& Policy);

/// Registers every carried class that the skin file BinFile names, with its ancestors.
void RegisterComponentFromBin(const String& BinFile);

/// Reduces StringList to distinct names in order (as StringListDuplicatesRemove), then
/// registers, for each non-empty entry, the class that FindAnyClass finds for it.
void RegisterComponentFromList(TStringList& StringList);

namespace detail {

/// Sorts stringList by the name comparison and keeps the first of each run of equal
/// names; the list ends sorted, set to dupIgnore and case-insensitive.
void StringListDuplicatesRemove(TStringList& stringList);

/// The first class of the catalogue whose name ends with Name (letter case ignored);
/// null when there is none.
const platform::ClassInfo* FindAnyClass(const String& Name);

/// Told, for each entry that RegisterComponentFromList looks at, what FindAnyClass
/// found (null for none or an empty entry) and which classes the registration filed.
using EntryObserver = std::function<void(const String& entry, const platform::ClassInfo* found,
                                         std::span<const platform::ClassInfo* const> added)>;

/// RegisterComponentFromList, reporting each entry to observe.
void registerEntries(TStringList& StringList, const EntryObserver& observe);

} // namespace detail

} // namespace OmbrelU
