/*
 * Checks ownership, notices and naming of components through what a caller can observe: the order
 * of an owner's list, the results of lookups by name and a log of events. Probe objects append to
 * a vector that belongs to the test, so the vector is declared before them and outlives them, and
 * it is usually cleared after the set-up so that the expected entries cover one operation.
 * Components made with new go with their owner or, without one, are released through
 * TComponent::Free. Those on the stack are declared after their owner and so are destroyed before
 * it.
 */
#include "platform/core/component.h"
#include "platform/core/exceptions.h"
#include "platform/stdctrls/stdctrls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// A component that writes down its notices and its destruction.
class Probe : public TComponent {
public:
    // The log is held by reference and must outlive the probe, whose destructor still writes to
    // it. The tag is a copy of the first name, so later renaming does not change how the probe
    // signs its entries.
    Probe(TComponent* owner, std::u16string name, std::vector<std::string>& log)
        : TComponent(owner), m_log(log), m_tag(toUtf8(name))
    {
        listenToNotifications();
        SetName(name);
    }
    // A derived destructor runs before that of TComponent. An owned component logged ahead of this
    // entry was therefore gone before the destruction of its owner began.
    ~Probe() override { m_log.push_back("destroy " + m_tag); }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        // An entry reads receiver, operation, subject, as in "Owner remove A". It is written
        // before the base class handles the notice, and whatever is not opInsert counts as a
        // removal.
        m_log.push_back(m_tag + (Operation == opInsert ? " insert " : " remove ") + toUtf8(AComponent->Name()));
        TComponent::Notification(AComponent, Operation);
    }

private:
    std::vector<std::string>& m_log;
    std::string m_tag;
};

std::vector<String> namesOf(const TComponent& owner)
{
    std::vector<String> names;
    for (int i = 0; i < owner.ComponentCount(); ++i) names.push_back(owner.Components(i)->Name());
    return names;
}

} // namespace

TEST(Component, OwnedListKeepsInsertionOrderAndRejectsBadIndexes)
{
    std::vector<std::string> log;
    TComponent owner(nullptr);
    new Probe(&owner, u"A", log);
    new Probe(&owner, u"B", log);
    EXPECT_EQ(namesOf(owner), (std::vector<String>{u"A", u"B"}));
    EXPECT_EQ(owner.Components(1)->ComponentIndex(), 1);
    // With two components the valid indexes are 0 and 1, so 2 is the first beyond the end and -1
    // the first before the start.
    for (int bad : {2, -1}) {
        try {
            owner.Components(bad);
            ADD_FAILURE() << "no error for " << bad;
        } catch (const EListError& e) {
            EXPECT_EQ(e.message(), "List index out of bounds (" + std::to_string(bad) + ")");
        }
    }
    // An index past the end is taken as the last place instead of being refused: A moves from 0 to
    // 1.
    owner.Components(0)->SetComponentIndex(5);
    EXPECT_EQ(namesOf(owner), (std::vector<String>{u"B", u"A"}));
}

TEST(Component, OwnerDestroysWhatItOwnsLastFirst)
{
    std::vector<std::string> log;
    {
        auto* owner = new TComponent(nullptr);
        auto* a = new Probe(owner, u"A", log);
        // AChild belongs to A and not to the outer owner, so it has to go as a part of freeing A,
        // after B.
        new Probe(a, u"AChild", log);
        new Probe(owner, u"B", log);
        log.clear();
        TComponent::Free(owner);
    }
    // Components leave the list before they go: nobody is told of these removals. What a
    // component owns goes before the component's own destructor runs.
    EXPECT_EQ(log, (std::vector<std::string>{"destroy B", "destroy AChild", "destroy A"}));
}

TEST(Component, ADestroyedComponentLeavesItsOwnerWhoseComponentsAreTold)
{
    std::vector<std::string> log;
    Probe owner(nullptr, u"Owner", log);
    auto* a = new Probe(&owner, u"A", log);
    new Probe(&owner, u"B", log);
    log.clear();
    TComponent::Free(a);
    EXPECT_EQ(namesOf(owner), (std::vector<String>{u"B"}));
    // The owner hears first, then its components from the last to the first, with A itself among
    // them. A must still bear its name while the notices go out, and its destructor runs after
    // them.
    EXPECT_EQ(log, (std::vector<std::string>{"Owner remove A", "B remove A", "A remove A", "destroy A"}));
}

