#pragma once
// Tells the player, once per session, that their save was damaged when the game opened it and
// what was done: repaired with every readable value kept, the last good copy used, or a fresh
// start (the old file is always kept in the data folder). Shown on the first screen with a
// canvas. Lives on a surviving object.
#include <string>

#include "platform/KeyValueFile.h"
#include "platform/engine/Component.h"

namespace brivex {

class SaveRepairNotice : public Component {
public:
    void Update() override;
    bool shown() const { return _shown; }
    // The notice in the current language; empty when nothing was mended.
    static std::string NoticeText(KeyValueFile::Repair repair);

private:
    bool _shown = false;
};

} // namespace brivex
