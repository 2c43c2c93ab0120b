/*
 * Assignment asks the source: Assign calls its AssignTo, whose default calls the destination's
 * AssignError, so a pair that neither class handles ends in EConvertError.
 */
#include "platform/persistent.h"

#include "platform/classinfo.h"
#include "platform/exceptions.h"
#include "platform/messages.h"
#include "platform/modules.h"
#include "platform/ustring.h"

namespace platform {

PLATFORM_CLASS_RECORD(TPersistent, TObject, module::Classes)

void TPersistent::Assign(const TPersistent* Source)
{
    // AssignError throws, so a null source, shown as "nil", is not dereferenced below.
    if (!Source) AssignError(nullptr);
    Source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* Dest) const { Dest->AssignError(this); }

void TPersistent::AssignError(const TPersistent* Source) const
{
    const std::string sourceName = Source ? toUtf8(Source->ClassName()) : std::string("nil");
    throw EConvertError(formfile::formatMessage(msg::AssignError, {sourceName, toUtf8(ClassName())}));
}

} // namespace platform
