/*
 * Checks the published-property tables of the platform classes, the values that objects hold
 * behind them, and the lookups a form reader makes in both. Table tests ask a ClassInfo for a row
 * and compare its kind, default and role; object tests send values through SetPropValue or typed
 * setters and read them back. Values that a class streams by its own code go through readOwn and
 * writeOwn, which join hand-built bytes, a TReader and a SkinWriter. The tests share no objects,
 * but inside a test the order of steps counts wherever log entries, reader positions or component
 * counts add up.
 */
#include "platform/core/exceptions.h"
#include "platform/dialogs/dialogs.h"
#include "platform/extctrls/extctrls.h"
#include "platform/forms/datamodule.h"
#include "platform/forms/forms.h"
#include "platform/graphics/graphics.h"
#include "platform/imglist/imglist.h"
#include "platform/menus/menus.h"
#include "platform/reader/pathresolver.h"
#include "platform/rtl/stringlist.h"
#include "platform/stdctrls/stdctrls.h"

#include "formfile/reader.h"
#include "formfile/skinwriter.h"

#include "listener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using testsupport::Listener;

namespace {

// Spot checks of the tables against the class reference, where a slip in copying is
// easy: defaults that differ between classes, always-written rows, kinds, roles, and
// properties that one class publishes and another only declares.
struct Row {
    // A function rather than a reference, so the table holds no ClassInfo itself; the loop calls
    // it when the row's turn comes.
    const ClassInfo& (*cls)();
    const char* prop;
    TTypeKind kind; // tkUnknown: not published
    bool hasDefault = true;
    // Compared even when hasDefault is false: TForm's Color has no default for streaming, yet its
    // row must still carry -16777201.
    std::int64_t def = 0;
};

// Gives null for a name the class does not publish. Tests that dereference the result at once rely
// on the row being there.
const TPropInfo* find(const ClassInfo& cls, std::string_view name) { return cls.findProperty(name); }

// Value bytes written by hand.
std::string raw(std::initializer_list<int> bytes)
{
    // Built byte by byte so that zeros survive; a string made from a plain literal would end at
    // the first one. Taking ints lets callers write values above 0x7F without a cast.
    std::string out;
    for (int b : bytes) out += static_cast<char>(b);
    return out;
}
// A tag byte, one length byte, then the text: "one" becomes 06 03 6F 6E 65. The single length byte
// limits the text to 255 bytes.
std::string str(std::string_view text) { return std::string(1, '\x06') + char(text.size()) + std::string(text); }
std::string binary(std::string_view bytes)
{
    // The length takes four bytes after the tag, lowest first, so three bytes of data start with
    // 0A 03 00 00 00.
    const auto n = static_cast<std::uint32_t>(bytes.size());
    std::string out = "\x0A";
    for (int i = 0; i < 4; ++i) out += char((n >> (8 * i)) & 0xFF);
    return out + std::string(bytes);
}

// Turns a thrown message into a value that EXPECT_EQ can compare. An action that does not throw
// yields "no error", which matches none of the expected messages; an exception of an unrelated
// type passes through and fails the test.
template <class F>
std::string errorOf(F&& action)
{
    try {
        action();
    } catch (const formfile::Exception& e) {
        return e.message();
    }
    return "no error";
}

} // namespace

