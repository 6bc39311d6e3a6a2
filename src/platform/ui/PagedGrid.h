#pragma once
// Pages of a fixed number of items (a collection shown a screenful at a time): the items are the
// children of `content` (usually laid out by a grid layout group); only the current page's items
// are active. The previous and next buttons turn the page and show only when there is a page that
// way; the page line reads "2/5" and hides when there is a single page.
// Items added or removed are picked up on the next frame (or at once through Refresh).
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace brivex {

class PagedGrid : public Component {
public:
    int pageSize = 6;
    Ref<GameObject> content;
    Ref<Button> previousButton;
    Ref<Button> nextButton;
    Ref<Text> pageText;
    UiEvent<int> onPageChanged; // the new page, from 0

    int page() const { return page_; }
    // At least 1, also when empty.
    int pageCount() const;
    int itemCount() const;
    // Clamped to the pages there are.
    void SetPage(int page);
    void NextPage() { SetPage(page_ + 1); }
    void PreviousPage() { SetPage(page_ - 1); }
    // Shows the page of an item (an index into content's children).
    void ShowItem(int index);
    // Applies the current page to the items, buttons and page line.
    void Refresh();

    void OnEnable() override { Refresh(); }
    void Update() override;

private:
    int page_ = 0;
    int refreshedItems_ = -1;
};

} // namespace brivex
