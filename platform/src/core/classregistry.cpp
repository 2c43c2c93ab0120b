/*
 * Keeps one table of persistent classes for the whole program, from an upper-cased name to its
 * class record. Registering a class files its ancestors too; a look-up folds the name the same way
 * and searches two groups in turn. One mutex guards the groups and the filing list, and each
 * public method takes it before calling the private helpers, which take no lock themselves.
 */
#include "platform/core/classregistry.h"

#include "platform/core/exceptions.h"
#include "platform/core/messages.h"
#include "platform/core/persistent.h"
#include "platform/text/strutils.h"

#include <array>
#include <map>
#include <mutex>

namespace platform {

namespace {

class ClassRegistry {
public:
    ClassRegistry() { fileInitialClasses(); }

    void registerClass(const ClassInfo& cls)
    {
        // Refused before the lock is taken, so the tables stay as they were.
        if (!cls.isPersistent()) throw EInvalidCast(std::string(msg::InvalidCast));
        std::lock_guard lock(m_mutex);
        walk(cls);
    }

    const ClassInfo* find(std::u16string_view name)
    {
        std::lock_guard lock(m_mutex);
        const String key = UpperCase(name);
        // Group 0 is asked first, so a control hides a class of the same name in group 1.
        for (const auto& group : m_groups) {
            const auto it = group.find(key);
            if (it != group.end()) return it->second;
        }
        return nullptr;
    }

    std::vector<const ClassInfo*> filed()
    {
        std::lock_guard lock(m_mutex);
        return m_filed;
    }

    void reset()
    {
        std::lock_guard lock(m_mutex);
        for (auto& group : m_groups) group.clear();
        m_filed.clear();
        // Runs with the mutex held, so it must go through walk and not registerClass: std::mutex
        // is not recursive.
        fileInitialClasses();
    }

private:
    using Group = std::map<String, const ClassInfo*>;

    void fileInitialClasses()
    {
        walk(classRegisteredAtStart());
    }

    // Files the class and its ancestors up to TPersistent or the first one registered.
    void walk(const ClassInfo& cls)
    {
        for (const ClassInfo* c = &cls; c && !isRegistered(*c); c = c->parent()) {
            file(*c);
            // TPersistent itself is filed, but nothing above it.
            if (c == &TPersistent::classInfo()) break;
        }
    }

    static std::size_t groupOf(const ClassInfo& cls)
    {
        return cls.isControl() || cls.hasFlag(cfGroupWithControls) ? 0 : 1;
    }

    bool isRegistered(const ClassInfo& cls) const
    {
        const Group& group = m_groups[groupOf(cls)];
        const auto it = group.find(UpperCase(cls.className()));
        // The record's address is compared too: a different class under a taken name counts as
        // unregistered, goes on to file and is refused there.
        return it != group.end() && it->second == &cls;
    }

    void file(const ClassInfo& cls)
    {
        const auto [it, added] = m_groups[groupOf(cls)].try_emplace(UpperCase(cls.className()), &cls);
        if (!added && it->second != &cls)
            throw EFilerError(formfile::formatMessage(msg::DuplicateClass, {toUtf8(cls.className())}));
        m_filed.push_back(&cls);
    }

    std::mutex m_mutex;
    std::array<Group, 2> m_groups; // 0: controls and their companions, 1: the other persistent classes
    std::vector<const ClassInfo*> m_filed;
};

ClassRegistry& registry()
{
    static ClassRegistry instance;
    return instance;
}

} // namespace

void RegisterClass(const ClassInfo& AClass) { registry().registerClass(AClass); }

const ClassInfo* GetClass(std::u16string_view ClassName) { return registry().find(ClassName); }

const ClassInfo& FindClass(std::u16string_view ClassName)
{
    if (const ClassInfo* cls = GetClass(ClassName)) return *cls;
    throw EClassNotFound(formfile::formatMessage(msg::ClassNotFound, {toUtf8(ClassName)}));
}

std::vector<const ClassInfo*> registeredClasses() { return registry().filed(); }

void resetClassRegistry() { registry().reset(); }

} // namespace platform
