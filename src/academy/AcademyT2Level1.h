#pragma once
#include "academy/AcademyTLevelBase.h"

namespace brivex {

// Track 2, level 1.
class AcademyT2Level1 : public AcademyTLevelBase {
protected:
    void SetItemBlocks() override;
};

} // namespace brivex
