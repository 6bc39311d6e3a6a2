#pragma once
// The home scene with the collection sections: a registered player, the coins and owned items a
// case needs, and short ways to reach the vehicle and pilot buttons and the helmet panel.
#include <cctype>
#include <string>

#include "menu/ChangeHelmetButton.h"
#include "menu/HomeChangeHelmetPanelController.h"
#include "menu/HomePilotsMenuController.h"
#include "menu/HomeSelectPilotButton.h"
#include "menu/HomeSelectVehicleButton.h"
#include "menu/HomeVehiclesMenuController.h"
#include "menu/MenuSceneFixture.h"

namespace brivex::test {

class CollectionsFixture : public MenuSceneFixture {
protected:
    void SetUp() override {
        MenuSceneFixture::SetUp();
        Save("player.registration.completed", "Y");
        Save("player.unlockedPilots", "pilot_model_2");
        Save("player.unlockedVehicles", "player_brivex_car_skin_1");
        Save("player.unlockedHelmets", "h1;h13");
    }
    static void Save(const std::string& key, const std::string& value) { GameSaveManager::SaveKeyToFile(key, value); }
    static void Save(const std::string& key, int value) { GameSaveManager::SaveKeyToFile(key, value); }
    static std::string Stored(const std::string& key) { return GameSaveManager::LoadValueFromFile(key, std::string("<none>")); }
    static int Coins() { return GameSaveManager::LoadValueFromFile("player.currency.coins", -1); }

    // Opens the menu, then the section by its home button, and waits for the buttons to show.
    void OpenSection(const std::string& homeButton) {
        menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        Tap(homeButton);
        Run(1.6f);
    }
    HomeSelectVehicleButton* Vehicle(const std::string& code) const { return Component<HomeSelectVehicleButton>("VehicleButton_" + code); }
    HomeSelectPilotButton* Pilot(const std::string& code) const { return Component<HomeSelectPilotButton>("PilotButton_" + code); }
    HomeChangeHelmetPanelController* HelmetPanel() const { return Component<HomeChangeHelmetPanelController>("HelmetPanel"); }
    ChangeHelmetButton* Slot(int index) const { return Component<ChangeHelmetButton>("HelmetSlot" + std::to_string(index)); }
    std::string AlertText() const { return TextOf("AlertText"); }
    // The text of a part of a named object ("VehicleButton_x", "Price/Cost").
    std::string TextAt(const std::string& name, const std::string& path) const {
        GameObject* object = FindAny(name);
        Transform* part = object ? object->transform().Find(path) : nullptr;
        return part ? ui::VisibleTextOf(part->gameObject()).value_or("") : "<missing>";
    }
    // The text of a named object, shown or not.
    std::string TextOfAny(const std::string& name) const {
        GameObject* object = FindAny(name);
        return object ? ui::VisibleTextOf(*object).value_or("") : "<missing>";
    }
    GameObject* PartOf(const std::string& name, const std::string& path) const {
        GameObject* object = FindAny(name);
        Transform* part = object ? object->transform().Find(path) : nullptr;
        return part ? &part->gameObject() : nullptr;
    }
    AssetLoader& Loader() const { return *world->Service<AssetLoader>(); }

    // The object of that name, shown or not (a carousel hides the boxes far from its centre).
    GameObject* FindAny(const std::string& name) const {
        GameObject* found = nullptr;
        world->ForEachObject([&](GameObject& o) {
            if (!found && o.name() == name && !o.isDestroyed()) found = &o;
        });
        return found;
    }
    template <typename T>
    T* Component(const std::string& name) const {
        GameObject* object = FindAny(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Shown on its button (whether or not the button is in view).
    bool Shows(const std::string& name) const {
        GameObject* object = FindAny(name);
        return object && object->activeSelf();
    }

    MenuController* menu = nullptr;
};

// A readable test name from a case's description ("one coin short" -> "one_coin_short").
inline std::string CaseName(const char* what) {
    std::string name;
    for (const char* c = what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

} // namespace brivex::test