TEST(PropertyTables, SpotChecksAgainstTheClassReference)
{
    // Ordinal defaults are compared as signed numbers, so a color with its top byte set is
    // negative: 0xFF00000F is -16777201. A set's default is its bit mask: 7 means members 0, 1 and
    // 2, and the dialog's Options start with members 2 and 19.
    const Row rows[] = {
        {&TLabel::classInfo, "AutoSize", tkEnumeration, true, 1},
        {&TEdit::classInfo, "AutoSize", tkEnumeration, true, 1},
        {&TImage::classInfo, "AutoSize", tkEnumeration, true, 0},
        {&TForm::classInfo, "Visible", tkEnumeration, true, 0},
        {&TButton::classInfo, "Visible", tkEnumeration, true, 1},
        {&TForm::classInfo, "ParentFont", tkEnumeration, true, 0},
        {&TButton::classInfo, "ParentFont", tkEnumeration, true, 1},
        {&TLabel::classInfo, "ParentColor", tkEnumeration, true, 1},
        {&TEdit::classInfo, "ParentColor", tkEnumeration, true, 0},
        {&TMargins::classInfo, "Left", tkInteger, true, 3},
        {&TPadding::classInfo, "Bottom", tkInteger, true, 0},
        {&TEdit::classInfo, "Color", tkInteger, true, -16777211},
        {&TForm::classInfo, "Color", tkInteger, false, -16777201},
        {&TButton::classInfo, "Left", tkInteger, false},
        {&TButton::classInfo, "Caption", tkUString, false},
        {&TForm::classInfo, "OldCreateOrder", tkEnumeration, false},
        {&TEdit::classInfo, "PasswordChar", tkWChar, true, 0},
        {&TButton::classInfo, "DragCursor", tkInteger, true, -12},
        {&TButton::classInfo, "TabOrder", tkInteger, true, -1},
        {&TTimer::classInfo, "Interval", tkInteger, true, 1000},
        {&TScrollBar::classInfo, "Max", tkInteger, true, 100},
        {&TImageList::classInfo, "Height", tkInteger, true, 16},
        {&TImageList::classInfo, "ColorDepth", tkEnumeration, true, 1},
        {&TForm::classInfo, "BorderIcons", tkSet, true, 7},
        {&TOpenDialog::classInfo, "Options", tkSet, true, (1 << 2) | (1 << 19)},
        {&TMenuItem::classInfo, "AutoHotkeys", tkEnumeration, true, 2},
        {&TControlScrollBar::classInfo, "Increment", tkInteger, true, 8},
        // Published on some classes only.
        {&TForm::classInfo, "Action", tkClass},
        {&TMenuItem::classInfo, "Action", tkClass},
        {&TLabel::classInfo, "Action", tkUnknown},
        {&TEdit::classInfo, "Action", tkUnknown},
        {&TScrollBar::classInfo, "OnClick", tkUnknown},
        {&TButton::classInfo, "OnDblClick", tkUnknown},
        {&TButton::classInfo, "OnGesture", tkUnknown},
        {&TLabel::classInfo, "OnGesture", tkMethod},
        {&TImage::classInfo, "Caption", tkUnknown},
        {&TImage::classInfo, "Color", tkUnknown},
        {&TImage::classInfo, "BiDiMode", tkUnknown},
        {&TForm::classInfo, "OnEnter", tkUnknown},
        {&TForm::classInfo, "OnEndDrag", tkUnknown},
        {&TControl::classInfo, "Font", tkUnknown},
        {&TWinControl::classInfo, "Padding", tkUnknown},
        {&TDataModule::classInfo, "OnCreate", tkMethod},
    };
    for (const Row& row : rows) {
        const ClassInfo& cls = row.cls();
        // Names the class and property in a failure, since the expectations below are the same
        // lines for all rows.
        SCOPED_TRACE(toUtf8(cls.name()) + "." + row.prop);
        const TPropInfo* prop = find(cls, row.prop);
        // Here a missing row is the correct result, so the check must come before the pointer is
        // used.
        if (row.kind == tkUnknown) {
            EXPECT_EQ(prop, nullptr);
            continue;
        }
        // An assertion, because the lines below dereference prop; a missing row therefore ends the
        // test and the later rows go unchecked.
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->kind(), row.kind);
        // Object and event rows are checked for kind alone. Their hasDefault and def in the table
        // are just the initial values of Row and say nothing about the property.
        if (row.kind == tkClass || row.kind == tkMethod) continue;
        EXPECT_EQ(prop->HasDefault, row.hasDefault);
        EXPECT_EQ(prop->OrdDefault, row.def);
    }

    // What class properties hold.
    EXPECT_EQ(find(TButton::classInfo(), "Font")->role(), ClassRole::SubObject);
    // Menu refers to another component, whereas Font above is an object that belongs to its
    // holder. The role is what tells the two apart, as both are of kind tkClass.
    EXPECT_EQ(find(TForm::classInfo(), "Menu")->role(), ClassRole::Reference);
    EXPECT_EQ(find(TFileOpenDialog::classInfo(), "FileTypes")->role(), ClassRole::Collection);
    EXPECT_TRUE(find(TMainMenu::classInfo(), "Items")->ReadOnly);
    // Size is worked out from Height, so storing it as well would write the same fact twice.
    EXPECT_FALSE(find(TFont::classInfo(), "Size")->Stored);
    // A string has no ordinal default, so its starting value is asked for as a PropValue.
    EXPECT_EQ(find(TFont::classInfo(), "Name")->initialValue(), PropValue(String(u"Tahoma")));
}

