#pragma once
#include "academy/AcademyTLevelBase.h"

namespace brivex {

// Track 1, level 2.
class AcademyT1Level2 : public AcademyTLevelBase {
protected:
    void SetItemBlocks() override;
};

} // namespace brivex
