// OmbrelU's registration: the carried classes that a class list names go to the class
// registry.

#include "program/ombrelu.h"

#include "platform/core/classregistry.h"
#include "platform/core/rtti.h"
#include "platform/text/strutils.h"
#include "program/catalogue.h"

namespace OmbrelU {

using namespace platform;

void RegisterComponentFromBin(const String& BinFile)
{
    TStringList classList;
    GetClassListFromBinFile(BinFile, classList);
    RegisterComponentFromList(classList);
}

void RegisterComponentFromList(TStringList& StringList) { detail::registerEntries(StringList, {}); }

void detail::registerEntries(TStringList& StringList, const EntryObserver& observe)
{
    StringListDuplicatesRemove(StringList);
    const int count = StringList.Count();
    for (int i = 0; i < count; ++i) {
        const String entry = StringList.Get(i);
        const ClassInfo* found = entry.empty() ? nullptr : FindAnyClass(entry);
        const std::size_t before = observe ? registeredClasses().size() : 0;
        // The registry takes only persistent classes. An entry that ends on any other
        // class (an exception, a stream, TObject, the program's own TEvent) registers
        // nothing: the form reader creates only components, so such a class is of no
        // use to it.
        if (found && found->isPersistent()) RegisterClass(*found);
        if (observe) {
            const std::vector<const ClassInfo*> all = registeredClasses();
            observe(entry, found, std::span(all).subspan(before));
        }
    }
}

const ClassInfo* detail::FindAnyClass(const String& Name)
{
    const TRttiContext context(program::programModules());
    for (const TRttiType* type : context.GetTypes()) {
        if (!type->IsInstance()) continue;
        // Matching a whole name and matching its end are one test: the first class
        // in catalogue order that ends with Name wins.
        if (AnsiEndsText(Name, type->Name())) return type->MetaclassType();
    }
    return nullptr;
}

} // namespace OmbrelU