// Results are compared as pointers: a different spelling must lead to the very same row, not to a
// similar one.
TEST(PropertyTables, NamesAreFoundInAnyAsciiLetterCaseAndOnlyThen)
{
    const TPropInfo* tabOrder = find(TEdit::classInfo(), "TabOrder");
    ASSERT_NE(tabOrder, nullptr);
    for (const char* name : {"taborder", "TABORDER", "tAbOrDeR"}) EXPECT_EQ(find(TEdit::classInfo(), name), tabOrder) << name;
    // Inherited rows too; and nothing for a name that differs in more than case.
    EXPECT_EQ(find(TEdit::classInfo(), "hint"), find(TEdit::classInfo(), "Hint"));
    // 0xC1 is 'A' with the high bit set, which catches a comparison that drops that bit. The
    // literal is split after it because the following b would otherwise be read as another hex
    // digit.
    for (const char* name : {"Tab Order", "TabOrder ", "TabOrde", "Tab0rder", "T\xC1" "bOrder", ""})
        EXPECT_EQ(find(TEdit::classInfo(), name), nullptr) << name;
}

// Property types carry their own range and identifiers, so the same name can be valid for one
// property and unknown to another.
TEST(PropertyTypes, SubRangesIdentifiersAndOrdinalSizes)
{
    // enumValue ignores letter case and gives -1 for a name outside the type's range, as with
    // bsSizeable on an edit control.
    const TTypeInfo& borderStyle = *find(TEdit::classInfo(), "BorderStyle")->PropType;
    EXPECT_EQ(borderStyle.enumValue("bsSingle"), 1);
    EXPECT_EQ(borderStyle.enumValue("BSNONE"), 0);
    EXPECT_EQ(borderStyle.enumValue("bsSizeable"), -1);
    // The menu's type ends before maParent, while a menu item's type includes it as 2. Sharing one
    // type for both would let a menu accept a value it has no use for.
    const TTypeInfo& menuAuto = *find(TMainMenu::classInfo(), "AutoHotkeys")->PropType;
    EXPECT_EQ(menuAuto.enumValue("maManual"), 1);
    EXPECT_EQ(menuAuto.enumValue("maParent"), -1);
    EXPECT_EQ(find(TMenuItem::classInfo(), "AutoHotkeys")->PropType->enumValue("maParent"), 2);

    std::int32_t value = 0;
    const TTypeInfo& color = *find(TForm::classInfo(), "Color")->PropType;
    // Asserted because value is read next and would still be 0 if the name were unknown.
    ASSERT_TRUE(color.identToInt("clBtnFace", value));
    EXPECT_EQ(value, -16777201);
    EXPECT_EQ(color.intToIdent(-16777201), "clBtnFace");
    EXPECT_EQ(color.intToIdent(0x1FFFFFFF), "clNone");
    // A name that is not in the table is refused, and a number without a name gives an empty
    // string rather than a number in text form.
    EXPECT_FALSE(color.identToInt("clLtGray", value));
    EXPECT_EQ(color.intToIdent(0x123456), "");

    const TTypeInfo& cursor = *find(TButton::classInfo(), "Cursor")->PropType;
    ASSERT_TRUE(cursor.identToInt("crHandPoint", value));
    EXPECT_EQ(value, -21);
    EXPECT_EQ(cursor.OrdSize, 2);
    EXPECT_EQ(cursor.intToIdent(-22), "crSizeAll");
    // 0x10000 - 21 is 0xFFEB; read as a signed 16-bit number, that is -21 again.
    EXPECT_EQ(cursor.truncate(0x10000 - 21), -21);

    const TTypeInfo& charset = *find(TFont::classInfo(), "Charset")->PropType;
    ASSERT_TRUE(charset.identToInt("vietnamese_charset", value));
    EXPECT_EQ(value, 163);
    // 460 loses its high byte and becomes 204. It stays positive, so this one-byte type is
    // unsigned, unlike the two-byte cursor type.
    EXPECT_EQ(charset.truncate(256 + 204), 204);
    EXPECT_EQ(find(TEdit::classInfo(), "TabOrder")->PropType->identToInt("crDefault", value), false);

    // A Byte property keeps the low byte of what it is given.
    OwnedPtr<TForm> form(new TForm(nullptr));
    // 261 is 0x105, so 5 is stored; the value is cut to size instead of being refused.
    form->SetPropValue(*find(TForm::classInfo(), "AlphaBlendValue"), std::int64_t{256 + 5});
    EXPECT_EQ(form->value(props::form::AlphaBlendValue), 5);
    EXPECT_EQ(find(TForm::classInfo(), "BorderIcons")->PropType->OrdSize, 1);
    // The default of Options already has bit 19 set, which would not fit in two bytes.
    EXPECT_EQ(find(TOpenDialog::classInfo(), "Options")->PropType->OrdSize, 4);
}