TEST(Component, FreeNotificationTiesComponentsOfAnyOwnersBothWays)
{
    std::vector<std::string> log;
    Probe watcher(nullptr, u"Watcher", log);
    // None of these components has an owner, so a notice can reach them through the tie alone.
    auto* a = new Probe(nullptr, u"A", log);
    auto* b = new Probe(nullptr, u"B", log);
    watcher.FreeNotification(a);
    // A second request for the same component must not double the notice: "Watcher remove A" is
    // expected once.
    watcher.FreeNotification(a); // once
    watcher.FreeNotification(b);
    // The tie to B is undone again, which is why freeing B logs nothing but its own destruction.
    watcher.RemoveFreeNotification(b);
    log.clear();
    TComponent::Free(b);
    TComponent::Free(a);
    EXPECT_EQ(log, (std::vector<std::string>{"destroy B", "Watcher remove A", "destroy A"}));
    // The tie goes with either side: the watcher that goes first tells the other.
    auto* c = new Probe(nullptr, u"C", log);
    auto* early = new Probe(nullptr, u"Early", log);
    early->FreeNotification(c);
    log.clear();
    TComponent::Free(early);
    EXPECT_EQ(log, (std::vector<std::string>{"C remove Early", "destroy Early"}));
    log.clear();
    // The tie ended with the watcher, so C must not try to tell a component that no longer exists.
    TComponent::Free(c);
    EXPECT_EQ(log, (std::vector<std::string>{"destroy C"}));
}

TEST(Component, InsertComponentMovesAComponentToTheEndWithoutANameTest)
{
    std::vector<std::string> log;
    Probe oldOwner(nullptr, u"Old", log);
    Probe newOwner(nullptr, u"New", log);
    auto* moving = new Probe(&oldOwner, u"Button1", log);
    new Probe(&oldOwner, u"Stay", log);
    // This name equals that of the moving component except for case. SetName would refuse it among
    // siblings, but InsertComponent lets both stand.
    new Probe(&newOwner, u"BUTTON1", log);
    log.clear();
    newOwner.InsertComponent(moving);
    EXPECT_EQ(moving->Owner(), &newOwner);
    EXPECT_EQ(namesOf(oldOwner), (std::vector<String>{u"Stay"}));
    EXPECT_EQ(namesOf(newOwner), (std::vector<String>{u"BUTTON1", u"Button1"}));
    // The removal is complete before the insertion starts. In both halves the owner hears first
    // and its components follow from last to first, so Button1, filed at the end of the new list,
    // hears of its insertion before BUTTON1.
    EXPECT_EQ(log, (std::vector<std::string>{"Old remove Button1", "Stay remove Button1", "Button1 remove Button1",
                                             "New insert Button1", "Button1 insert Button1", "BUTTON1 insert Button1"}));
    // Re-filing under the same owner moves it to the end.
    newOwner.InsertComponent(newOwner.Components(0));
    EXPECT_EQ(namesOf(newOwner), (std::vector<String>{u"Button1", u"BUTTON1"}));
}

