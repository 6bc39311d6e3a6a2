#pragma once
#include "academy/AcademyTLevelBase.h"

namespace brivex {

// Track 4, level 3.
class AcademyT4Level3 : public AcademyTLevelBase {
protected:
    void SetItemBlocks() override;
};

} // namespace brivex
