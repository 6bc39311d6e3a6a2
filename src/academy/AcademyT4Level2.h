#pragma once
#include "academy/AcademyTLevelBase.h"

namespace brivex {

// Track 4, level 2.
class AcademyT4Level2 : public AcademyTLevelBase {
protected:
    void SetItemBlocks() override;
};

} // namespace brivex
