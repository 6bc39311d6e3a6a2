/*
 * Turns a level's rows into blocks of twelve and deals them out in order. InitLevelSetup calls the
 * level class's SetItemBlocks, which hands its rows to FormatLevelItems, so it has to run before
 * GetNextBlock has a block to give. The read position is kept apart from the blocks and moves
 * forward by one with each call.
 */
#include "academy/AcademyTLevelBase.h"

namespace brivex {

void AcademyTLevelBase::InitLevelSetup() { SetItemBlocks(); }

AcademyTLevelBase::ItemsBlock AcademyTLevelBase::GetNextBlock() {
    const int index = _currentBlockIndex++;
    if (index < 0 || index >= GetTotalBlocks()) return ItemsBlock{};
    return _itemsBlocks[static_cast<size_t>(index)];
}

std::vector<std::string> AcademyTLevelBase::Rows() const {
    std::vector<std::string> rows;
    for (const ItemsBlock& block : _itemsBlocks) rows.insert(rows.end(), block.begin(), block.end());
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

void AcademyTLevelBase::FormatLevelItems(const std::vector<std::string>& levelItems) {
    // A second call replaces the old layout, but the read position stays where it was.
    _itemsBlocks.clear();
    // The division rounds up: 25 rows give (25 + 11) / 12 = 3 blocks, and row 24 lands in block 2,
    // slot 0.
    const size_t blocks = (levelItems.size() + ROWS_PER_BLOCK - 1) / ROWS_PER_BLOCK;
    _itemsBlocks.resize(blocks);
    for (size_t i = 0; i < levelItems.size(); ++i) {
        _itemsBlocks[i / ROWS_PER_BLOCK][i % ROWS_PER_BLOCK] = levelItems[i];
    }
}

} // namespace brivex
