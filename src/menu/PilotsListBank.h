#pragma once
// What the pilots carousel shows: the pilot buttons in list order (item i is the button of pilot
// code i).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ICircularListBank.h"

namespace brivex {

class PilotsListBank : public Component, public ICircularListBank {
public:
    std::vector<Ref<GameObject>> _pilotsButtons; // set in the scene

    int GetListLength() override { return static_cast<int>(_pilotsButtons.size()); }
    Transform* GetListContent(int index) override;
};

} // namespace brivex
