/*
 * Builds the sponsor video's screen in code and redraws it from the time left. Create makes the
 * tree, stores references to the moving parts, registers the overlay as the video service's
 * presenter and leaves the root hidden. Open shows the root and draws the start, Progress redraws
 * all moving parts, and Close hides the root again. No time is counted here: the picture depends
 * only on the arguments of Progress.
 */
#include "presentation/RewardedVideoOverlay.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/assets/SceneArt.h"

namespace brivex {
namespace {
constexpr int kOverlaySorting = 5000;
}

RewardedVideoOverlay* RewardedVideoOverlay::Create(World& world) {
    GameObject* canvas = ui::CreateCanvas(world, "RewardedVideoCanvas", kOverlaySorting, 1);
    world.DontDestroyOnLoad(canvas);
    GameObject* root = ui::CreatePanel(*canvas, "RewardedVideoOverlay", UiRect::Fill(), Color::FromHex("#10163a"));
    // The "video": the four tracks in turn behind the sponsor card, like a trailer.
    Image* scene = ui::CreateImage(*root, "TrailerScene", SceneSprite("ui_map_Map1"), UiRect::Centered({1500, 844}, {0, 40}));
    GameObject* card = ui::CreateRect(*root, "SponsorCard", UiRect::Centered({900, 520}, {0, 60}));
    ui::CreateImage(*card, "Frame", SceneSprite("ui_panel"), UiRect::Fill());
    ui::CreateImage(*card, "Logo", SceneSprite("ui_logo_brivex"), UiRect::Centered({420, 300}, {0, 60}));
    Text* title = ui::CreateText(*card, "SponsorTitle", "Brivex Drivers", 64, UiRect::Centered({860, 90}, {0, -140}),
                                 TextAnchor::MiddleCenter, Color::FromHex("#1d2340"));
    title->bold = true;
    ui::CreateText(*card, "SponsorLine", "<i>Karvetto Racing Team</i>", 40, UiRect::Centered({860, 60}, {0, -205}),
                   TextAnchor::MiddleCenter, Color::FromHex("#3b4470"));
    GameObject* bar = ui::CreateRect(*root, "ProgressBar", UiRect::Anchored({0.5f, 0}, {0, 70}, {1500, 36}));
    ui::CreatePanel(*bar, "Track", UiRect::Fill(), Color(1, 1, 1, 0.18f));
    Image* fill = ui::CreatePanel(*bar, "Fill", UiRect::Fill(), Color::FromHex("#ffd23f"))->GetComponent<Image>();
    fill->type = Image::Type::Filled;
    fill->fillAmount = 0;
    ui::CreateImage(*root, "VideoIcon", SceneSprite("ui_icon_video"), UiRect::Anchored({0, 1}, {50, -40}, {100, 100}));
    Text* countdown = ui::CreateText(*root, "AdCountdownText", "", 60, UiRect::Anchored({0, 1}, {170, -50}, {200, 80}),
                                     TextAnchor::MiddleLeft);
    countdown->bold = true;
    Button* close = ui::CreateButton(*root, "AdCloseButton", SceneSprite("ui_button_close"), "",
                                     UiRect::Anchored({1, 1}, {-40, -40}, {112, 112}));
    close->pressedSprite = SceneSprite("ui_button_close_pressed");

    // The component sits on the canvas, not on the root, so hiding the root leaves it active. Open
    // and Close find the root as the canvas's child 0, so it must stay the first child.
    auto* overlay = canvas->AddComponent<RewardedVideoOverlay>();
    overlay->progressFill = fill;
    overlay->countdownText = countdown;
    overlay->sponsorCard = &card->transform();
    overlay->trailerScene = scene;
    for (const char* map : {"ui_map_Map1", "ui_map_Map2", "ui_map_Map3", "ui_map_Map4"}) {
        overlay->trailerShots.push_back(SceneSprite(map));
    }
    // The button only tells the service; the overlay hides when its own Close is called. The
    // service is looked up at each click, so none is held here.
    close->onClick.AddListener([&world] {
        if (auto* ads = world.Service<RewardedVideoService>()) ads->CloseEarly();
    });
    if (auto* ads = world.Service<RewardedVideoService>()) ads->SetPresenter(overlay);
    root->SetActive(false);
    return overlay;
}

void RewardedVideoOverlay::OnDestroy() {
    // The service was given a plain pointer to this overlay, which must not outlive it.
    if (auto* ads = world().Service<RewardedVideoService>()) ads->SetPresenter(nullptr);
}

void RewardedVideoOverlay::Open(const std::string&, float duration) {
    if (Transform* root = transform().GetChild(0)) root->gameObject().SetActive(true);
    // All the time left means done is 0, which clears the bar, count and shot left by the last
    // video.
    Progress(duration, duration);
}

void RewardedVideoOverlay::Progress(float secondsLeft, float duration) {
    // The share played, from 0 to 1: with 12 of 30 seconds left it is 0.6. A duration of 0 or less
    // counts as finished, which also avoids the division.
    const float done = duration > 0 ? 1 - secondsLeft / duration : 1;
    if (progressFill) progressFill->fillAmount = done;
    if (countdownText) {
        // Rounded up, so 4.2 seconds show as 5 and 0 appears only when the time is up.
        const int seconds = static_cast<int>(std::ceil(secondsLeft));
        countdownText->SetText(std::to_string(seconds));
    }
    // The trailer cuts from track to track while the sponsor card breathes.
    if (sponsorCard) sponsorCard->SetLocalScale(1.0f + 0.03f * std::sin(done * 18.0f));
    if (trailerScene && !trailerShots.empty()) {
        // Each quarter of the video has its shot: 0.6 gives 2.4, so shot 2, zoomed by the
        // remaining 0.4 to 1.024. At the very end 4 wraps round to shot 0 when there are four
        // shots.
        const size_t shot = static_cast<size_t>(done * 4.0f) % trailerShots.size();
        trailerScene->sprite = trailerShots[shot];
        trailerScene->transform().SetLocalScale(1.0f + 0.06f * std::fmod(done * 4.0f, 1.0f));
    }
}

void RewardedVideoOverlay::Close() {
    if (Transform* root = transform().GetChild(0)) root->gameObject().SetActive(false);
}

} // namespace brivex
