#pragma once
// The full-screen black fade of a scene, played before a race is loaded and after it has loaded.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Animator;

class ScreenFadeFx : public Component {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static ScreenFadeFx* Instance(); // nullptr when absent
    Ref<Animator> _screenFadeAnim; // set when the scene is authored

    void Awake() override;
    void OnDestroy() override;
    void StartFadeInFx(std::function<void()> callback, bool disableFx);
    void StartFadeOutFx(std::function<void()> callback, bool disableFx);
    Routine FadeFx(std::string anim, std::function<void()> callback);

private:
    bool _disableFx = false;
};

} // namespace brivex
