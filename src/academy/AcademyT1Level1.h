#pragma once
#include "academy/AcademyTLevelBase.h"

namespace brivex {

// Track 1, level 1: the first lesson.
class AcademyT1Level1 : public AcademyTLevelBase {
protected:
    void SetItemBlocks() override;
};

} // namespace brivex
