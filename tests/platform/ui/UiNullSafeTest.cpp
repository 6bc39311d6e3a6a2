// The null-tolerant helpers: a missing part, a destroyed one or an index outside the children
// does nothing and gives nullptr.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNullSafe.h"
#include "platform/ui/UiTestWorld.h"

using namespace brivex;
using brivex::test::UiTestWorld;

// Valid indices run from 0 to one less than the number of children. The last row uses a parent
// without children, where even 0 is outside.
TEST(UiNullSafe, ChildOnlyWithinTheChildren) {
    UiTestWorld t;
    GameObject* parent = ui::CreateRect(*t.canvas, "Parent", UiRect::Fill());
    GameObject* first = ui::CreateRect(*parent, "First", UiRect::Fill());
    GameObject* second = &ui::CreateButton(*parent, "Second", nullptr, "ok", UiRect::Fill())->gameObject();
    struct Case {
        GameObject* parent;
        int index;
        GameObject* child;
    };
    for (const Case& c : std::vector<Case>{{parent, 0, first}, {parent, 1, second}, {parent, 2, nullptr}, {parent, -1, nullptr},
                                           {parent, -100, nullptr}, {nullptr, 0, nullptr}, {first, 0, nullptr}}) {
        SCOPED_TRACE(std::to_string(c.index));
        EXPECT_EQ(ui::Child(c.parent, c.index), c.child);
    }
    // Only the second child carries a Button, so a valid index without the component gives nullptr
    // just as a bad index does.
    EXPECT_NE(ui::ComponentOfChild<Button>(parent, 1), nullptr);
    EXPECT_EQ(ui::ComponentOfChild<Button>(parent, 0), nullptr);
    EXPECT_EQ(ui::ComponentOfChild<Button>(parent, -1), nullptr);
    EXPECT_EQ(ui::ComponentOf<Button>(nullptr), nullptr);
    // The text found is the label inside the second child, so the search goes below the parent
    // itself.
    EXPECT_EQ(ui::FirstText(parent)->text(), "ok");
    EXPECT_EQ(ui::FirstText(nullptr), nullptr);
}

TEST(UiNullSafe, WritesAndShowsOnlyWhatIsThere) {
    UiTestWorld t;
    Text* label = ui::CreateText(*t.canvas, "Label", "", 30, UiRect::Fill());
    // Held beside the raw pointer so that the helpers are tried with both kinds of argument.
    Ref<Text> kept = label;
    ui::SetText(label, "giri: 1");
    EXPECT_EQ(label->text(), "giri: 1");
    ui::SetText(kept, "giri: 2");
    EXPECT_EQ(label->text(), "giri: 2");
    // The cast gives the null a type, as a bare nullptr would not say which pointer is meant.
    ui::SetText(static_cast<Text*>(nullptr), "nothing");
    ui::SetShown(kept, false);
    EXPECT_FALSE(label->gameObject().activeSelf());
    EXPECT_FALSE(ui::IsShown(&label->gameObject()));
    ui::SetActive(&label->gameObject(), true);
    EXPECT_TRUE(ui::IsShown(&label->gameObject()));
    t.canvas->SetActive(false); // hidden with its parent
    // The label's own flag is still on here; IsShown() also takes the parents into account.
    EXPECT_FALSE(ui::IsShown(&label->gameObject()));
    // Shown again so that the false expected at the end comes from the destroyed label and not
    // from a hidden parent.
    t.canvas->SetActive(true);

    // Taken before the label is destroyed. After that only the two Refs are used, no longer the
    // raw pointer.
    Ref<GameObject> object = &label->gameObject();
    t.world.Destroy(&label->gameObject());
    t.Frame();
    // Gone: every helper leaves it alone.
    ui::SetText(kept, "late");
    ui::SetShown(kept, true);
    ui::SetActive(object, true);
    EXPECT_FALSE(ui::IsShown(object));
    EXPECT_FALSE(ui::IsShown(static_cast<GameObject*>(nullptr)));
}
