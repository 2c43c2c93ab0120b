/*
 * Registers classes in the process-wide registry and checks which entries are filed, in what
 * order, and what a lookup by name then finds. Registering a class also files its ancestors, so
 * the tests note the size of the registry first and compare only the names added after it. Lookups
 * compare the addresses of ClassInfo objects, which tells apart two classes that share a name. The
 * registry outlives a single test, so the fixture resets it around each one.
 */
#include "platform/core/classregistry.h"
#include "platform/controls/controls.h"
#include "platform/core/exceptions.h"
#include "platform/imglist/imglist.h"
#include "platform/menus/menus.h"
#include "platform/stdctrls/stdctrls.h"
#include "platform/rtl/streams.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace platform;

namespace {

// The reset before a test gives it the starting content whatever ran earlier; the one after it
// keeps its registrations from other suites in the process.
class ClassRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { resetClassRegistry(); }
    void TearDown() override { resetClassRegistry(); }

    // The names of the classes filed since `before` classes were registered.
    static std::vector<std::u16string_view> filedSince(std::size_t before)
    {
        // This relies on new classes being appended: everything from index `before` on is new, in
        // the order it was filed.
        std::vector<std::u16string_view> names;
        const auto all = registeredClasses();
        for (std::size_t i = before; i < all.size(); ++i) names.push_back(all[i]->name());
        return names;
    }
};

using Names = std::vector<std::u16string_view>;

} // namespace

TEST_F(ClassRegistryTest, StartsWithTheMenuItemAndItsAncestors)
{
    // The class comes first and its ancestors follow, nearest first. The lookup below ignores
    // letter case.
    EXPECT_EQ(filedSince(0), (Names{u"TMenuItem", u"TComponent", u"TPersistent"}));
    EXPECT_EQ(GetClass(u"tmenuitem"), &TMenuItem::classInfo());
    EXPECT_EQ(GetClass(u"TButton"), nullptr);
}

TEST_F(ClassRegistryTest, RegistrationWalksUpToTheFirstRegisteredAncestor)
{
    const std::size_t start = registeredClasses().size();
    RegisterClass(TImageList::classInfo());
    // The walk stops at TComponent, which is there from the start, so three names are added and
    // not five.
    EXPECT_EQ(filedSince(start), (Names{u"TImageList", u"TDragImageList", u"TCustomImageList"}));
    const std::size_t after = registeredClasses().size();
    // Filing a class again changes nothing, nor does filing TDragImageList, which the walk from
    // TImageList already brought in.
    RegisterClass(TImageList::classInfo());
    RegisterClass(TDragImageList::classInfo());
    EXPECT_EQ(registeredClasses().size(), after);
    EXPECT_EQ(&FindClass(u"TDRAGIMAGELIST"), &TDragImageList::classInfo());
}

TEST_F(ClassRegistryTest, ANestedClassIsFiledUnderItsOwnName)
{
    RegisterClass(TScrollBarStyleHook::TScrollWindow::classInfo());
    EXPECT_EQ(GetClass(u"TScrollWindow"), &TScrollBarStyleHook::TScrollWindow::classInfo());
}

TEST_F(ClassRegistryTest, ANameHeldByAnotherClassOfTheSameGroupFails)
{
    RegisterClass(TButton::classInfo());
    // A control that calls itself TButton, below a control of its own.
    const ClassInfo impostor(u"TButton", &TWinControl::classInfo(), u"Elsewhere");
    // The child's own name is free; the clash comes one step up, at its parent.
    const ClassInfo child(u"TImpostorChild", &impostor, u"Elsewhere");
    const std::size_t before = registeredClasses().size();
    try {
        RegisterClass(child);
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test too.
        FAIL() << "no error";
    } catch (const EFilerError& e) {
        EXPECT_STREQ(e.what(), "A class named TButton already exists");
    }
    // The walk files each class before it looks at the parent, and an error does not undo that:
    // the child stays although its parent was refused.
    EXPECT_EQ(filedSince(before), (Names{u"TImpostorChild"}));
    EXPECT_EQ(GetClass(u"TButton"), &TButton::classInfo());
    // The lock was given back: the next registration goes through.
    RegisterClass(TEdit::classInfo());
    EXPECT_EQ(GetClass(u"TEdit"), &TEdit::classInfo());
}

TEST_F(ClassRegistryTest, ControlsAreFiledApartFromOtherPersistentClasses)
{
    RegisterClass(TButton::classInfo());
    // The same name as the button, but descended from TPersistent and not from TControl, so it
    // belongs to the other group and is accepted. The lookup still finds the control.
    const ClassInfo plain(u"TButton", &TPersistent::classInfo(), u"Elsewhere");
    RegisterClass(plain);
    EXPECT_EQ(GetClass(u"TButton"), &TButton::classInfo());
    // The menu item is filed with the controls: a plain persistent TMenuItem is no clash.
    const ClassInfo plainMenuItem(u"TMenuItem", &TPersistent::classInfo(), u"Elsewhere");
    EXPECT_NO_THROW(RegisterClass(plainMenuItem));
    // The same name again, now below TControl, meets the menu item in its own group and is
    // refused.
    const ClassInfo controlMenuItem(u"TMenuItem", &TControl::classInfo(), u"Elsewhere");
    EXPECT_THROW(RegisterClass(controlMenuItem), EFilerError);
}

TEST_F(ClassRegistryTest, TakesOnlyPersistentClassesAndReportsUnknownNames)
{
    const std::size_t before = registeredClasses().size();
    try {
        // A stream class does not descend from TPersistent, so it is refused before anything is
        // filed.
        RegisterClass(TMemoryStream::classInfo());
        FAIL() << "no error";
    } catch (const EInvalidCast& e) {
        EXPECT_STREQ(e.what(), "Invalid class typecast");
    }
    EXPECT_EQ(registeredClasses().size(), before);
    try {
        // FindClass throws for an unknown name, where GetClass returns null.
        FindClass(u"TPanel");
        FAIL() << "no error";
    } catch (const EClassNotFound& e) {
        EXPECT_STREQ(e.what(), "Class TPanel not found");
    }
}

TEST_F(ClassRegistryTest, ConcurrentRegistrationsFileEachClassOnce)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            // Both classes share ancestors, and the repeats make the threads meet while some are
            // still filing and others find the work done.
            for (int i = 0; i < 50; ++i) {
                RegisterClass(TButton::classInfo());
                RegisterClass(TEdit::classInfo());
            }
        });
    // All threads must have ended before the registry is read and counted.
    for (auto& thread : threads) thread.join();
    const auto all = registeredClasses();
    // Each pair is compared once, by address, so a class filed twice by two threads would show.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i], all[j]);
    EXPECT_EQ(all.size(), 3u + 7u); // TButton's five and TEdit's two
}