// Size and Height are two views of one value: points = pixels * 72 / 96, and a height set through
// Size is negative.
TEST(Font, SizeFollowsHeightAtNinetySixPixelsPerInch)
{
    TFont font;
    EXPECT_EQ(font.Name(), u"Tahoma");
    EXPECT_EQ(font.Height(), -11);
    // 11 * 72 / 96 is 8.25, which rounds to 8.
    EXPECT_EQ(font.Size(), 8);
    EXPECT_EQ(font.Color(), -16777208);
    EXPECT_EQ(font.Charset(), 1);
    const TPropInfo& size = *find(TFont::classInfo(), "Size");
    font.SetPropValue(size, std::int64_t{12});
    // 12 * 96 / 72 is 16. Writing Size through its property row must change Height just as SetSize
    // does.
    EXPECT_EQ(font.Height(), -16);
    font.SetHeight(-13); // 9.75 points
    EXPECT_EQ(font.GetPropValue(size), PropValue(std::int64_t{10}));
    font.SetHeight(-14); // 10.5 points: halves round away from zero
    EXPECT_EQ(font.Size(), 11);
    font.SetSize(9); // 12 pixels
    EXPECT_EQ(font.Height(), -12);
}

// Follows one font through creation, change, assignment and refused assignments, checking that the
// button keeps the same TFont object throughout.
TEST(SubObjects, MadeOnceKeptByTheComponentAndAssignedNotReplaced)
{
    // Declared before the form so that it is destroyed after it; the button's listener writes into
    // this vector.
    std::vector<std::string> log;
    OwnedPtr<TForm> owned(new TForm(nullptr));
    TForm& form = *owned;
    auto* button = new TButton(&form);
    button->setPeer(std::make_unique<Listener>(log));
    const TPropInfo& fontRow = *find(TButton::classInfo(), "Font");

    // Fetching the font adds nothing to the log: its first entries come from the change of Name
    // below.
    TFont* font = button->Font();
    EXPECT_EQ(button->GetPropValue(fontRow), PropValue(static_cast<TObject*>(font)));
    // The owner link is how a change inside the font reaches the button and is reported there as
    // "Font".
    EXPECT_EQ(font->GetOwner(), button);
    font->setValue(props::font::Name, String(u"Arial"));
    button->Margins()->setValue(props::margins::Left, 7);
    // An own font value also clears ParentFont.
    EXPECT_EQ(log, (std::vector<std::string>{"ParentFont", "Font", "Margins"}));

    // A value given to the property is assigned to the sub-object it holds.
    form.Font()->setValue(props::font::Style, 1u << fsBold);
    button->SetPropValue(fontRow, static_cast<TObject*>(form.Font()));
    // The pointer is unchanged but the contents are not: Arial gives way to the form font's
    // Tahoma, and the bold style comes along.
    EXPECT_EQ(button->Font(), font);
    EXPECT_EQ(font->Name(), u"Tahoma");
    EXPECT_EQ(font->Style(), 1u << fsBold);

    // A sub-object property cannot be emptied, so null is an error here, unlike for a reference
    // property.
    EXPECT_EQ(errorOf([&] { button->SetPropValue(fontRow, static_cast<TObject*>(nullptr)); }),
              "Cannot assign a nil to a TFont");
    TPen pen;
    EXPECT_EQ(errorOf([&] { font->Assign(&pen); }), "Cannot assign a TPen to a TFont");
    // Both classes describe sizes around a control, yet Assign goes by class and refuses the pair.
    EXPECT_EQ(errorOf([&] { button->Constraints()->Assign(button->Margins()); }),
              "Cannot assign a TMargins to a TSizeConstraints");
    // Margins and padding take each other's values, each keeping its own defaults.
    TPadding padding;
    padding.Assign(button->Margins());
    EXPECT_EQ(padding.Left(), 7);
    // Top was not set on the margins, so their default of 3 is copied as a value, although padding
    // itself starts at 0.
    EXPECT_EQ(padding.Top(), 3);
}

