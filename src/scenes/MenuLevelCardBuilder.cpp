/*
 * Builds one academy level card as two faces stacked under a single root, with an animator that
 * folds the root flat and swaps the active face halfway. Build creates the root, its turn states
 * and the card's component, then hands that component to the two face builders, which store the
 * widgets they make in its fields. No level data is read here: the texts start empty, the stars
 * and the locked cover start hidden, and the level number goes into object names alone. The turn
 * finds the faces by their names, "Front" and "Back", so those strings must agree between the
 * states and the face builders.
 */
#include "scenes/MenuLevelCardBuilder.h"

#include <string>

#include "menu/HomeSelectAcademyLevelButton.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/MenuCardParts.h"
#include "platform/assets/SceneArt.h"
#include "scenes/UiKit.h"

namespace brivex {
namespace {

using namespace kit;


// The turn: the card folds to its edge, the other face comes up, and it opens again.
void AddTurnState(Animator& animator, const std::string& state, const std::string& from, const std::string& to) {
    // With TURN_SECONDS at 0.3 the card is flat at 0.15 s; both face switches sit on that same
    // moment, so the change happens while the card has no width.
    const float half = MenuLevelCardBuilder::TURN_SECONDS * 0.5f, end = MenuLevelCardBuilder::TURN_SECONDS;
    AnimationClip clip;
    clip.name = state;
    clip.length = end;
    clip.Track("", AnimProperty::ScaleX, {{0, 1}, {half, 0, Ease::In}, {end, 1, Ease::Out}});
    clip.Track(from, AnimProperty::Active, {{0, 1}, {half, 0, Ease::Step}});
    clip.Track(to, AnimProperty::Active, {{0, 0}, {half, 1, Ease::Step}});
    animator.AddState(std::move(clip));
}

void BuildFront(HomeSelectAcademyLevelButton& b, GameObject& card, const std::string& n) {
    Image* face = ui::CreateImage(card, "Front", SceneSprite("menu_level_card"), UiRect::Fill());
    GameObject& front = face->gameObject();
    // 480 wide from x 30 leaves an equal 30 on the right of the 540 card.
    b._mapImage = kit::CreateFittedPicture(front, "MapImage", "menu_academy_Map1", MenuCardParts::TopLeft(30, 30, 480, 270));
    // Stretched to the whole rectangle, whatever the proportions of the track's picture.
    b._mapImage->preserveAspect = false;
    b._pilotImage = kit::CreateFittedPicture(front, "PilotImage", "menu_academy_pilot_model_2", MenuCardParts::CentredAt(120, 300, 196, 196));
    kit::CreateFittedPicture(front, "LevelBadge", "ui_badge_level", MenuCardParts::CentredAt(466, 80, 116, 116));
    b._levelCodeText = CreateLabel(front, "LevelCodeText", "", MenuCardParts::CentredAt(466, 80, 76, 60), Bright.Fit({26, 38}));

    b._trackNameText = CreateLabel(front, "TrackNameText", "", MenuCardParts::TopLeft(40, 426, 460, 76), Body.Fit({22, 34}));
    // Groups the stars and both buttons under one object, so they can be switched together through
    // _playablePanel while the pictures, level code and track name stay as they are.
    GameObject* playable = ui::CreateRect(front, "PlayablePanel", UiRect::Fill());
    b._playablePanel = playable;
    kit::CreateFittedPicture(*playable, "StarsTray", "menu_stars_tray", MenuCardParts::TopLeft(232, 318, 280, 90));
    // Star centres measured from the tray's left edge: 140 is the middle of its 280 width, the
    // others lie 93 to either side. On the card, whose tray starts at 232, they become 279, 372
    // and 465.
    const float sockets[] = {47, 140, 233};
    for (int k = 0; k < 3; ++k) {
        kit::CreateFittedPicture(*playable, "StarSocket" + std::to_string(k + 1), "ui_star_empty", MenuCardParts::CentredAt(232 + sockets[k], 362, 66, 66));
    }
    // Same rectangle as the tray, so the stars use the socket offsets without adding 232, and
    // their y of 44 is the sockets' 362 less the tray's top of 318.
    GameObject* stars = ui::CreateRect(*playable, "Stars", MenuCardParts::TopLeft(232, 318, 280, 90));
    b._starsPanel = stars;
    for (int k = 0; k < 3; ++k) {
        kit::CreateFittedPicture(*stars, "Star" + std::to_string(k + 1), "ui_star", MenuCardParts::CentredAt(sockets[k], 44, 72, 72))->gameObject().SetActive(false);
    }
    Button* challenges = CreateKitButton(*playable, "AcademyLevel" + n + "ChallengesButton", ButtonStyle::Secondary, "",
                                         MenuCardParts::TopLeft(28, 516, 226, 116), 40);
    b._challengesButton = challenges;
    b._trad_challengesFrontText = Fit(LabelOf(challenges), {24, 40});
    Button* play = CreateKitButton(*playable, "AcademyLevel" + n + "PlayButton", ButtonStyle::Primary, "",
                                   MenuCardParts::TopLeft(266, 508, 246, 128), 50);
    b._playButton = play;
    b._trad_playText = Fit(LabelOf(play), {28, 50});

    // Created after the play area so that it lies over it and its buttons. The padlock and the
    // unlock text are its children and show or hide with it.
    Image* cover = kit::CreateFittedPicture(front, "LockedPanel", "menu_level_locked", UiRect::Fill());
    cover->preserveAspect = false;
    cover->raycastTarget = true; // a locked card takes the tap and does nothing
    b._lockedPanel = &cover->gameObject();
    cover->gameObject().SetActive(false);
    kit::CreateFittedPicture(cover->gameObject(), "Padlock", "ui_padlock", MenuCardParts::CentredAt(270, 214, 140, 140));
    b._trad_unlockText = CreateLabel(cover->gameObject(), "UnlockText", "", MenuCardParts::TopLeft(50, 350, 440, 230),
                                     Bright.Fit({24, 38}));
}

void BuildBack(HomeSelectAcademyLevelButton& b, GameObject& card, const std::string& n) {
    Image* face = ui::CreateImage(card, "Back", SceneSprite("menu_level_card_back"), UiRect::Fill());
    GameObject& back = face->gameObject();
    // The card starts on its front, which is the face "SwitchFace0" turns away from.
    back.SetActive(false);
    b._backTitleText = CreateLabel(back, "ChallengesTitleText", "", MenuCardParts::TopLeft(50, 28, 440, 84), Title.Fit({30, 46}));
    for (int k = 0; k < 3; ++k) {
        // Rows start at 150, 270 and 390. The last text ends at 390 + 6 + 88 = 484, which leaves
        // 32 above the button at 516.
        const float y = 150 + k * 120.0f;
        kit::CreateFittedPicture(back, "ChallengeSocket" + std::to_string(k + 1), "ui_star_empty", MenuCardParts::CentredAt(88, y + 50, 72, 72));
        GameObject* star = &kit::CreateFittedPicture(back, "ChallengeStar" + std::to_string(k + 1), "ui_star", MenuCardParts::CentredAt(88, y + 50, 78, 78))
                                ->gameObject();
        star->SetActive(false);
        // Index k ties a star to the text of the same challenge; keep both arrays in the same
        // order.
        b._challengeStars[k] = star;
        b._trad_challengeTexts[k] = CreateLabel(back, "Challenge" + std::to_string(k + 1) + "Text", "",
                                                MenuCardParts::TopLeft(140, y + 6, 356, 88), Bright.Fit({22, 36}).Left());
    }
    Button* toFront = CreateKitButton(back, "AcademyLevel" + n + "BackToFrontButton", ButtonStyle::Secondary, "",
                                      MenuCardParts::TopLeft(140, 516, 260, 116), 40);
    b._backToFrontButton = toFront;
    b._trad_challengesBackText = Fit(LabelOf(toFront), {24, 40});
}

} // namespace

HomeSelectAcademyLevelButton* MenuLevelCardBuilder::Build(GameObject& parent, int levelNumber) {
    const std::string n = std::to_string(levelNumber);
    GameObject* card = ui::CreateRect(parent, "AcademyLevel" + n + "Button", UiRect::Centered({WIDTH, HEIGHT}));
    auto* anim = card->AddComponent<Animator>();
    // "SwitchFace0" goes from front to back and "SwitchFace1" returns.
    AddTurnState(*anim, "SwitchFace0", "Front", "Back");
    AddTurnState(*anim, "SwitchFace1", "Back", "Front");
    auto* b = card->AddComponent<HomeSelectAcademyLevelButton>();
    b->_buttonAnim = anim;
    BuildFront(*b, *card, n);
    BuildBack(*b, *card, n);
    return b;
}

} // namespace brivex
