#pragma once
#include "academy/AcademyTLevelBase.h"

namespace brivex {

// Track 3, level 1.
class AcademyT3Level1 : public AcademyTLevelBase {
protected:
    void SetItemBlocks() override;
};

} // namespace brivex