// GestureManager is a plain reference that the touch object does not own, so it must become null
// when its target is freed; otherwise it would point at freed memory.
TEST(SubObjects, AComponentThatGoesIsClearedFromTheSubObjectsThatNameIt)
{
    OwnedPtr<TForm> form(new TForm(nullptr));
    auto* label = new TLabel(form.get());
    auto* manager = new TCustomGestureManager(form.get());
    label->Touch()->SetPropValue(*find(TTouchManager::classInfo(), "GestureManager"), static_cast<TObject*>(manager));
    EXPECT_EQ(label->Touch()->GetPropValue(*find(TTouchManager::classInfo(), "GestureManager")), PropValue(static_cast<TObject*>(manager)));
    TComponent::Free(manager);
    EXPECT_EQ(label->Touch()->GetPropValue(*find(TTouchManager::classInfo(), "GestureManager")), PropValue(static_cast<TObject*>(nullptr)));
}

// A change in a collection item is reported by the component that holds the collection, under the
// name of the collection property.
TEST(SubObjects, CollectionsMakeItemsOfTheirItemClass)
{
    std::vector<std::string> log;
    TFileOpenDialog dialog(nullptr);
    dialog.setPeer(std::make_unique<Listener>(log));
    TFileTypeItems* types = dialog.FileTypes();
    EXPECT_EQ(types->GetOwner(), &dialog);
    // Add is typed for items in general; the cast proves that the collection created its own item
    // class.
    auto* item = dynamicAs<TFileTypeItem>(types->Add());
    ASSERT_NE(item, nullptr);
    item->setValue(props::dialog::FileMask, String(u"*.bin"));
    EXPECT_EQ(item->FileMask(), u"*.bin");
    // Two changes give two entries: adding the item, then setting its FileMask.
    EXPECT_EQ(log, (std::vector<std::string>{"FileTypes", "FileTypes"}));
    EXPECT_EQ(find(TFileTypeItem::classInfo(), "DisplayName")->kind(), tkUString);
    EXPECT_EQ(errorOf([&] { dialog.SetPropValue(*find(TFileOpenDialog::classInfo(), "FileTypes"), static_cast<TObject*>(nullptr)); }),
              "Cannot assign a nil to a TFileTypeItems");
}

