#pragma once
// Put on an object that moves in the fixed step (the camera, the player's vehicle, the parallax
// layers): each drawn frame shows it between its last two stepped places, by the part of a step
// that has gone by, so a 60 or 144 Hz screen sees it glide instead of stopping and jumping with
// the 50 Hz step. Only the drawing sees that place; everything else reads where the step left it.
// Moved outside a step (in Update, by an animation, by a builder), it is drawn where it is.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace brivex {

class GameObject;

class InterpolatedMotion : public Component {
public:
    // The object's own one, added when it has none.
    static InterpolatedMotion& On(GameObject& object);

    // The next drawing shows the object where it is now, without gliding from where it was.
    void Teleport();

    void OnEnable() override;
    void OnDisable() override;

    // The fixed-step clock's hooks (FixedStepPoses).
    void BeforeStep();
    void AfterStep();
    void ShowBetweenSteps(float fraction);
    void ShowStepped();

private:
    struct Pose {
        Vector3 position;
        float rotation = 0;
        Vector3 scale;
        bool operator==(const Pose&) const = default;
    };
    Pose Current() const;
    void Apply(const Pose& pose);

    Pose _previous;
    Pose _stepped;
    bool _showingBetween = false;
};

} // namespace brivex
