#pragma once
// The script of one academy level: its fixed layout, cut into blocks of twelve rows that the
// academy item spawner takes one at a time. Each level class only fills the rows.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace brivex {

class AcademyTLevelBase : public Component {
public:
    static constexpr int ROWS_PER_BLOCK = 12;
    using ItemsBlock = std::array<std::string, ROWS_PER_BLOCK>;

    // Called once by the spawner right after it attaches the script.
    void InitLevelSetup();

    // Hands out the block at the current index and moves the index on. The caller checks the
    // index against GetTotalBlocks() first; past the end an empty block is returned.
    ItemsBlock GetNextBlock();
    int GetTotalBlocks() const { return static_cast<int>(_itemsBlocks.size()); }
    int GetCurrentBlockIndex() const { return _currentBlockIndex; }
    // The whole layout in order, without the empty rows that fill up the last block.
    std::vector<std::string> Rows() const;

    // Cuts the rows into blocks of twelve; the last block is filled up with empty rows.
    void FormatLevelItems(const std::vector<std::string>& levelItems);

protected:
    // Builds the level's rows and passes them to FormatLevelItems. The base has no layout.
    virtual void SetItemBlocks() {}

private:
    std::vector<ItemsBlock> _itemsBlocks;
    int _currentBlockIndex = 0;
};

} // namespace brivex