// Ownership and parentage are separate here: the form owns the menu and all five items, while
// SetParentComponent decides where an item hangs in the menu tree.
TEST(Menus, ItemsHangBelowTheirParentsAndGoWithThem)
{
    OwnedPtr<TForm> owned(new TForm(nullptr));
    TForm& form = *owned;
    auto* menu = new TMainMenu(&form);
    auto* file = new TMenuItem(&form);
    auto* open = new TMenuItem(&form);
    auto* save = new TMenuItem(&form);
    auto* help = new TMenuItem(&form);
    file->SetParentComponent(menu);
    open->SetParentComponent(file);
    save->SetParentComponent(file);
    help->SetParentComponent(menu);
    new TMenuItem(&form); // a free item: the form is no parent for it
    // Index 5 follows the order of creation: the menu is 0, the four named items are 1 to 4, and
    // the free item comes last.
    form.Components(5)->SetParentComponent(&form);
    EXPECT_EQ(form.Components(5)->GetParentComponent(), nullptr);

    // Counts direct children alone, file and help; open and save sit one level deeper.
    EXPECT_EQ(menu->Items()->Count(), 2);
    EXPECT_EQ(menu->Items()->Owner(), menu);
    // A top-level item hangs in the menu's root item, but reports the menu itself as its parent
    // component.
    EXPECT_EQ(file->GetParentComponent(), menu);
    EXPECT_EQ(open->GetParentComponent(), file);
    EXPECT_EQ(open->Parent(), file);
    EXPECT_EQ(open->GetParentMenu(), menu);
    EXPECT_TRUE(open->HasParent());

    // Moves save in front of open. The index counts among the siblings of that one parent.
    file->SetChildOrder(save, 0);
    EXPECT_EQ(file->Items(0), save);
    menu->SetChildOrder(help, 0);
    EXPECT_EQ(menu->Items()->Items(0), help);
    EXPECT_EQ(errorOf([&] { file->Items(2); }), "List index out of bounds (2)");

    // Moving an item takes it from its old parent.
    open->SetParentComponent(help);
    EXPECT_EQ(file->Count(), 1);
    EXPECT_EQ(help->Items(0), open);

    // An item destroys the items below it; they leave the form's list.
    TComponent::Free(help);
    // Six components less help and open, which was moved below help above, leaves four.
    EXPECT_EQ(form.ComponentCount(), 4);
    EXPECT_EQ(menu->Items()->Count(), 1);
    // The menu takes its whole tree with it.
    TComponent::Free(menu);
    // The menu, file and save are gone; the free item was in no tree and stays with the form.
    EXPECT_EQ(form.ComponentCount(), 1);
}

/// Reads the value that the object's class streams by its own code under `name`, as
/// the reader does; false (nothing read) when the class has no such value.
bool readOwn(TPersistent& object, std::string_view name, formfile::TReader& in)
{
    const TOwnValue* own = object.ClassType().findOwnValue(name);
    // Returns before touching the reader, so the same bytes can still be offered to something
    // else.
    if (!own) return false;
    own->Read(object, in);
    return true;
}

/// What the write side of that value gives; "none" when it writes nothing.
std::string writeOwn(const TPersistent& object, std::string_view name)
{
    formfile::compiler::SkinWriter out(16);
    const TOwnValue* own = object.ClassType().findOwnValue(name);
    // A value may have no write side at all, or its write side may return false; both come out as
    // "none".
    return own && own->Write && own->Write(object, out) ? out.take() : "none";
}

