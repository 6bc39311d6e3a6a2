#pragma once
// The shop's offer cards and the flash pop-up: a card for each fixed offer, the flash offer
// templates addressed by their codes ("flash_offer_01"...), and "FlashShopOfferPanel". A card shows
// what it holds (pilots, vehicles, helmets, coins) as pictures laid on its window.
#include <string>

namespace brivex {

class GameObject;
class TemplateRegistry;
class Transform;
class World;

class ShopOfferTemplates {
public:
    static constexpr float CARD_WIDTH = 400;
    static constexpr float CARD_HEIGHT = 660;

    static void Register(TemplateRegistry& registry);
    // A fixed offer's card, named "ShopOffer_" + code, with its offer button component wired.
    static GameObject* BuildFixedCard(GameObject& parent, const std::string& code);
    // A flash offer's card: title, description and countdown at children 0, 1 and 2.
    static GameObject* BuildFlashCard(World& world, Transform* parent, const std::string& code);
    static GameObject* BuildFlashPopup(World& world, Transform* parent);
    // The pictures of a bundle's contents (or a coin offer's bag) inside a window rectangle.
    static void BuildPicture(GameObject& window, const std::string& code);
};

} // namespace brivex
