#pragma once
#include "academy/AcademyTLevelBase.h"

namespace brivex {

// Track 2, level 2.
class AcademyT2Level2 : public AcademyTLevelBase {
protected:
    void SetItemBlocks() override;
};

} // namespace brivex