TEST(OwnValues, ReadByTheClassesThatStreamThem)
{
    const auto reader = [](const std::string& bytes) { return formfile::TReader(bytes); };

    TStringList list;
    list.Add(u"old");
    // A list of a short string and a UTF-16 string.
    std::string bytes = "\x01" + str("one") + raw({0x12, 1, 0, 0, 0, 't', 0, 0});
    // 0x01 opens the list and the last 0 closes it. In the second string, 0x12 is followed by a
    // four-byte count of 1 and then by one two-byte character.
    auto in = reader(bytes);
    ASSERT_TRUE(readOwn(list, "strings", in));
    // The earlier "old" is gone: reading replaces the lines instead of adding to them.
    EXPECT_EQ(list.Text(), u"one\r\nt\r\n");
    // Nothing is left over, so the closing 0 was consumed too; a reader that left it behind would
    // misread the next value.
    EXPECT_EQ(in.Remaining(), 0u);
    // The element is an integer, 02 05, where a string is required. The closing zero is appended
    // separately because a literal "\0" would add no byte.
    bytes = "\x01\x02\x05" + std::string(1, '\0');
    in = reader(bytes);
    EXPECT_EQ(errorOf([&] { readOwn(list, "Strings", in); }), "Invalid property value");
    EXPECT_FALSE(readOwn(list, "Lines", in));

    TPicture picture;
    // The data starts with the length and name of the graphic class, 07 and TBitmap; the rest is
    // kept as the graphic's own bytes.
    bytes = binary("\x07TBitmap" "BMdata");
    in = reader(bytes);
    ASSERT_TRUE(readOwn(picture, "Data", in));
    EXPECT_EQ(picture.graphicClassName(), u"TBitmap");
    EXPECT_EQ(picture.graphicData(), "BMdata");
    // The name claims nine bytes but seven follow, so reading runs past the end of the block.
    bytes = binary("\x09TBitmap");
    in = reader(bytes);
    EXPECT_EQ(errorOf([&] { readOwn(picture, "Data", in); }), "Stream read error");
    bytes = str("x");
    in = reader(bytes);
    EXPECT_EQ(errorOf([&] { readOwn(picture, "Data", in); }), "Invalid property value");

    OwnedPtr<TForm> owned(new TForm(nullptr));
    TForm& form = *owned;
    // 20 03 is 0x0320, or 800, and F0 00 is 240; the 0 ends that list. After it, 02 0D is the
    // separate value 13.
    bytes = raw({0x01, 0x03, 0x20, 0x03, 0x03, 0xF0, 0x00, 0x00, 0x02, 0x0D});
    in = reader(bytes);
    ASSERT_TRUE(readOwn(form, "DesignSize", in));
    EXPECT_EQ(form.DesignSize(), (TSize{800, 240}));
    // Goes on with the same reader, which works because DesignSize stopped right behind its
    // closing 0.
    ASSERT_TRUE(readOwn(form, "TextHeight", in));
    EXPECT_EQ(form.TextHeight(), 13);
    bytes = "\x02\x05";
    in = reader(bytes);
    ASSERT_TRUE(readOwn(form, "ExplicitLeft", in));
    EXPECT_EQ(form.value(props::ExplicitLeft), 5);

    TImageList images(nullptr);
    bytes = binary("IL\x03");
    in = reader(bytes);
    ASSERT_TRUE(readOwn(images, "Bitmap", in));
    EXPECT_EQ(images.bitmapData(), "IL\x03");
    // A control does not read a value of the image list.
    in = reader(bytes);
    EXPECT_FALSE(readOwn(form, "Bitmap", in));

    // A non-visual component's design position, its name in any case as published names
    // are looked up.
    for (const char* name : {"Left", "left", "LEFT"}) {
        bytes = "\x02\x07";
        in = reader(bytes);
        // Left is the low half and top the high half, here 0 and 9. Setting it anew each round
        // keeps an earlier success from hiding a spelling that fails, and the result shows that
        // reading Left leaves the top alone.
        images.SetDesignInfo(0x00090000);
        ASSERT_TRUE(readOwn(images, name, in)) << name;
        EXPECT_EQ(images.DesignInfo(), 0x00090007) << name;
    }
}

