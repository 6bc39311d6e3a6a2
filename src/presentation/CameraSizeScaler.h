#pragma once
// Picks the camera size from the screen's shape so the road always fits, and how the UI canvas
// follows the screen (its height on wide screens, its width on narrower ones).
#include "platform/engine/Component.h"

namespace brivex {

class CameraSizeScaler : public Component {
public:
    void Awake() override { AdjustCamera(); }
    // A resized window (or a turned phone) fits again.
    void Update() override;
    void AdjustCamera();
    // The size for a screen aspect (width ÷ height), as AdjustCamera finds it.
    static float SizeForAspect(float aspect);

private:
    int _screenVersion = -1;
};

} // namespace brivex
