// The values a control takes from its parent (Font, Color, ShowHint, BiDiMode, Ctl3D,
// DoubleBuffered) while its flag is set: taken on getting the parent, when the parent's
// value changes and when the flag is set; an own value clears the flag; a class that
// does not publish a value neither takes it nor hands it on.

#include "platform/core/classregistry.h"
#include "platform/extctrls/extctrls.h"
#include "platform/forms/forms.h"
#include "platform/reader/formreader.h"
#include "platform/stdctrls/stdctrls.h"
#include "listener.h"
#include "skintext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using testsupport::Listener;

namespace {

class ParentValues : public ::testing::Test {
protected:
    ParentValues() : form(new TForm(nullptr)) {}

    template <class T>
    T* make(TWinControl* parent)
    {
        auto* control = new T(form.get());
        control->SetParent(parent);
        return control;
    }

    /// The form's values, other than those of a new form and of a new control.
    void giveFormValues()
    {
        form->Font()->setValue(props::font::Name, u"Arial");
        form->Font()->setValue(props::font::Style, 1u << fsBold);
        form->setValue(props::Color, clWhite);
        form->setValue(props::ShowHint, true);
        form->setValue(props::BiDiMode, bdRightToLeft);
        form->setValue(props::Ctl3D, false);
        form->setValue(props::DoubleBuffered, true);
    }

