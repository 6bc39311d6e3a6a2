/*
 * Shows one helmet in a slot of the helmet panel and gives a press on it the meaning that fits the
 * helmet's state. Awake finds the parts and wires the button; SetHelmetButton then fills the slot,
 * and may do so again for another helmet. CheckAndSetHelmetUnlockState chooses the one Action that
 * OnClick carries out. A coin purchase goes from a confirmation popup through the spending to
 * ConfirmHelmetPurchase, which unlocks the helmet and turns the action into Select. The selection
 * itself is left to the panel controller, which gets the helmet's code.
 */
#include "menu/ChangeHelmetButton.h"
#include "menu/MenuLabels.h"

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/SaveEncoding.h"
#include "core/SaveKeys.h"
#include "core/SaveTransaction.h"
#include "menu/HomeChangeHelmetPanelController.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/AlertPopupManager.h"
#include "presentation/MusicManager.h"

namespace brivex {
namespace {
// Where the price sits in the buy panel: beside the coin for a coin price, centred for a pack.
constexpr Vector2 kCoinPriceAt{38, 0};
constexpr Vector2 kPackTextAt{0, 0};

// Gives null for a child that is not there, so callers test the result before using it.
GameObject* ChildObject(Transform& parent, int index) {
    Transform* child = parent.GetChild(index);
    return child ? &child->gameObject() : nullptr;
}

template <typename T>
T* ChildComponent(Transform& parent, int index) {
    GameObject* child = ChildObject(parent, index);
    return child ? child->GetComponent<T>() : nullptr;
}

std::string HelmetName(const std::string& code) {
    return GameSaveManager::LoadLocalizedString("helmets.names." + code, "helmet_name");
}
} // namespace

void ChangeHelmetButton::Awake() {
    // The slot's parts, found when the panel adds this to the slot.
    Transform& slot = transform();
    // A part that is not found leaves its reference empty, and the methods below test the
    // references at use, so the slot works on without that part.
    _helmetButton = gameObject().GetComponent<Button>();
    _helmetImage = ChildComponent<Image>(slot, 0);
    _helmetNameText = ChildComponent<Text>(slot, 1);
    _selectedImage = ChildObject(slot, 2);
    _buyPanel = ChildObject(slot, 3);
    _lockAnim = ChildComponent<Animator>(slot, 4);
    if (GameObject* buyPanel = _buyPanel.Get()) _costText = ChildComponent<Text>(buyPanel->transform(), 1);
    // Wired once for the life of the slot. Refilling the slot changes only _action, so listeners
    // do not pile up and one press runs one action.
    if (Button* button = _helmetButton.Get()) button->onClick.AddListener(this, &ChangeHelmetButton::OnClick);
}

void ChangeHelmetButton::SetHelmetButton(HomeChangeHelmetPanelController* controller, const std::string& helmetCode,
                                         const Sprite* sprite, bool selected) {
    _controller = controller;
    _helmetCode = helmetCode;
    if (Image* image = _helmetImage.Get()) {
        image->sprite = sprite;
        // Without a sprite the image is made fully transparent.
        image->color.a = sprite ? 1.0f : 0.0f;
    }
    _isUnlocked = false;
    // Cleared before the unlock check, because some kinds of rule set no action; the slot would
    // otherwise keep the action of the helmet shown before.
    SetAction(Action::None);
    // The effect of the helmet shown here before.
    StopRoutine(_fxRoutine);
    // The routine is stopped before the old effect is removed, so a load still waiting for the
    // former helmet cannot add its effect to the new one.
    if (Image* image = _helmetImage.Get()) {
        if (Transform* effect = image->transform().GetChild(0)) world().Destroy(&effect->gameObject());
    }
    if (SaveEncoding::IsYes(GameSaveManager::LoadValueFromFile(SaveKeys::HelmetHasEffect.For(helmetCode)))) {
        _fxRoutine = StartRoutine(LoadHelmetFX("CHP_HelmetEffect_" + helmetCode));
    }
    if (selected) {
        SetHelmetSelected();
    } else {
        SetHelmetDeselected();
    }
    CheckAndSetHelmetUnlockState();
}

void ChangeHelmetButton::SetAction(Action action) { _action = action; }

void ChangeHelmetButton::OnClick() {
    switch (_action) {
    case Action::None: break;
    case Action::Select: SelectHelmet(); break;
    case Action::Hint: ShowCantBuyAlert(); break;
    case Action::BuyWithCoins: BuyHelmetWithCoins(); break;
    case Action::Grant: ConfirmHelmetPurchase(); break;
    }
}

void ChangeHelmetButton::CheckAndSetHelmetUnlockState() {
    _isUnlocked = PlayerState::Owns(PlayerState::Collection::Helmets, _helmetCode, SaveKeys::OwnedHelmetsForLockCheck);
    // The rule is kept in the member because the purchase methods read the price from it later,
    // when the button is pressed or the popup confirmed.
    _rule = HelmetUnlockRule::Parse(
        GameSaveManager::LoadValueFromFile(SaveKeys::HelmetRule.For(_helmetCode)));
    if (_isUnlocked) {
        ShowOwned();
        return;
    }
    Text* name = _helmetNameText.Get();
    GameObject* buyPanel = _buyPanel.Get();
    // The buy panel and the name label take turns: showing one hides the other. The padlock is
    // shown in both cases, since this runs only for a helmet not owned.
    const auto showBuyPanel = [&](bool shown) {
        if (buyPanel) buyPanel->SetActive(shown);
        if (name) name->gameObject().SetActive(!shown);
        ShowPadlock(true);
    };
    // Child 0 and child 2 of the buy panel exclude each other: the coin icon shows with a price,
    // the pack image without one.
    const auto placeCost = [&](bool coin, Vector2 at, TextAnchor alignment, std::string text) {
        if (!buyPanel) return;
        if (GameObject* icon = ChildObject(buyPanel->transform(), 0)) icon->SetActive(coin);
        if (GameObject* pack = ChildObject(buyPanel->transform(), 2)) pack->SetActive(!coin);
        if (Text* cost = _costText.Get()) {
            if (auto* rect = cost->gameObject().GetComponent<RectTransform>()) rect->SetAnchoredPosition(at);
            cost->alignment = alignment;
            cost->SetText(std::move(text));
        }
    };
    switch (_rule.kind()) {
    case HelmetUnlockKind::Character: {
        showBuyPanel(false);
        const std::string pilot =
            GameSaveManager::LoadValueFromFile(SaveKeys::PilotName.For(_rule.subject()));
        // The hint is written into the name label, with the pilot's name in place of "[val]": the
        // fallback text and a pilot called Ada give "sblocca Ada". ShowCantBuyAlert reads it back
        // from there.
        if (name) name->SetText(MenuLabels::Replace(GameSaveManager::LoadLocalizedString("helmet.buyPanel.unlockCharacter", "sblocca [val]"), "[val]", pilot));
        SetAction(Action::Hint);
        break;
    }
    case HelmetUnlockKind::Quest: {
        showBuyPanel(false);
        const std::string quest = GameSaveManager::LoadLocalizedString("maps.quests.names." + _rule.subject(), "quest_name");
        if (name) {
            name->SetText(MenuLabels::Replace(GameSaveManager::LoadLocalizedString("helmet.buyPanel.completeChallenge", "completa sfida <br> [val]"),
                                  "[val]", quest));
        }
        SetAction(Action::Hint);
        break;
    }
    case HelmetUnlockKind::Coins:
        showBuyPanel(true);
        placeCost(true, kCoinPriceAt, TextAnchor::MiddleLeft, _rule.priceText());
        SetAction(Action::BuyWithCoins);
        break;
    case HelmetUnlockKind::Cash:
        showBuyPanel(true);
        placeCost(false, kPackTextAt, TextAnchor::MiddleCenter, "");
        SetAction(Action::Grant);
        break;
    case HelmetUnlockKind::OtherCost:
        // A cost the panel cannot take: shown locked, with no action.
        showBuyPanel(true);
        placeCost(false, kPackTextAt, TextAnchor::MiddleCenter, "");
        break;
    case HelmetUnlockKind::Unknown: break;
    }
}

// Undoes what a locked helmet may have left in the slot: the buy panel, the padlock, and a name
// label that was hidden or held a hint.
void ChangeHelmetButton::ShowOwned() {
    if (GameObject* buyPanel = _buyPanel.Get()) buyPanel->SetActive(false);
    ShowPadlock(false);
    if (Text* name = _helmetNameText.Get()) {
        name->gameObject().SetActive(true);
        name->SetText(HelmetName(_helmetCode));
    }
    SetAction(Action::Select);
}

void ChangeHelmetButton::ShowPadlock(bool shown) {
    Animator* lock = _lockAnim.Get();
    if (!lock) return;
    lock->gameObject().SetActive(shown);
    // A hidden padlock needs no rewinding, as the next showing starts the locked animation again.
    if (!shown) return;
    // Closed again: a slot reused on another page shows no half-played unlock.
    lock->Play(LOCKED_ANIM);
    lock->Evaluate();
}

void ChangeHelmetButton::ShowCantBuyAlert() {
    if (AlertPopupManager* alerts = AlertPopupManager::Instance()) {
        // Repeats the hint that the unlock check wrote into the name label, so the character and
        // quest rules share this one alert.
        alerts->ShowActiveTextAlert(_helmetNameText ? _helmetNameText->text() : std::string());
    }
}

void ChangeHelmetButton::BuyHelmetWithCoins() {
    const auto price = _rule.price();
    if (!price || _isUnlocked) return;
    if (AlertPopupManager* alerts = AlertPopupManager::Instance()) {
        // Spares the player a confirmation that could not succeed. The coins are taken only in
        // ConfirmHelmetCoinsPurchase, where Spend decides again.
        if (!PlayerState::CanSpend(*price)) {
            alerts->ShowActiveTextAlert(GameSaveManager::LoadLocalizedString("alerts.notEnoughCurrency", "Non hai abbastanza monete"));
        } else {
            // The popup can outlast the slot, so its callback holds a Ref and does nothing once
            // the slot is gone.
            Ref<ChangeHelmetButton> self = this;
            // The popup names the helmet bought.
            const std::string name = GameSaveManager::LoadLocalizedString("helmets.names." + _helmetCode, "helmet_name");
            const std::string text = MenuLabels::Replace(
                GameSaveManager::LoadLocalizedString("alerts.buyHelmet", "confermi l'acquisto di <color=red>[val]</color>?"), "[val]", name);
            alerts->InfoCostAlertPopup(text, *price, [self] {
                                           if (ChangeHelmetButton* slot = self.Get()) slot->ConfirmHelmetCoinsPurchase();
                                       });
        }
    }
    MusicManager::Play("MenuButtonSFX");
}

void ChangeHelmetButton::ConfirmHelmetCoinsPurchase() {
    // Tested again because time passes while the popup is open; a helmet unlocked meanwhile is not
    // paid for twice.
    const auto price = _rule.price();
    if (!price || _isUnlocked) return;
    // The coins, the helmet and its experience reach the disk together.
    SaveTransaction purchase;
    // A refused payment returns before the unlock, so no helmet is given without its coins.
    if (!PlayerState::Spend(*price)) {
        if (AlertPopupManager* alerts = AlertPopupManager::Instance()) {
            alerts->ShowActiveTextAlert(GameSaveManager::LoadLocalizedString("alerts.notEnoughCurrency", "Non hai abbastanza monete"));
        }
        return;
    }
    // Called while the purchase transaction is still in scope; that is what ties the unlock to the
    // payment.
    ConfirmHelmetPurchase();
}

void ChangeHelmetButton::ConfirmHelmetPurchase() {
    // Keeps a repeated call from granting the experience a second time.
    if (_isUnlocked) return;
    if (Animator* lock = _lockAnim.Get()) lock->Play(UNLOCK_ANIM);
    StartRoutine(SelectHelmetAfterPurchase(_helmetCode));
    {
        // The block ends this transaction before the sound and the display changes. In a coin
        // purchase the caller's transaction is still open around it.
        SaveTransaction grant;
        PlayerState::Unlock(PlayerState::Collection::Helmets, _helmetCode);
        if (GameManagerScript* manager = GameManagerScript::Instance()) {
            manager->GetPlayerExp(PlayerState::ExpOf(PlayerState::Collection::Helmets, _helmetCode), 0);
        }
    }
    MusicManager::Play("MenuBuyObjectSFX");
    // From here on the purchase methods return at once and SelectHelmet is let through.
    _isUnlocked = true;
    // These steps stand in for ShowOwned, which would also hide the padlock and so cut off the
    // unlock animation started above.
    if (GameObject* buyPanel = _buyPanel.Get()) buyPanel->SetActive(false);
    if (Text* name = _helmetNameText.Get()) {
        name->gameObject().SetActive(true);
        name->SetText(HelmetName(_helmetCode));
    }
    SetAction(Action::Select);
    if (HomeChangeHelmetPanelController* panel = _controller.Get()) panel->ReloadHome();
}

// The code is taken by value: the coroutine needs its own copy across the wait, because
// SetHelmetButton may overwrite _helmetCode meanwhile.
Routine ChangeHelmetButton::SelectHelmetAfterPurchase(std::string helmetCode) {
    co_await WaitForSeconds(SELECT_DELAY);
    // By code: the slot may show another helmet by now (the player turned the page).
    if (HomeChangeHelmetPanelController* panel = _controller.Get()) panel->SelectHelmetCode(helmetCode);
}

void ChangeHelmetButton::SelectHelmet() {
    if (!_isUnlocked) return;
    if (HomeChangeHelmetPanelController* panel = _controller.Get()) panel->SelectHelmetCode(_helmetCode);
}

void ChangeHelmetButton::SetHelmetDeselected() {
    if (GameObject* mark = _selectedImage.Get()) mark->SetActive(false);
}

void ChangeHelmetButton::SetHelmetSelected() {
    if (GameObject* mark = _selectedImage.Get()) mark->SetActive(true);
}

Routine ChangeHelmetButton::LoadHelmetFX(std::string address) {
    AssetLoader* loader = AssetLoader::Current();
    if (!loader) co_return;
    // One request per slot: every effect helmet shares the one template of its code.
    if (!_fxLoad.valid() || _fxLoad.key() != address) {
        _fxLoad = loader->LoadAssetAsync<ObjectTemplate>(address);
    }
    AssetHandle<ObjectTemplate> load = _fxLoad;
    co_await WaitForAsset(load);
    Image* image = _helmetImage.Get();
    // Looked at only after the wait: the image may be gone, the load may have brought nothing, and
    // an image that already has a child must not get a second effect.
    if (!image || !load.First() || image->transform().childCount() > 0) co_return;
    load.First()->Instantiate(world(), &image->transform());
}

} // namespace brivex
