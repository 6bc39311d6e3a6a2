#pragma once
#include "academy/AcademyTLevelBase.h"

namespace brivex {

// Track 3, level 2.
class AcademyT3Level2 : public AcademyTLevelBase {
protected:
    void SetItemBlocks() override;
};

} // namespace brivex
