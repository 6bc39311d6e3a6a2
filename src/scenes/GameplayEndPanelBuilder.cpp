/*
 * Assembles the end-of-race window as a tree of UI objects, then hands its pieces to the code that
 * uses them. The statistics start empty and the big coin figure at 0; GameplayEndlessEndPanel,
 * added to the modal root, receives pointers to these labels and to the share, double coins and
 * exit buttons. No click is bound here: the buttons travel back in EndlessEndPanelParts, and the
 * caller connects them.
 */
#include "scenes/GameplayEndPanelBuilder.h"

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "race/GameplayEndlessEndPanel.h"
#include "race/GameplayScreenshotShare.h"
#include "platform/assets/SceneArt.h"
#include "scenes/UiKit.h"

namespace brivex {
namespace {

using namespace kit;

// Each row is 70 high and hangs from the inset's top left corner, so y is negative. Rows at -30,
// -130 and -230 leave 30 between them, and the last ends at 300 of the inset's 330.
Text* CreateStat(GameObject& parent, const char* name, float y) {
    return CreateLabel(parent, name, "", UiRect::Anchored({0, 1}, {40, y}, {560, 70}), Body.Fit({30, 50}).Left());
}

} // namespace

EndlessEndPanelParts GameplayEndPanelBuilder::BuildEndless(GameObject& parent) {
    EndlessEndPanelParts parts;
    parts.root = CreateModal(parent, "EndGamePanel");
    Text* title = nullptr;
    GameObject* window = CreateWindow(*parts.root, "Window", {1320, 760}, {0, -30}, &title);

    // Left: the pilot's portrait over the big coin figure.
    Image* icon = ui::CreateImage(*window, "PilotIcon", nullptr, UiRect::Anchored({0, 1}, {80, -100}, {280, 280}));
    icon->preserveAspect = true;
    Image* figureFrame = ui::CreateImage(*window, "CoinsFigureFrame", SceneSprite("ui_panel_dark"),
                                         UiRect::Anchored({0, 1}, {50, -400}, {340, 120}));
    figureFrame->type = Image::Type::Sliced;
    ui::CreateImage(figureFrame->gameObject(), "Coin", SceneSprite("ui_coin"), UiRect::Anchored({0, 0.5f}, {16, 0}, {88, 88}));
    // Stretched over the frame, then narrowed and shifted: 340 - 120 = 220 wide, centred at 170 +
    // 50 = 220, so it runs from 110 to 330. The coin ends at 16 + 88 = 104, which leaves 6 between
    // them.
    Text* coinsFigure = CreateLabel(figureFrame->gameObject(), "CoinsFigureText", "0", {{0, 0}, {1, 1}, {50, 0}, {-120, -10}, {0.5f, 0.5f}},
                                    Figure.Fit({32, 64}));

    // Right: the statistics on an inset.
    Image* inset = ui::CreateImage(*window, "Stats", SceneSprite("ui_panel_inset"),
                                   UiRect::Anchored({1, 1}, {-60, -130}, {760, 330}));
    inset->type = Image::Type::Sliced;
    Text* timeStat = CreateStat(inset->gameObject(), "TimeStatText", -30);
    Text* lapsStat = CreateStat(inset->gameObject(), "LapsStatText", -130);
    Text* coinsStat = CreateStat(inset->gameObject(), "CoinsStatText", -230);
    auto* bump = coinsStat->gameObject().AddComponent<Animator>();
    AddBumpState(*bump, "CoinsStatTextBumpAnim", 1.25f, 0.45f);

    // Bottom row: share, double coins (the call to action), exit.
    Button* share = CreateIconKitButton(*window, "ShareButton", ButtonStyle::Secondary, "ui_icon_share", "",
                                        UiRect::Anchored({0, 0}, {50, 50}, {320, 150}));
    Text* shareLabel = LabelOf(share);
    Button* story = CreateIconKitButton(*window, "ShareStoryButton", ButtonStyle::Secondary, "ui_icon_share", "",
                                        UiRect::Anchored({0, 0}, {50, 210}, {340, 150}));
    story->gameObject().SetActive(false);

    // The bottom row just fits the 1320 window: share ends at 370, this button runs from 380 to
    // 940 and exit starts at 950. Widening one of them means narrowing another.
    Button* doubleCoins = CreateIconKitButton(*window, "DoubleCoinsButton", ButtonStyle::Accent, "ui_icon_video", "",
                                              UiRect::Anchored({0.5f, 0}, {0, 50}, {560, 150}), 96, 32);
    // The call to action in the face, clear of the icon and the gloss; the small caption on a tag
    // over the button's top edge.
    Text* action = LabelOf(doubleCoins);
    // The 96 repeats the icon figure passed to CreateIconKitButton above, so the two change
    // together; the inset comes to 138.
    PlaceUnderGloss(action, 24 + 96 + 18, 30, {28, 46});
    Text* caption = CreateButtonTag(doubleCoins, 470);

    Button* exit = CreateUnderGlossButton(*window, "ExitButton", ButtonStyle::Primary, "", UiRect::Anchored({1, 0}, {-50, 50}, {320, 150}),
                                          {28, 44});

    auto* animator = parts.root->AddComponent<Animator>();
    // The state targets the child named "Window", so that name must match the one given to
    // CreateWindow.
    AddPopState(*animator, "EndGamePanelShowAnim", "Window", 0.7f, 0.3f);
    parts.root->AddComponent<GameplayScreenshotShare>();
    auto* panel = parts.root->AddComponent<GameplayEndlessEndPanel>();
    panel->_pilotIcon = icon;
    panel->_coinsFigureText = coinsFigure;
    panel->_timeStatText = timeStat;
    panel->_lapsStatText = lapsStat;
    panel->_coinsStatText = coinsStat;
    panel->_shareButton = share;
    panel->_doubleCoinsButton = doubleCoins;
    panel->_exitButton = exit;
    // CreateWindow filled this pointer in; the window's own title bar doubles as the reward
    // caption.
    panel->_rewardCaptionText = title;
    panel->_doubleCoinsCaptionText = caption;
    panel->_doubleCoinsActionText = action;
    panel->_shareText = shareLabel;
    panel->_exitText = LabelOf(exit);

    parts.panel = panel;
    parts.shareButton = share;
    parts.storyShareButton = story;
    parts.doubleCoinsButton = doubleCoins;
    parts.exitButton = exit;
    return parts;
}

} // namespace brivex
