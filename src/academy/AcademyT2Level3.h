#pragma once
#include "academy/AcademyTLevelBase.h"

namespace brivex {

// Track 2, level 3.
class AcademyT2Level3 : public AcademyTLevelBase {
protected:
    void SetItemBlocks() override;
};

} // namespace brivex
