/*
 * Shows one collection item in one of four states and carries out its buy and use actions. SetCode
 * reads the item from the saved state, and CollectionButtonRules turns ownership, use and price
 * into the state that picks the visible controls. A purchase passes from BuyItem through the cost
 * popup to ConfirmBuyItem, which checks everything again before granting and charging. The derived
 * class supplies the keys, the grant and the model address. The model is requested when the button
 * is shown and is placed at most once.
 */
#include "menu/HomeCollectionButton.h"
#include "menu/MenuLabels.h"

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/SaveTransaction.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/AlertPopupManager.h"
#include "presentation/MusicManager.h"

namespace brivex {
namespace {

// This and the helpers below skip a target that is not there, so callers need no null checks of
// their own.
void ShowAlert(const std::string& text) {
    if (AlertPopupManager* alerts = AlertPopupManager::Instance()) alerts->ShowActiveTextAlert(text);
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

// Hides the button's whole object, not just its ability to be clicked.
void SetActive(const Ref<Button>& button, bool active) {
    if (Button* b = button.Get()) b->gameObject().SetActive(active);
}

void SetText(const Ref<Text>& label, std::string text) {
    if (Text* t = label.Get()) t->SetText(std::move(text));
}
} // namespace

// The flag allows one hook per button, although SetCode may run many times; a second listener
// would run each action twice per click.
void HomeCollectionButton::Listen() {
    // The builder wires the buttons after the component is added, so the actions are hooked on
    // first use, before the button can show.
    if (_listening) return;
    _listening = true;
    if (Button* buy = _buyButton.Get()) buy->onClick.AddListener(this, &HomeCollectionButton::BuyItem);
    if (Button* use = _useButton.Get()) use->onClick.AddListener(this, &HomeCollectionButton::UseItem);
}

// The first showing sets the labels; later language changes need a direct LoadTraductions call,
// since the flag then skips it here. With no code yet there is nothing to show, and SetCode starts
// the model load itself if the button is already active.
void HomeCollectionButton::OnEnable() {
    // A button is set (and wired) before it first shows; the labels follow the language then.
    if (_code.empty()) return;
    if (!_labelsSet) LoadTraductions();
    StartRoutine(LoadModel());
}

void HomeCollectionButton::LoadTraductions() {
    _labelsSet = true;
    SetText(_trad_selectedText, GameSaveManager::LoadLocalizedString("home.pilots.selected", "in uso"));
    SetText(_trad_useText, GameSaveManager::LoadLocalizedString("home.pilots.use", "seleziona"));
    // The hint depends on the item's code and is on view in this state only, so the others leave
    // it alone.
    if (_state == CollectionButtonState::ObtainedElsewhere) SetText(_hintText, HintText());
    ShowBuyLabel();
}

// The label depends on both the state and the shop flag, so it must be refreshed after either
// changes. A button without a "Text" child is left as it is.
void HomeCollectionButton::ShowBuyLabel() {
    Button* buy = _buyButton.Get();
    Transform* label = buy ? buy->transform().Find("Text") : nullptr;
    Text* text = label ? label->gameObject().GetComponent<Text>() : nullptr;
    if (!text) return;
    switch (CollectionButtonRules::BuyLabelOf(_state, _isBuyableInShop)) {
    case CollectionBuyLabel::Shop: text->SetText(GameSaveManager::LoadLocalizedString("home.buttons.shop", "negozio")); break;
    case CollectionBuyLabel::Buy: text->SetText(GameSaveManager::LoadLocalizedString("generic.buy", "acquista")); break;
    case CollectionBuyLabel::HowToGet:
        text->SetText(GameSaveManager::LoadLocalizedString("home.collections.howToGet", "come si ottiene"));
        break;
    }
}

// The names carry the code, so they are renewed whenever SetCode assigns one. With prefix "Pilot"
// and code "a", the objects become "PilotButton_a", "PilotBuyButton_a", "PilotUseButton_a" and
// "PilotInUseMark_a".
void HomeCollectionButton::NameObjects() {
    const std::string prefix = NamePrefix();
    gameObject().SetName(prefix + "Button_" + _code);
    if (Button* buy = _buyButton.Get()) buy->gameObject().SetName(prefix + "BuyButton_" + _code);
    if (Button* use = _useButton.Get()) use->gameObject().SetName(prefix + "UseButton_" + _code);
    if (GameObject* mark = _selectButton.Get()) mark->SetName(prefix + "InUseMark_" + _code);
}

std::string HomeCollectionButton::HintText() const {
    return GameSaveManager::LoadLocalizedString(keys().hintPrefix + _code, "si ottiene in altri modi");
}

// The order matters: the code is stored before the names and texts built from it, ownership is
// known before the price is read, and the shop flag and state are set before the buy label is
// chosen.
void HomeCollectionButton::SetCode(const std::string& code) {
    Listen();
    const Keys& k = keys();
    _code = code;
    NameObjects();
    _isSelected = code == PlayerState::InUse(k.collection);
    // Once owned, a button stays owned for the life of the scene.
    if (PlayerState::Owns(k.collection, code)) _isUnlocked = true;
    // The price is read only while the item is locked.
    if (!_isSelected && !_isUnlocked) _cost = GameSaveManager::LoadValueFromFile(k.cost.For(code));
    const CollectionButtonState state = CollectionButtonRules::StateOf(_isSelected, _isUnlocked, _cost);
    if (state == CollectionButtonState::ForSale) {
        SetText(_costText, GameManagerScript::NumericFormat(_cost));
    } else if (state == CollectionButtonState::ObtainedElsewhere) {
        SetText(_hintText, HintText());
        // Read only for an item obtained elsewhere; for the other states the flag keeps its
        // earlier value.
        _isBuyableInShop = CollectionButtonRules::IsShopOnly(GameSaveManager::LoadValueFromFile(k.onlyInShop.For(code)));
    }
    ShowState(state);
    ShowBuyLabel();
    // OnEnable does not run again for a button that is already showing, so the model load starts
    // here; a hidden button waits for OnEnable.
    if (isActiveAndEnabled()) StartRoutine(LoadModel());
}

// The one place where the state changes, which keeps the controls and the stored state in step.
// Buy, use and the in-use mark exclude one another: ForSale and ObtainedElsewhere share the buy
// button, Owned has the use button and InUse the mark.
void HomeCollectionButton::ShowState(CollectionButtonState state) {
    _state = state;
    SetActive(_buyButton, state == CollectionButtonState::ForSale || state == CollectionButtonState::ObtainedElsewhere);
    SetActive(_useButton, state == CollectionButtonState::Owned);
    SetActive(_selectButton, state == CollectionButtonState::InUse);
    // The price and the hint belong to the buy button: an owned item shows neither.
    SetActive(_priceRow, state == CollectionButtonState::ForSale);
    SetActive(_hintRow, state == CollectionButtonState::ObtainedElsewhere);
    if (Image* card = _cardImage.Get()) {
        const Sprite* look = state == CollectionButtonState::InUse ? _cardInUseSprite : _cardSprite;
        // Without a sprite for the new look, the card keeps its present one.
        if (look) card->sprite = look;
    }
}

// The lock check keeps an item that was never obtained from gaining a use button when a whole
// collection is deselected.
void HomeCollectionButton::DeselectButton() {
    if (!_isUnlocked) return;
    _isSelected = false;
    ShowState(CollectionButtonState::Owned);
}

// The coins are read at the click, so the step fits the current balance. Nothing is charged here:
// the cost step only opens the popup. The shop and hint steps return before the click sound at the
// end.
void HomeCollectionButton::BuyItem() {
    const int coins = PlayerState::Coins();
    switch (CollectionButtonRules::BuyStepOf(_isBuyableInShop, _cost, coins)) {
    case CollectionBuyStep::OpenShop: GoToShop(); return;
    case CollectionBuyStep::ShowHint: ShowAlert(HintText()); return;
    case CollectionBuyStep::ConfirmCost: {
        const Keys& k = keys();
        const std::string name = _nameText ? _nameText->text() : std::string();
        const std::string text = MenuLabels::Replace(GameSaveManager::LoadLocalizedString(k.confirmKey, k.confirmFallback), "[val]", name);
        if (AlertPopupManager* alerts = AlertPopupManager::Instance()) {
            // The popup can outlive the button, so its action holds a Ref and does nothing once
            // the button is gone.
            Ref<HomeCollectionButton> self = this;
            alerts->InfoCostAlertPopup(text, _cost, [self] {
                if (HomeCollectionButton* button = self.Get()) button->ConfirmBuyItem();
            });
        }
        break;
    }
    case CollectionBuyStep::NotEnoughCoins:
        ShowAlert(GameSaveManager::LoadLocalizedString("alerts.notEnoughCurrency", "Non hai abbastanza monete"));
        break;
    }
    MusicManager::Play("MenuButtonSFX");
}

void HomeCollectionButton::ConfirmBuyItem() {
    // Stops a second confirmation from charging again once the item is unlocked, and refuses an
    // item without a price.
    if (_isUnlocked || _cost <= 0) return;
    // The balance may have changed since the popup opened.
    if (!PlayerState::CanSpend(_cost)) {
        ShowAlert(GameSaveManager::LoadLocalizedString("alerts.notEnoughCurrency", "Non hai abbastanza monete"));
        return;
    }
    {
        // The item, its experience and the coins reach the disk together.
        SaveTransaction purchase;
        // The grant comes before the charge, so a refused grant costs no coins and leaves the
        // button as it was.
        if (!GrantPurchase()) return;
        PlayerState::Spend(_cost);
    }
    _isUnlocked = true;
    // An item that was already in use goes straight to the in-use look rather than offering the
    // use button.
    ShowState(_isSelected ? CollectionButtonState::InUse : CollectionButtonState::Owned);
    MusicManager::Play("MenuBuyObjectSFX");
    ReloadHome();
}

// The section is told before this button updates itself, so if the section deselects its buttons
// in response, this one still ends up in use. A refused selection changes nothing.
void HomeCollectionButton::UseItem() {
    if (!PlayerState::Select(keys().collection, _code)) return;
    TellSelected();
    _isSelected = true;
    ShowState(CollectionButtonState::InUse);
    MusicManager::Play("MenuButtonSFX");
}

// OnEnable and SetCode can each start this routine while the model is still loading, so the panel
// is checked for a child both before and after the wait. Of two routines waiting on the same
// request, the first places the model and the second finds it there and stops.
Routine HomeCollectionButton::LoadModel() {
    GameObject* panel = _modelPanel.Get();
    if (!panel || panel->transform().childCount() > 0) co_return;
    // One request per button for the life of the scene: a button hidden while its model loads
    // waits on the same request when it shows again.
    if (!_modelLoad.valid()) {
        AssetLoader* loader = AssetLoader::Current();
        if (!loader) co_return;
        _modelLoad = loader->LoadAssetAsync<ObjectTemplate>(ModelAddress());
    }
    AssetHandle<ObjectTemplate> load = _modelLoad;
    co_await WaitForAsset(load);
    // Fetched again because the panel may have been destroyed during the wait.
    panel = _modelPanel.Get();
    const ObjectTemplate* model = load.First();
    if (!panel || !model || panel->transform().childCount() > 0) co_return;
    if (GameObject* created = model->Instantiate(world(), &panel->transform())) PlaceModel(*created);
}

} // namespace brivex
