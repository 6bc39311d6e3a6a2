#include "scenes/MenuLuckyWheelPanelBuilder.h"

#include <cmath>

#include "core/GameSaveManager.h"
#include "core/SaveKeys.h"
#include "menu/HomeLuckyWheelPanelController.h"
#include "menu/LuckyWheelPrizes.h"
#include "menu/MenuController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/SceneArt.h"
#include "scenes/UiKit.h"

namespace brivex {
namespace {
constexpr float WHEEL_SIZE = 720;
constexpr float WHEEL_RIM = 330;     // radius of the segments in the art
constexpr float PEG_RADIUS = 343;    // where the pegs sit on the rim
const Vector2 WHEEL_CENTRE{-300, -20};
const Color kValueInk = Color::FromHex("#3a1f00");
const Color kBackdrop = Color::FromHex("#1a2a55"); // the colour the glow's art is laid on

// The picture of a prize grows with its value: the tiers of the wheel art.
std::string PrizeSprite(const LuckyWheelPrizes::Prize& prize) {
    // Limits belong to the lower tier: 50 exp gives picture 1, 51 gives 2 and 101 gives 3. For
    // coins the steps are 100, 300 and 500, so 500 gives 3 and 501 gives 4. A kind other than
    // these two gets the empty star.
    if (prize.kind == "exp") return "wheel_prize_exp_" + std::to_string(prize.value <= 50 ? 1 : prize.value <= 100 ? 2 : 3);
    if (prize.kind == "coins") {
        return "wheel_prize_coins_" + std::to_string(prize.value <= 100 ? 1 : prize.value <= 300 ? 2 : prize.value <= 500 ? 3 : 4);
    }
    return "ui_star_empty";
}

Vector2 OnCircle(float clockwiseDegrees, float radius) {
    // Sine goes to x and cosine to y, so 0 degrees is the top and angles grow clockwise: 0 gives
    // (0, radius), 90 gives (radius, 0).
    const float a = clockwiseDegrees * 3.14159265f / 180;
    return {radius * std::sin(a), radius * std::cos(a)};
}

// Segment i holds, in its own turned frame (up = the segment's middle): 0 the prize picture,
// 1 a shine, 2 the value label.
void BuildSegments(GameObject& wheel, const std::vector<LuckyWheelPrizes::Prize>& prizes) {
    const float step = LuckyWheelPrizes::RewardDegrees(static_cast<int>(prizes.size()));
    for (size_t i = 0; i < prizes.size(); ++i) {
        GameObject* segment = ui::CreateRect(wheel, "Segment" + std::to_string(i), UiRect::Centered({200, WHEEL_SIZE}));
        segment->transform().SetLocalRotation(-(step * static_cast<float>(i) + step / 2));
        kit::CreateFittedPicture(*segment, "Prize", PrizeSprite(prizes[i]), UiRect::Centered({84, 84}, {0, WHEEL_RIM - 52}));
        Image* shine = kit::CreateFittedPicture(*segment, "Shine", "ui_star", UiRect::Centered({24, 24}, {40, WHEEL_RIM - 22}));
        shine->color = {1, 1, 1, 0.7f};
        kit::CreateLabel(*segment, "Value", prizes[i].valueText, UiRect::Centered({104, 50}, {0, WHEEL_RIM * 0.57f}),
                         kit::Body.Fit({22, 36}).Tinted(kValueInk).OneLine());
    }
}

// A peg at every segment border, each with its own name and trigger area for the pointer.
void BuildPegs(GameObject& wheel, int count) {
    const float step = LuckyWheelPrizes::RewardDegrees(count);
    for (int i = 0; i < count; ++i) {
        Image* peg = kit::CreateFittedPicture(wheel, "Peg" + std::to_string(i), "lucky_wheel_peg",
                             UiRect::Centered({34, 34}, OnCircle(step * static_cast<float>(i), PEG_RADIUS)));
        auto* area = peg->gameObject().AddComponent<Collider2D>();
        area->size = {34, 34};
    }
}

GameObject* BuildPointer(GameObject& page) {
    // The pointer's turning point is 86 above the top of the peg circle, at 409 with these
    // numbers. The pivot lies at 0.72 of the height, so 0.72 * 128 = 92 hang below it and the
    // picture reaches about 6 under the centre of a peg at the top.
    const float top = WHEEL_CENTRE.y + PEG_RADIUS;
    Image* pointer = kit::CreateFittedPicture(page, "WheelArrow", "ui_wheel_pointer", {{0.5f, 0.5f}, {0.5f, 0.5f},
                                                                       {WHEEL_CENTRE.x, top + 86}, {96, 128}, {0.5f, 0.72f}});
    auto* area = pointer->gameObject().AddComponent<Collider2D>();
    // Narrower than the picture and moved down towards the tip, so that the upper part of the
    // arrow does not meet pegs.
    area->size = {26, 40};
    area->offset = {0, -76};
    auto* animator = pointer->gameObject().AddComponent<Animator>();
    AnimationClip up;
    up.name = "ArrowUpAnim";
    up.length = 0.06f;
    up.Track("", AnimProperty::Rotation, {{0, 0}, {0.06f, -26, Ease::Out}});
    animator->AddState(std::move(up));
    AnimationClip down;
    down.name = "ArrowDownAnim";
    down.length = 0.16f;
    // Starts at -26, where ArrowUpAnim ends, so that the arrow does not jump between the two; it
    // swings 4 past upright before it rests at 0.
    down.Track("", AnimProperty::Rotation, {{0, -26}, {0.1f, 4, Ease::Out}, {0.16f, 0, Ease::InOut}});
    animator->AddState(std::move(down));
    return &pointer->gameObject();
}

GameObject* BuildResultPage(GameObject& root) {
    // 0 rays, 1 the prize picture (its child 0 the value), 2 the title, 3 the prize's kind
    GameObject* page = ui::CreateRect(root, "WheelResultPanel", UiRect::Fill());
    page->SetActive(false);
    kit::CreateFittedPicture(*page, "Rays", "lucky_wheel_rays", UiRect::Centered({900, 900}, {WHEEL_CENTRE.x, 0}));
    Image* prize = kit::CreateFittedPicture(*page, "PrizeImage", "lucky_wheel_loot_coins", UiRect::Centered({320, 320}, {WHEEL_CENTRE.x, 30}));
    kit::CreateLabel(prize->gameObject(), "Value", "", UiRect::Anchored({0.5f, 0}, {0, -150}, {600, 140}), kit::Figure.Fit({60, 110}));
    auto* pop = prize->gameObject().AddComponent<Animator>();
    kit::AddPopState(*pop, "PrizePopAnim", "", 0.3f, 0.45f);
    pop->defaultState = "PrizePopAnim";
    kit::CreateLabel(*page, "Title", GameSaveManager::LoadLocalizedString("home.luckyWheel.won", "hai vinto!"),
                     UiRect::Centered({760, 120}, {WHEEL_CENTRE.x, 330}), kit::Title.Size(80));
    kit::CreateLabel(*page, "PrizeKind", "", UiRect::Centered({700, 70}, {WHEEL_CENTRE.x, -300}), kit::Bright.Size(46));
    return page;
}

GameObject* BuildWhiteFlash(GameObject& root) {
    GameObject* flash = ui::CreatePanel(root, "WhiteFlash", UiRect::Fill(-400), Color::White());
    flash->SetActive(false);
    auto* animator = flash->AddComponent<Animator>();
    AnimationClip clip;
    clip.name = "WhiteFlashAnim";
    clip.length = 0.9f;
    clip.Track("", AnimProperty::Alpha, {{0, 0}, {0.12f, 1, Ease::Out}, {0.9f, 0, Ease::In}});
    animator->AddState(std::move(clip));
    animator->defaultState = "WhiteFlashAnim";
    return flash;
}
} // namespace

GameObject* MenuLuckyWheelPanelBuilder::Build(GameObject& parent, MenuController& menu) {
    GameObject* root = ui::CreateRect(parent, "LuckyWheelPanel", UiRect::Fill());
    root->SetActive(false);
    ui::CreatePanel(*root, "Background", UiRect::Fill(-400), kBackdrop);
    // The faint rays behind the wheel come laid on the backdrop's colour: a solid picture is copied,
    // where a see-through one this size would be blended again every frame the wheel turns. Still:
    // a turning picture this size costs a software-drawn frame several times over.
    kit::CreateFittedPicture(*root, "Glow", "lucky_wheel_glow", UiRect::Centered({1200, 1200}, WHEEL_CENTRE));

    GameObject* page = ui::CreateRect(*root, "WheelPage", UiRect::Fill());
    kit::CreateFittedPicture(*page, "Stand", "lucky_wheel_stand", UiRect::Centered({520, 200}, {WHEEL_CENTRE.x, WHEEL_CENTRE.y - 360}));
    Image* wheel = kit::CreateFittedPicture(*page, "Wheel", "lucky_wheel_face", UiRect::Centered({WHEEL_SIZE, WHEEL_SIZE}, WHEEL_CENTRE));
    const auto prizes = LuckyWheelPrizes::Parse(GameSaveManager::LoadValueFromFile(SaveKeys::WheelPrizes));
    BuildSegments(wheel->gameObject(), prizes);
    BuildPegs(wheel->gameObject(), static_cast<int>(prizes.size()));
    kit::CreateFittedPicture(*page, "Hub", "ui_wheel_hub", UiRect::Centered({170, 170}, WHEEL_CENTRE));
    GameObject* pointer = BuildPointer(*page);
    kit::CreateLabel(*page, "Title", GameSaveManager::LoadLocalizedString("home.luckyWheel.title", "ruota della fortuna"),
                     UiRect::Centered({820, 130}, {470, 250}), kit::Title.Fit({40, 84}).Tinted(kit::kGold));
    kit::CreateLabel(*page, "Subtitle",
                     GameSaveManager::LoadLocalizedString("home.luckyWheel.subtitle", "gira la ruota: monete ed esperienza in palio ogni giorno!"),
                     UiRect::Centered({720, 170}, {470, 90}), kit::Caption.Fit({28, 44}));

    GameObject* result = BuildResultPage(*root);
    Button* spin = kit::CreateKitButton(*root, "SpinWheelButton", kit::ButtonStyle::Primary, "gira!",
                                        UiRect::Centered({460, 160}, {470, -170}), 64);
    GameObject* flash = BuildWhiteFlash(*root);
    // Its opening: the wheel and its button pop in over the backdrop, which covers the screen at
    // once (a fading backdrop would show the glow's square).
    AnimationClip open{"LuckyWheelOpenAnim", 0.3f, false, {}};
    for (const char* part : {"WheelPage", "SpinWheelButton"}) {
        open.Track(part, AnimProperty::Scale, {{0, 0.8f}, {0.21f, 1.03f, Ease::Out}, {0.3f, 1, Ease::InOut}});
    }
    auto* opening = root->AddComponent<Animator>();
    opening->AddState(std::move(open));
    opening->defaultState = "LuckyWheelOpenAnim";

    auto* controller = root->AddComponent<HomeLuckyWheelPanelController>();
    controller->_menuController = &menu;
    controller->_wheelPanel = page;
    controller->_whiteFlash = flash;
    controller->_wheelArrow = pointer;
    controller->_wheel = &wheel->gameObject();
    controller->_wheelResultPanel = result;
    controller->_spinWheelButton = spin;
    return root;
}

} // namespace brivex