    OwnedPtr<TForm> form;
};

TEST_F(ParentValues, AControlTakesWhatItsClassPublishesFromItsParentOnGettingIt)
{
    giveFormValues();
    auto* label = make<TLabel>(form.get());
    auto* edit = make<TEdit>(form.get());
    auto* button = make<TButton>(form.get());
    auto* bar = make<TScrollBar>(form.get());
    auto* image = make<TImage>(form.get());

    EXPECT_EQ(label->Font()->Name(), u"Arial");
    EXPECT_EQ(label->Font()->Style(), 1u << fsBold);
    EXPECT_EQ(label->Color(), clWhite);
    EXPECT_TRUE(label->ShowHint());
    EXPECT_EQ(label->value(props::BiDiMode), bdRightToLeft);
    // Taking the values leaves the flags set.
    EXPECT_TRUE(label->ParentFont());
    EXPECT_TRUE(label->ParentColor());
    EXPECT_TRUE(label->ParentShowHint());
    EXPECT_TRUE(label->value(props::ParentBiDiMode));

    // An edit keeps its own colour (its ParentColor is False) and takes the rest.
    EXPECT_EQ(edit->Color(), clWindow);
    EXPECT_EQ(edit->Font()->Name(), u"Arial");
    EXPECT_FALSE(edit->value(props::Ctl3D));
    EXPECT_TRUE(edit->value(props::DoubleBuffered));

    // A button publishes no colour, a scroll bar no font, an image neither nor BiDiMode.
    EXPECT_EQ(button->Color(), clBtnFace);
    EXPECT_EQ(button->Font()->Name(), u"Arial");
    EXPECT_TRUE(button->value(props::DoubleBuffered));
    EXPECT_EQ(bar->fontValues().Name(), u"Tahoma");
    EXPECT_TRUE(bar->ShowHint());
    EXPECT_FALSE(bar->value(props::Ctl3D));
    EXPECT_TRUE(image->ShowHint());
    EXPECT_EQ(image->value(props::BiDiMode), bdLeftToRight);
    EXPECT_EQ(image->fontValues().Name(), u"Tahoma");
}

TEST_F(ParentValues, AChangeOfTheParentsValueReachesEveryControlThatTakesItAtAnyDepth)
{
    auto* button = make<TButton>(form.get());
    auto* inner = make<TLabel>(button);
    auto* own = make<TLabel>(button);
    own->Font()->SetHeight(-20);
    auto* bar = make<TScrollBar>(form.get());
    auto* underBar = make<TLabel>(bar);
    std::vector<std::string> heard;
    inner->setPeer(std::make_unique<Listener>(heard));

    form->Font()->setValue(props::font::Name, u"Courier New");
    form->setValue(props::ShowHint, true);

    EXPECT_EQ(button->Font()->Name(), u"Courier New");
    EXPECT_EQ(inner->Font()->Name(), u"Courier New");
    EXPECT_TRUE(inner->ShowHint());
    EXPECT_EQ(heard, (std::vector<std::string>{"Font", "ShowHint"}));
    EXPECT_EQ(own->Font()->Name(), u"Tahoma");
    EXPECT_EQ(own->Font()->Height(), -20);
    // The scroll bar has no font to hand on; it does hand on whether hints show.
    EXPECT_EQ(underBar->fontValues().Name(), u"Tahoma");
    EXPECT_TRUE(underBar->ShowHint());

    // Back to a new font's values: the controls that took the font have them too.
    form->Font()->takeValues(nullptr);
    EXPECT_TRUE(inner->Font()->isDefault());
}

TEST_F(ParentValues, SettingTheFlagTakesTheParentsValueAndAnOwnValueClearsIt)
{
    giveFormValues();
    auto* label = make<TLabel>(form.get());

    struct Case {
        const char* what;
        void (*setOwn)(TLabel&);
        const TPropInfo& flag;
        bool (*isParents)(const TLabel&);
    };
    const Case cases[] = {
        {"a font value", [](TLabel& l) { l.Font()->setValue(props::font::Color, clWhite); }, props::ParentFont,
         [](const TLabel& l) { return l.Font()->Color() == clWindowText && l.Font()->Name() == u"Arial"; }},
        {"the colour", [](TLabel& l) { l.setValue(props::Color, clBlack); }, props::ParentColor,
         [](const TLabel& l) { return l.Color() == clWhite; }},
        {"ShowHint", [](TLabel& l) { l.setValue(props::ShowHint, false); }, props::ParentShowHint,
         [](const TLabel& l) { return l.ShowHint(); }},
        {"BiDiMode", [](TLabel& l) { l.setValue(props::BiDiMode, bdLeftToRight); }, props::ParentBiDiMode,
         [](const TLabel& l) { return l.value(props::BiDiMode) == bdRightToLeft; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setOwn(*label);
        EXPECT_FALSE(fromPropValue<bool>(label->GetPropValue(label->ClassType().rowOf(c.flag))));
        EXPECT_FALSE(c.isParents(*label));
        label->SetPropValue(label->ClassType().rowOf(c.flag), std::int64_t{1});
        EXPECT_TRUE(c.isParents(*label));
    }

    // The edit's own Ctl3D and DoubleBuffered clear their flags the same way.
    auto* edit = make<TEdit>(form.get());
    edit->setValue(props::Ctl3D, true);
    edit->setValue(props::DoubleBuffered, false);
    EXPECT_FALSE(edit->value(props::ParentCtl3D));
    EXPECT_FALSE(edit->value(props::ParentDoubleBuffered));
}

TEST_F(ParentValues, AFormWithoutAParentKeepsItsOwnValues)
{
    form->Font()->SetHeight(-15);
    form->setValue(props::ParentFont, true);
    EXPECT_EQ(form->Font()->Height(), -15);
    EXPECT_TRUE(form->ParentFont());

    // A control that leaves its parent keeps what it took.
    giveFormValues();
    auto* label = make<TLabel>(form.get());
    label->SetParent(nullptr);
    EXPECT_EQ(label->Font()->Name(), u"Arial");
    EXPECT_EQ(label->Color(), clWhite);
}

TEST_F(ParentValues, ReadFromASkinTheFilesOwnValuesWinInTheOrderTheyCome)
{
    resetClassRegistry();
    for (const ClassInfo* cls : {&TLabel::classInfo(), &TEdit::classInfo()}) RegisterClass(*cls);
    const std::string skin = testsupport::skinFromText(R"(object Form1: TForm
  Color = clWhite
  Font.Height = -13
  Font.Name = 'Arial'
  ShowHint = True
  object Taken: TLabel
    Caption = 'taken'
  end
  object Coloured: TLabel
    Font.Color = clRed
  end
  object Own: TLabel
    Color = clYellow
    Font.Style = [fsItalic]
    ParentColor = False
    ParentFont = False
    ParentShowHint = False
  end
  object Kept: TLabel
    ParentFont = False
  end
  object Again: TEdit
    Font.Style = [fsBold]
    ParentFont = True
  end
end
)");
    TFormReader(skin).ReadRootComponent(form.get());
    resetClassRegistry();
    const auto* taken = static_cast<TLabel*>(form->FindComponent(u"Taken"));
    const auto* coloured = static_cast<TLabel*>(form->FindComponent(u"Coloured"));
    const auto* own = static_cast<TLabel*>(form->FindComponent(u"Own"));
    const auto* kept = static_cast<TLabel*>(form->FindComponent(u"Kept"));
    const auto* again = static_cast<TEdit*>(form->FindComponent(u"Again"));
    ASSERT_TRUE(taken && coloured && own && kept && again);

    // What the window reads without making a font of the label's own is the form's.
    EXPECT_EQ(taken->fontValues().Name(), u"Arial");
    EXPECT_EQ(taken->Font()->Name(), u"Arial");
    EXPECT_EQ(taken->Font()->Height(), -13);
    EXPECT_EQ(taken->Color(), clWhite);
    EXPECT_TRUE(taken->ShowHint());
    // A font value of the file changes the font taken from the form.
    EXPECT_EQ(coloured->Font()->Name(), u"Arial");
    EXPECT_EQ(coloured->Font()->Color(), 0x0000FF);
    EXPECT_FALSE(coloured->ParentFont());
    // The flags the file clears after its own values keep them.
    EXPECT_EQ(own->Color(), 0x00FFFF);
    EXPECT_EQ(own->Font()->Style(), 1u << fsItalic);
    EXPECT_EQ(own->Font()->Name(), u"Arial");
    // A flag cleared keeps the value taken before.
    EXPECT_TRUE(own->ShowHint());
    // Clearing the flag alone keeps the font taken.
    EXPECT_EQ(kept->Font()->Name(), u"Arial");
    EXPECT_EQ(kept->Font()->Height(), -13);
    // A flag set after an own value takes the form's again.
    EXPECT_EQ(again->Font()->Style(), 0u);
    EXPECT_EQ(again->Font()->Height(), -13);
}

} // namespace
