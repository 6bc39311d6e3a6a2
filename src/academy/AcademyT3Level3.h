#pragma once
#include "academy/AcademyTLevelBase.h"

namespace brivex {

// Track 3, level 3.
class AcademyT3Level3 : public AcademyTLevelBase {
protected:
    void SetItemBlocks() override;
};

} // namespace brivex
