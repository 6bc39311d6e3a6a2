#pragma once
// What a vehicle button and a pilot button share: the four looks (in use, owned, for sale,
// obtained elsewhere), the buy flow with the cost popup, the use action, and the model that
// loads once the button is first shown and stays for the life of the scene. The two collections
// differ in their catalogue keys, in what a purchase grants and in their model.
#include <string>

#include "core/PlayerState.h"
#include "menu/CollectionButtonRules.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Button;
class GameObject;
class Image;
class Text;
struct Sprite;

class HomeCollectionButton : public Component {
public:
    // Wired by the builder.
    Ref<Text> _trad_selectedText, _trad_useText;
    Ref<Text> _nameText;
    Ref<GameObject> _modelPanel; // holds the model (at most one child)
    Ref<GameObject> _priceRow;   // the coin icon and the price
    Ref<Text> _costText;
    Ref<GameObject> _hintRow;    // the "obtained elsewhere" badge and hint
    Ref<Text> _hintText;
    Ref<Button> _buyButton, _useButton;
    Ref<GameObject> _selectButton; // the in-use mark; no action
    Ref<Image> _cardImage;
    const Sprite* _cardSprite = nullptr;
    const Sprite* _cardInUseSprite = nullptr;

    void OnEnable() override;

    const std::string& code() const { return _code; }
    CollectionButtonState state() const { return _state; }
    bool isUnlocked() const { return _isUnlocked; }
    bool isSelected() const { return _isSelected; }
    int cost() const { return _cost; }
    bool isBuyableInShop() const { return _isBuyableInShop; }

    // An owned button goes back to the owned look; one not owned does not change.
    void DeselectButton();
    virtual void LoadTraductions();
    // The buy button: the shop, the hint, the cost popup or the not-enough notice.
    void BuyItem();
    // The cost popup's confirm action: the coins are read again now.
    void ConfirmBuyItem();
    // The use button: this item goes in use.
    void UseItem();

protected:
    // The catalogue and texts of one collection.
    struct Keys {
        const SaveKeyFamily<IntKey>& cost;
        const SaveKeyFamily<TextKey>& onlyInShop;
        const char* hintPrefix;     // "menu.vehicles.unlockText."
        const char* confirmKey;     // "alerts.buyVehicle"
        const char* confirmFallback;
        PlayerState::Collection collection;
    };
    virtual const Keys& keys() const = 0;
    // Records the purchase (owned list, experience, grants); the coins are charged afterwards,
    // and only when it was recorded.
    virtual bool GrantPurchase() = 0;
    // Tells the section (and through it the home) which item is now in use.
    virtual void TellSelected() = 0;
    virtual void GoToShop() = 0;
    virtual void ReloadHome() = 0;
    virtual std::string ModelAddress() const = 0;
    // "Vehicle" or "Pilot": the button and its controls are named after it and the code, so each
    // is found by name ("VehicleBuyButton_player_go_kart_skin_2").
    virtual const char* NamePrefix() const = 0;
    virtual void PlaceModel(GameObject& model) const = 0;

    // Reads the item's state from the save file and shows it.
    void SetCode(const std::string& code);
    std::string HintText() const;

private:
    void Listen();
    void NameObjects();
    void ShowBuyLabel();
    void ShowState(CollectionButtonState state);
    Routine LoadModel();

    std::string _code;
    int _cost = 0;
    bool _isUnlocked = false;
    bool _isSelected = false;
    bool _isBuyableInShop = false;
    bool _labelsSet = false;
    bool _listening = false;
    CollectionButtonState _state = CollectionButtonState::ForSale;
    AssetHandle<ObjectTemplate> _modelLoad;
};

} // namespace brivex
