#pragma once
#include "academy/AcademyTLevelBase.h"

namespace brivex {

// Track 4, level 1.
class AcademyT4Level1 : public AcademyTLevelBase {
protected:
    void SetItemBlocks() override;
};

} // namespace brivex
