/*
 * Answers questions about a class from its record: its short name, its ancestry, and whether it
 * can be created as a component. The ancestry tests follow the parent links up from the class.
 */
#include "platform/classinfo.h"

#include "platform/component.h"
#include "platform/controls.h"
#include "platform/exceptions.h"
#include "platform/messages.h"

namespace platform {

std::u16string_view ClassInfo::className() const noexcept
{
    // Type arguments of a generic class carry module names with dots of their own.
    const std::size_t dot = m_name.substr(0, m_name.find(u'<')).rfind(u'.');
    // System.Classes.TList gives TList, and a name without a dot before any type arguments is
    // returned whole.
    return dot == std::u16string_view::npos ? m_name : m_name.substr(dot + 1);
}

bool ClassInfo::inheritsFrom(const ClassInfo& ancestor) const noexcept
{
    // The walk starts at the class itself, so a class inherits from itself. Records are compared
    // by address, which requires a single record for each class.
    for (const ClassInfo* c = this; c; c = c->m_parent)
        if (c == &ancestor) return true;
    return false;
}

bool ClassInfo::isPersistent() const { return inheritsFrom(TPersistent::classInfo()); }
bool ClassInfo::isComponent() const { return inheritsFrom(TComponent::classInfo()); }
bool ClassInfo::isControl() const { return inheritsFrom(TControl::classInfo()); }

TComponent* ClassInfo::createComponent(TComponent* owner) const
{
    // A class without a factory cannot be created this way and raises EInvalidCast.
    if (!m_factory) throw EInvalidCast(std::string(msg::InvalidCast));
    return m_factory(owner);
}

} // namespace platform