TEST(Component, NamingRules)
{
    TComponent owner(nullptr);
    TComponent other(&owner);
    other.SetName(u"Button1");
    // The sibling named with a small a-umlaut gives the capital one in the cases something to
    // clash with, if folding went beyond ASCII.
    TComponent umlaut(&owner);
    umlaut.SetName(u"\u00e4");
    // A null error means that the name must be accepted.
    struct Case { const char* name; String newName; const char* error; };
    const Case cases[] = {
        {"identifier", u"Edit_2", nullptr},
        {"cyrillic identifier", u"\u041a\u043d\u043e\u043f\u043a\u0430", nullptr},
        {"empty", u"", nullptr},
        {"a sibling's name in other case", u"BUTTON1", "A component named BUTTON1 already exists"},
        {"non-ASCII letters are not folded", u"\u00c4", nullptr},
        {"leading digit", u"1Button", "''1Button'' is not a valid component name"},
        {"dotted", u"Form1.Button1", "''Form1.Button1'' is not a valid component name"},
        {"space", u"My Button", "''My Button'' is not a valid component name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The subject lives for one round, so a name accepted in one case cannot clash in the
        // next.
        TComponent subject(&owner);
        // A known earlier name lets the error branch show that a refused name leaves the old one
        // in place.
        subject.SetName(u"Start");
        try {
            subject.SetName(c.newName);
            // Getting here means that SetName did not throw, so a case that expects an error fails
            // on this line.
            EXPECT_EQ(c.error, nullptr);
            EXPECT_EQ(subject.Name(), c.newName);
        } catch (const EComponentError& e) {
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_STREQ(e.what(), c.error);
            EXPECT_EQ(subject.Name(), u"Start");
        }
    }
    // The name it bears, in another case, clashes with nobody; without an owner nothing clashes.
    other.SetName(u"BUTTON1");
    EXPECT_EQ(other.Name(), u"BUTTON1");
    TComponent loose(nullptr);
    loose.SetName(u"Button1");
    EXPECT_EQ(loose.Name(), u"Button1");
}

TEST(Component, FindComponentFoldsAsciiCaseOnly)
{
    TComponent owner(nullptr);
    TComponent first(&owner);
    first.SetName(u"Button1");
    TComponent second(&owner);
    second.SetName(u"\u00c4rger");
    EXPECT_EQ(owner.FindComponent(u"bUTTON1"), &first);
    // The capital umlaut matches itself and the ASCII letters after it are folded; with a small
    // umlaut the same search finds nothing.
    EXPECT_EQ(owner.FindComponent(u"\u00c4RGER"), &second);
    EXPECT_EQ(owner.FindComponent(u"\u00e4rger"), nullptr);
    EXPECT_EQ(owner.FindComponent(u""), nullptr);
    EXPECT_EQ(owner.FindComponent(u"Button2"), nullptr);
}

TEST(Component, ThousandsOfNamesStayFoundAsComponentsComeGoAndAreRenamed)
{
    // Enough names for the owner's index to grow several times, and removals and
    // renamings in between, each of which must leave every other name reachable.
    TComponent owner(nullptr);
    std::vector<TComponent*> parts;
    for (int i = 0; i < 3000; ++i) {
        parts.push_back(new TComponent(&owner));
        parts.back()->SetName(u"Part" + fromUtf8(std::to_string(i)));
    }
    // The indexes fall into three groups of 1000: multiples of 3 are freed, those with remainder 1
    // are renamed and the rest stay as they were. The pointers of the first group dangle from here
    // on and must not be used.
    for (int i = 0; i < 3000; i += 3) TComponent::Free(parts[static_cast<std::size_t>(i)]);
    for (int i = 1; i < 3000; i += 3) parts[static_cast<std::size_t>(i)]->SetName(u"Renamed" + fromUtf8(std::to_string(i)));
    for (int i = 0; i < 3000; ++i) {
        const String number = fromUtf8(std::to_string(i));
        // Both searches use another case than the names were given in, so they also depend on
        // folding.
        const TComponent* before = owner.FindComponent(u"PART" + number);
        const TComponent* after = owner.FindComponent(u"renamed" + number);
        switch (i % 3) {
        case 0: EXPECT_EQ(before, nullptr) << i; EXPECT_EQ(after, nullptr) << i; break;
        case 1: EXPECT_EQ(before, nullptr) << i; EXPECT_EQ(after, parts[static_cast<std::size_t>(i)]) << i; break;
        default: EXPECT_EQ(before, parts[static_cast<std::size_t>(i)]) << i; EXPECT_EQ(after, nullptr) << i; break;
        }
    }
    // Part 1 got the name Renamed1 by renaming, and such a name blocks a sibling just as a first
    // name does.
    EXPECT_THROW(parts[2]->SetName(u"RENAMED1"), EComponentError);
}

TEST(Component, ClassRecordsConstructComponentsWithAnOwner)
{
    TComponent owner(nullptr);
    TComponent* made = TButton::classInfo().createComponent(&owner);
    // The record returns a plain TComponent pointer, so the cast checks the type that was really
    // built.
    ASSERT_NE(dynamic_cast<TButton*>(made), nullptr);
    EXPECT_EQ(made->ClassName(), u"TButton");
    EXPECT_EQ(made->Owner(), &owner);
    EXPECT_EQ(owner.ComponentCount(), 1);
    EXPECT_TRUE(made->InheritsFrom(TWinControl::classInfo()));
    EXPECT_FALSE(made->InheritsFrom(TGraphicControl::classInfo()));

    TComponent* nested = TScrollBarStyleHook::TScrollWindow::classInfo().createComponent(nullptr);
    EXPECT_EQ(nested->ClassName(), u"TScrollWindow");
    // For a nested class the record's name includes the enclosing class, while ClassName gives the
    // last part alone.
    EXPECT_EQ(nested->ClassType().name(), u"TScrollBarStyleHook.TScrollWindow");
    TComponent::Free(nested);

    EXPECT_FALSE(TPersistent::classInfo().canCreate());
    // A class that cannot be created answers with an exception, not with a null pointer.
    EXPECT_THROW(TPersistent::classInfo().createComponent(&owner), EInvalidCast);
}
