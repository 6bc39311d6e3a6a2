#pragma once
// The desktop's sponsor video: a full-screen overlay with a moving sponsor card, a progress bar,
// a countdown to the reward and a close button. Closing early forfeits the reward.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/RewardedVideoService.h"

namespace brivex {

class Image;
class Text;
struct Sprite;

class RewardedVideoOverlay : public Component, public RewardedVideoPresenter {
public:
    // Builds the overlay on its own surviving canvas and hooks it to the world's video service.
    static RewardedVideoOverlay* Create(World& world);

    void Open(const std::string& placement, float duration) override;
    void Progress(float secondsLeft, float duration) override;
    void Close() override;
    void OnDestroy() override;

    Ref<Image> progressFill;
    Ref<Text> countdownText;
    Ref<Transform> sponsorCard;
    Ref<Image> trailerScene;
    std::vector<const Sprite*> trailerShots;
};

} // namespace brivex
