#pragma once
// Tabs: one button per page; tapping a tab shows its page, hides the others and gives the tab the
// selected look (its image's sprites swap between the two looks). Reports the tab chosen.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiEvent.h"

namespace brivex {

class TabGroup : public Component {
public:
    struct Look {
        const Sprite* normal = nullptr;
        const Sprite* pressed = nullptr;
    };

    Look selectedLook, idleLook;
    UiEvent<int> onTabChanged;

    // Adds a tab and its page; the first tab added is selected.
    void AddTab(Button* tab, GameObject* page);
    // Out-of-range indices are ignored.
    void Select(int index);
    int selected() const { return selected_; }
    int tabCount() const { return static_cast<int>(tabs_.size()); }
    // nullptr out of range.
    Button* tab(int index) const;
    GameObject* page(int index) const;

private:
    void ShowSelection();

    std::vector<Ref<Button>> tabs_;
    std::vector<Ref<GameObject>> pages_;
    int selected_ = -1;
};

} // namespace brivex
