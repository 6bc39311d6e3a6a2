/*
 * Works out the page count from content's children on each call and stores just the page index and
 * the item count last applied. NextPage, PreviousPage and ShowItem go through SetPage, which
 * clamps the page and has Refresh apply it. Update refreshes when the number of items has changed.
 */
#include "platform/ui/PagedGrid.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brivex {

int PagedGrid::itemCount() const {
    GameObject* holder = content.Get();
    return holder ? holder->transform().childCount() : 0;
}

int PagedGrid::pageCount() const {
    const int size = std::max(1, pageSize);
    // Rounds up: 13 items at 6 a page give 18 / 6 = 3 pages; no items give 5 / 6 = 0, raised to 1.
    return std::max(1, (itemCount() + size - 1) / size);
}

void PagedGrid::SetPage(int page) {
    const int clamped = std::clamp(page, 0, pageCount() - 1);
    const bool changed = clamped != page_;
    page_ = clamped;
    Refresh();
    // Comes after Refresh, so listeners find the new page's items already switched on.
    if (changed) onPageChanged.Invoke(page_);
}

void PagedGrid::ShowItem(int index) {
    if (index >= 0 && index < itemCount()) SetPage(index / std::max(1, pageSize));
}

void PagedGrid::Refresh() {
    const int items = itemCount();
    const int pages = pageCount();
    // Removed items can leave the page past the end; it is pulled back here without invoking
    // onPageChanged.
    page_ = std::clamp(page_, 0, pages - 1);
    refreshedItems_ = items;
    const int size = std::max(1, pageSize);
    for (int i = 0; i < items; ++i) content->transform().GetChild(i)->gameObject().SetActive(i / size == page_);
    if (Button* previous = previousButton.Get()) previous->gameObject().SetActive(page_ > 0);
    if (Button* next = nextButton.Get()) next->gameObject().SetActive(page_ < pages - 1);
    if (Text* line = pageText.Get()) {
        line->gameObject().SetActive(pages > 1);
        line->SetText(std::to_string(page_ + 1) + "/" + std::to_string(pages));
    }
}

void PagedGrid::Update() {
    if (itemCount() != refreshedItems_) Refresh();
}

} // namespace brivex
