// The layout of a windowed control's controls in the model, without anything that shows
// them: placing or sizing the container places its aligned and anchored controls again.

#include "platform/forms/forms.h"
#include "platform/stdctrls/stdctrls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Builds a set with one bit for each anchor, at the position of its enum value. An empty list
// gives 0, which means no anchors.
constexpr std::uint32_t bits(std::initializer_list<TAnchorKind> kinds)
{
    std::uint32_t b = 0;
    for (TAnchorKind k : kinds) b |= 1u << k;
    return b;
}

/// A control of a case: where it starts, how it aligns or anchors, and where it must be
/// once the container is 300 × 150 instead of 200 × 100.
struct Child {
    TBounds start;
    TAlign align = alNone;
    // A case that writes {} in this place gets 0 and not this default.
    std::uint32_t anchors = bits({akLeft, akTop});
    TBounds expected;
    bool visible = true;
    // Zero stands for no limit; the test then leaves the constraint unset.
    int maxWidth = 0;
};

// Bounds are compared as text so that a failure prints all four numbers at once.
std::string show(const TBounds& b)
{
    return "{" + std::to_string(b.left) + ", " + std::to_string(b.top) + ", " + std::to_string(b.width) + ", " +
           std::to_string(b.height) + "}";
}

} // namespace

TEST(Layout, SizingAContainerPlacesItsAlignedAndAnchoredControls)
{
    struct Case {
        const char* name;
        std::vector<Child> children;
    };
    // The container grows by 100 in width and 50 in height. Right and bottom anchors move {150,
    // 70} to {250, 120}, which keeps 10 to both edges. Left and right anchors together stretch a
    // width of 100 to 200. Without anchors the centre stays in proportion: (100, 50) of 200 × 100
    // becomes (150, 75) of 300 × 150, and half the control's size off that gives {130, 65}.
    const std::vector<Case> cases = {
        {"top and bottom take the width", {{{5, 5, 50, 20}, alTop, {}, {0, 0, 300, 20}}, {{5, 60, 50, 30}, alBottom, {}, {0, 120, 300, 30}}}},
        {"left and right take the height between top and bottom",
         {{{0, 0, 10, 10}, alTop, {}, {0, 0, 300, 10}},
          {{0, 50, 40, 10}, alLeft, {}, {0, 10, 40, 140}},
          {{150, 50, 30, 10}, alRight, {}, {270, 10, 30, 140}}}},
        {"client takes what is left", {{{0, 0, 10, 25}, alTop, {}, {0, 0, 300, 25}}, {{9, 9, 9, 9}, alClient, {}, {0, 25, 300, 125}}}},
        {"a hidden aligned control takes no room",
         {{{0, 0, 10, 25}, alTop, {}, {0, 0, 10, 25}, false}, {{9, 9, 9, 9}, alClient, {}, {0, 0, 300, 150}}}},
        {"constraints limit an aligned control", {{{9, 9, 9, 9}, alClient, {}, {0, 0, 120, 150}, true, 120}}},
        {"aligned to the top in the order of their tops",
         {{{0, 40, 10, 10}, alTop, {}, {0, 20, 300, 10}}, {{0, 30, 10, 20}, alTop, {}, {0, 0, 300, 20}}}},
        {"right and bottom anchors keep their distances",
         {{{150, 70, 40, 20}, alNone, bits({akRight, akBottom}), {250, 120, 40, 20}}}},
        {"opposite anchors stretch", {{{10, 10, 100, 20}, alNone, bits({akLeft, akTop, akRight}), {10, 10, 200, 20}}}},
        {"no anchors keep the centre's proportion", {{{80, 40, 40, 20}, alNone, 0, {130, 65, 40, 20}}}},
        {"left and top anchors stay", {{{10, 10, 100, 20}, alNone, bits({akLeft, akTop}), {10, 10, 100, 20}}}},
    };
    for (const Case& c : cases) {
        // The form owns the buttons and frees them with itself, so the plain pointers collected
        // below are valid only within this round.
        const std::unique_ptr<TForm, ComponentDeleter> form(new TForm(nullptr));
        // The starting size is set before the buttons come, since the distances that anchors keep
        // are those within 200 × 100.
        form->SetBounds(0, 0, 200, 100);
        std::vector<TButton*> buttons;
        for (const Child& child : c.children) {
            auto* button = new TButton(form.get());
            button->SetParent(form.get());
            button->SetBounds(child.start.left, child.start.top, child.start.width, child.start.height);
            button->setValue(props::Visible, child.visible);
            button->setValue(props::Anchors, child.anchors);
            if (child.maxWidth) button->Constraints()->setValue(props::constraints::MaxWidth, child.maxWidth);
            // The alignment is set last, when the starting bounds that decide the order of
            // controls aligned to the top are in place: a top of 30 goes before a top of 40.
            button->setValue(props::Align, child.align);
            buttons.push_back(button);
        }
        form->PlaceAndAlign(0, 0, 300, 150);
        for (std::size_t i = 0; i < buttons.size(); ++i)
            EXPECT_EQ(show(limitedBounds(*buttons[i])), show(c.children[i].expected)) << c.name << ", control " << i;
        // Back to its size, the anchored controls are where they started.
        form->PlaceAndAlign(0, 0, 200, 100);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // Aligned controls are left out because alignment has replaced their starting bounds.
            // Anchored ones must return exactly, for example from {130, 65} to {80, 40}.
            if (c.children[i].align != alNone) continue;
            EXPECT_EQ(show(limitedBounds(*buttons[i])), show(c.children[i].start)) << c.name << ", control " << i << " back";
        }
    }
}
