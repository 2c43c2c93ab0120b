#pragma once
// The class registry: the persistent classes that the form reader can create or
// find by name. Registered classes stay for the life of the process. Before any of the
// program's own code runs it holds TMenuItem with its ancestors TComponent and
// TPersistent.

#include "platform/core/classinfo.h"

#include <string_view>
#include <vector>

namespace platform {

/// Files AClass and then each ancestor in turn under its class name, stopping after
/// TPersistent or at the first class already registered (so registering a class again
/// changes nothing). Controls, and the components filed with them, are kept apart from
/// the other persistent classes; a name that a different class already holds in the
/// same group fails with EFilerError "A class named %s already exists", the classes
/// filed before staying filed. The registry's lock is held for the whole walk. AClass
/// must descend from TPersistent (EInvalidCast otherwise).
void RegisterClass(const ClassInfo& AClass);

/// The registered class of that name, letter case ignored; null when there is none.
const ClassInfo* GetClass(std::u16string_view ClassName);

/// As GetClass; EClassNotFound "Class %s not found" when there is none.
const ClassInfo& FindClass(std::u16string_view ClassName);

/// Every registered class in the order in which they were filed, the initial ones
/// first.
std::vector<const ClassInfo*> registeredClasses();

/// The class that the platform files before any of the program's code runs (with its
/// ancestors): defined by the module that declares it, so that the registry names none
/// of its descendants.
const ClassInfo& classRegisteredAtStart();

/// Back to the state before the program's code ran, as in a process that has just
/// started: only the initial classes are registered.
void resetClassRegistry();

} // namespace platform
