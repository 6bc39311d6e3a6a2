/*
 * Keeps buttons and pages in two parallel lists, so one index names a tab and its page. A click
 * calls Select, which stores the index and lets ShowSelection refresh all pairs before the event
 * goes out.
 */
#include "platform/ui/TabGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace brivex {

void TabGroup::AddTab(Button* tab, GameObject* page) {
    const int index = tabCount();
    tabs_.push_back(tab);
    pages_.push_back(page);
    // The tab and this group live on the same panel, so the listener never outlives the group.
    if (tab) tab->onClick.AddListener([this, index] { Select(index); });
    // Turns the initial -1 into 0 without raising onTabChanged.
    if (selected_ < 0) selected_ = 0;
    ShowSelection();
}

void TabGroup::Select(int index) {
    if (index < 0 || index >= tabCount()) return;
    // Choosing the current tab again still reapplies pages and looks, but reports nothing.
    const bool changed = index != selected_;
    selected_ = index;
    ShowSelection();
    if (changed) onTabChanged.Invoke(index);
}

Button* TabGroup::tab(int index) const {
    return index >= 0 && index < tabCount() ? tabs_[static_cast<size_t>(index)].Get() : nullptr;
}

GameObject* TabGroup::page(int index) const {
    return index >= 0 && index < tabCount() ? pages_[static_cast<size_t>(index)].Get() : nullptr;
}

void TabGroup::ShowSelection() {
    for (int i = 0; i < tabCount(); ++i) {
        const bool chosen = i == selected_;
        if (GameObject* shown = page(i)) shown->SetActive(chosen);
        Button* tab = this->tab(i);
        if (!tab) continue;
        const Look& look = chosen ? selectedLook : idleLook;
        // A null sprite in a look leaves the button's present one in place.
        if (tab->targetGraphic && look.normal) tab->targetGraphic->sprite = look.normal;
        if (look.pressed) tab->pressedSprite = look.pressed;
    }
}

} // namespace brivex