// Resolves each path three times, without a place, at a fresh place and at a filled one, and
// expects the same target every time.
TEST(PathResolver, NamesWhatAReadAppliesAndRemembersItAtEachPlace)
{
    OwnedPtr<TForm> form(new TForm(nullptr));
    TImageList* images = new TImageList(form.get());
    TPersistent* font = form->Font();
    struct Case {
        TPersistent* from;
        const char* path;
        TPersistent* object; // null: an inner part holds no object
        const char* row;     // the row's name, or the own value's (with own)
        bool own;
        const char* missing;
    };
    // A failed path reports the object reached so far and the part left over: Font.Foo stops at
    // the font with "Foo", Foo.Bar stops at the form with both parts. Caption.X reaches no object,
    // since Caption holds a string.
    const Case cases[] = {
        {form.get(), "Caption", form.get(), "Caption", false, ""},
        {form.get(), "font.style", font, "Style", false, ""},
        {form.get(), "TextHeight", form.get(), "TextHeight", true, ""},
        {form.get(), "DesignSize", form.get(), "DesignSize", true, ""},
        {images, "Left", images, "Left", true, ""},
        {images, "top", images, "Top", true, ""},
        {form.get(), "Font.Foo", font, nullptr, false, "Foo"},
        {form.get(), "Foo.Bar", form.get(), nullptr, false, "Foo.Bar"},
        {form.get(), "Caption.X", nullptr, nullptr, false, ""},
        {form.get(), "Foo", form.get(), nullptr, false, "Foo"},
    };
    PathResolver remembering;
    for (const Case& c : cases) {
        // Looked up; then at a place met for the first time, and again.
        auto& places = *remembering.placesOf(c.from->ClassType());
        // Places are kept per class and most cases start from the same form, so the slot is
        // cleared; otherwise a case would find what the previous one left there.
        places.resize(1);
        places[0] = {};
        for (int meeting = 0; meeting < 3; ++meeting) {
            bool known = false;
            PathResolver::Place* place = meeting == 0 ? nullptr : &places[0];
            // Must run before resolve: it sets known, and resolve is given that flag together with
            // the place.
            const std::string_view path = PathResolver::pathOf(c.path, place, known);
            // A path that reaches no object is looked up each time.
            EXPECT_EQ(known, meeting == 2 && c.object) << c.path;
            const PathTarget target = PathResolver::resolve(*c.from, path, place, known);
            EXPECT_EQ(target.object, c.object) << c.path << " " << meeting;
            // A target is a published row, an own value, or neither when the name was not found.
            const std::string_view named = target.row ? target.row->Name : target.own ? target.own->Name : "";
            EXPECT_EQ(named, c.row ? c.row : "") << c.path << " " << meeting;
            EXPECT_EQ(target.own != nullptr, c.own) << c.path << " " << meeting;
            EXPECT_EQ(target.missing, c.missing) << c.path << " " << meeting;
        }
    }
    // Switched off, nothing is remembered.
    remembering.remember(false);
    EXPECT_EQ(remembering.placesOf(form->ClassType()), nullptr);
    // A path whose bytes are not well-formed is the empty one.
    bool known = true;
    EXPECT_EQ(PathResolver::pathOf("Cap\xFFtion", nullptr, known), "");
    EXPECT_FALSE(known);
}

// Reads each value from bytes and expects the very same bytes back, so the cases must already use
// the form the writer chooses.
TEST(OwnValues, WriteBackWhatTheyReadInTheWritersForm)
{
    OwnedPtr<TForm> form(new TForm(nullptr));
    TStringList list;
    TPicture picture;
    TBitmap bitmap;
    TImageList images(nullptr);
    struct Case {
        TPersistent* object;
        const char* name;
        std::string bytes; // in the writer's form
    };
    // Integers take the short form when they fit: F8 is -8 in one signed byte, while 300 needs
    // two, 2C 01.
    const Case cases[] = {
        {&list, "Strings", "\x01" + str("one") + str("t") + std::string(1, '\0')},
        {&picture, "Data", binary("\x07TBitmap" "BMdata")},
        {&bitmap, "Data", binary("BM\x01\x02")},
        {form.get(), "DesignSize", raw({0x01, 0x03, 0x20, 0x03, 0x03, 0xF0, 0x00, 0x00})},
        {form.get(), "TextHeight", "\x02\x0D"},
        {form.get(), "ExplicitWidth", raw({0x03, 0x2C, 0x01})},
        {form.get(), "IsControl", "\x09"},
        {&images, "Bitmap", binary("IL\x03")},
        {&images, "Left", "\x02\xF8"},
        {&images, "Top", raw({0x03, 0x2C, 0x01})},
    };
    for (const Case& c : cases) {
        formfile::TReader in(c.bytes);
        ASSERT_TRUE(readOwn(*c.object, c.name, in)) << c.name;
        EXPECT_EQ(writeOwn(*c.object, c.name), c.bytes) << c.name;
    }
    // What a new object holds is not stored; nor what a form reads and drops.
    const TStringList empty;
    const TPicture none;
    EXPECT_EQ(writeOwn(empty, "Strings"), "none");
    EXPECT_EQ(writeOwn(none, "Data"), "none");
    // A second form is needed, because the first one was given a DesignSize by the cases above.
    const OwnedPtr<TForm> fresh(new TForm(nullptr));
    EXPECT_EQ(writeOwn(*fresh, "DesignSize"), "none");
    formfile::TReader in(std::string_view("\x09"));
    ASSERT_TRUE(readOwn(*form, "IgnoreFontProperty", in));
    EXPECT_EQ(writeOwn(*form, "IgnoreFontProperty"), "none");
}
