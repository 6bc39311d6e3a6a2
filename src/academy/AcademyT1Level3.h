#pragma once
#include "academy/AcademyTLevelBase.h"

namespace brivex {

// Track 1, level 3.
class AcademyT1Level3 : public AcademyTLevelBase {
protected:
    void SetItemBlocks() override;
};

} // namespace brivex
