/*
 * Builds the card of one track: a scaled button with its picture, name and laps record, and below
 * them an inset that holds two panels in the same place, the three challenges and the master
 * challenge. A cover for the locked state lies over the whole card. Build creates the button and
 * its HomeSelectMapButton first, then passes that component to the helpers, which store in it the
 * texts, panels and trophies they make. The card starts with the challenges shown and the master
 * panel, the cover and the won trophies hidden.
 */
#include "scenes/MenuTrackCardBuilder.h"

#include "menu/HomeSelectMapButton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/MenuCardParts.h"
#include "platform/assets/SceneArt.h"
#include "scenes/UiKit.h"

namespace brivex {
namespace {

using namespace kit;

const Color kDone = Color::FromHex("#1d8f3c");

// An empty trophy slot with the gold trophy over it, hidden until the challenge is done.
GameObject* Trophy(GameObject& parent, const std::string& name, const UiRect& rect) {
    // Both pictures share one rectangle and the slot is created first, so the trophy covers it
    // exactly when shown. Only the trophy is returned; the slot stays visible in either state.
    kit::CreateFittedPicture(parent, name + "Slot", "menu_trophy_slot", rect);
    GameObject* trophy = &kit::CreateFittedPicture(parent, name, "ui_trophy", rect)->gameObject();
    trophy->SetActive(false);
    return trophy;
}

void BuildChallenges(HomeSelectMapButton& b, GameObject& inset) {
    GameObject* panel = ui::CreateRect(inset, "MissionsPanel", UiRect::Fill());
    b._missionsPanel = panel;
    // Pointers to the three separate fields let the loop below fill them by index.
    Ref<Text>* texts[] = {&b._trad_mission1Text, &b._trad_mission2Text, &b._trad_mission3Text};
    for (int k = 0; k < 3; ++k) {
        // Rows are 86 apart and 78 high, so they start at 14, 100 and 186, with 8 units between
        // them. The last one ends at 264, inside the inset's height of 274; a fourth row would not
        // fit.
        const float y = 14 + k * 86.0f;
        const std::string n = std::to_string(k + 1);
        b._missionTrophyImages[k] = Trophy(*panel, "Mission" + n + "Trophy", MenuCardParts::TopLeft(22, y, 78, 78));
        *texts[k] = CreateLabel(*panel, "Mission" + n + "Text", "", MenuCardParts::TopLeft(112, y, 370, 78), Body.Fit({22, 34}).Left());
    }
}

void BuildMaster(HomeSelectMapButton& b, GameObject& inset) {
    GameObject* panel = ui::CreateRect(inset, "MasterMissionPanel", UiRect::Fill());
    // Fills the same inset as "MissionsPanel", so the two would overlap if both were active.
    panel->SetActive(false);
    b._masterMissionPanel = panel;
    b._trad_missionsCompletedText =
        CreateLabel(*panel, "MissionsCompletedText", "", MenuCardParts::TopLeft(16, 8, 464, 40), Body.Fit({20, 30}).Tinted(kDone));
    b._trad_masterMissionText =
        CreateLabel(*panel, "MasterMissionText", "", MenuCardParts::TopLeft(16, 52, 296, 120), Body.Fit({20, 32}).Left());
    // Slot 3 follows the three challenge trophies, which BuildChallenges stores at 0 to 2.
    b._missionTrophyImages[3] = Trophy(*panel, "MasterTrophy", MenuCardParts::TopLeft(18, 184, 76, 76));
    b._trad_unlockHelmetText =
        CreateLabel(*panel, "UnlockHelmetText", "", MenuCardParts::TopLeft(102, 178, 214, 88), Body.Fit({18, 28}).Left());
    // The reward: the medallion holds the helmet (child 0), the padlock while the master challenge
    // is open (child 1) and the tick once it is done (child 2).
    Image* medallion = kit::CreateFittedPicture(*panel, "MasterHelmetPanel", "menu_master_medallion", MenuCardParts::TopLeft(314, 62, 172, 172));
    b._masterMissionHelmetPanel = &medallion->gameObject();
    // Clear until the reward's picture has loaded.
    Image* helmet = ui::CreateImage(medallion->gameObject(), "HelmetImage", nullptr, UiRect::Centered({124, 132}, {0, 4}));
    helmet->raycastTarget = false;
    helmet->preserveAspect = true;
    helmet->color = Color::Clear();
    b._masterMissionHelmetImage = helmet;
    kit::CreateFittedPicture(medallion->gameObject(), "OpenBadge", "ui_padlock", UiRect::Anchored({1, 0}, {8, -8}, {62, 62}));
    GameObject* done = &kit::CreateFittedPicture(medallion->gameObject(), "DoneBadge", "ui_tick", UiRect::Anchored({1, 0}, {10, -10}, {70, 70}))
                            ->gameObject();
    // The padlock starts visible and the tick hidden, so a new card shows the master challenge as
    // open. The tick's rectangle is larger and encloses the padlock's.
    done->SetActive(false);
}

void BuildLocked(HomeSelectMapButton& b, GameObject& card) {
    Image* cover = kit::CreateFittedPicture(card, "LockedMapPanel", "menu_track_locked", UiRect::Fill());
    // The cover has to reach all four edges of the card, so it stretches with the rectangle
    // instead of keeping the picture's proportions.
    cover->preserveAspect = false;
    GameObject& panel = cover->gameObject();
    panel.SetActive(false);
    b._lockedMapPanel = &panel;
    kit::CreateFittedPicture(panel, "Padlock", "ui_padlock", MenuCardParts::TopLeft(210, 102, 140, 140));
    b._trad_lockedMapText = CreateLabel(panel, "LockedMapText", "", MenuCardParts::TopLeft(40, 420, 480, 66), Bright.Fit({32, 50}));
    b._trad_howToUnlockText =
        CreateLabel(panel, "HowToUnlockText", "", MenuCardParts::TopLeft(40, 488, 480, 50), Caption.Fit({22, 34}).Tinted(kGold));
    // Right-aligned so that the text stays next to the trophy whatever its length: its box ends at
    // 40 + 262 = 302 and the trophy starts at 312. Both are centred on the same height, 602.
    b._trad_unlockNeedsText = CreateLabel(panel, "UnlockNeedsText", "", MenuCardParts::TopLeft(40, 560, 262, 84),
                                          Bright.Fit({32, 50}).At(TextAnchor::MiddleRight));
    kit::CreateFittedPicture(panel, "NeedsTrophy", "ui_trophy", MenuCardParts::TopLeft(312, 558, 88, 88));
}

} // namespace

HomeSelectMapButton* MenuTrackCardBuilder::Build(GameObject& parent, int mapNumber, Vector2 topLeft, float scale) {
    // The code names both the object and its pictures: map 2 gives "Map2Button",
    // "menu_track_card_Map2" and "ui_map_Map2". A new map therefore needs pictures under both
    // names.
    const std::string code = "Map" + std::to_string(mapNumber);
    Button* button = ui::CreateButton(parent, code + "Button", SceneSprite("menu_track_card_" + code), "",
                                      MenuCardParts::TopLeft(topLeft.x, topLeft.y, HomeSelectMapButton::CARD_WIDTH, HomeSelectMapButton::CARD_HEIGHT));
    // A locked card keeps its own cover's look instead of a faded one.
    button->disabledColor = Color::White();
    GameObject& card = button->gameObject();
    // Scales the card as a whole, so the positions and sizes of its children below are written in
    // unscaled card units.
    card.transform().SetLocalScale({scale, scale, 1});
    auto* b = card.AddComponent<HomeSelectMapButton>();
    b->_mapButton = button;

    kit::CreateFittedPicture(card, "Thumbnail", "ui_map_" + code, MenuCardParts::TopLeft(40, 36, 480, 270));
    b->_mapNameText = CreateLabel(card, "MapNameText", "", MenuCardParts::TopLeft(62, 324, 436, 66), Bright.Fit({30, 46}));
    kit::CreateFittedPicture(card, "LapsFlag", "menu_icon_laps", MenuCardParts::TopLeft(72, 418, 52, 52));
    b->_lapsRecordText = CreateLabel(card, "LapsRecordText", "", MenuCardParts::TopLeft(132, 414, 360, 60), Body.Fit({24, 36}).Left());
    GameObject* inset = ui::CreateRect(card, "Challenges", MenuCardParts::TopLeft(32, 494, 496, 274));
    BuildChallenges(*b, *inset);
    BuildMaster(*b, *inset);
    // Comes last so that the cover is drawn over the picture, the texts and the challenges;
    // anything added to the card after it would show on top of a locked card.
    BuildLocked(*b, card);
    return b;
}

} // namespace brivex
