/*
 * Brings the home scene up from the save and then handles its panels. Awake reads the chosen
 * codes, fills the labels and sections, starts the model routines and only then looks for a
 * start-up event, because a granted reward rebuilds sections that are already loaded. The chosen
 * codes are the shared state: each routine copies its code, waits for the asset, and compares with
 * the member again before it shows anything. The figures on display are read from the save at each
 * refresh, so whatever changes them has to be stored before ReloadHome is called.
 */
#include "menu/MenuController.h"
#include "core/MainCanvas.h"
#include "menu/MenuLabels.h"

#include <algorithm>

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/KnownCodes.h"
#include "core/PlayerState.h"
#include "core/SaveEncoding.h"
#include "core/SaveKeys.h"
#include "core/SaveTransaction.h"
#include "intro/TutorialController.h"
#include "menu/AcademyRewardGrant.h"
#include "menu/HomeAcademyMenuController.h"
#include "menu/HomeChangeHelmetPanelController.h"
#include "menu/HomeFlashOfferStartup.h"
#include "menu/HomeFreeCoinsButton.h"
#include "menu/HomeLuckyWheelPanelController.h"
#include "menu/HomeMapsMenuController.h"
#include "menu/HomeModeSelectionMenuController.h"
#include "menu/HomeOptionsPanelController.h"
#include "menu/HomePilotsMenuController.h"
#include "menu/HomeRewardPanelController.h"
#include "menu/HomeShopMenuController.h"
#include "menu/HomeVehiclesMenuController.h"
#include "menu/MenuEventCheck.h"
#include "platform/Clock.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNullSafe.h"
#include "presentation/AlertPopupManager.h"
#include "presentation/LocalizedText.h"
#include "presentation/MusicManager.h"
#include "presentation/PanelStack.h"

namespace brivex {
namespace {

void SetShown(GameObject* object, bool shown) { ui::SetActive(object, shown); }

using ui::ObjectOf;

// "you got helmet Red helmet": the line that tells of an academy reward won.
std::string RewardNotice(const MenuEventCheck::Unlockable& reward) {
    // The kind is matched as text, and whatever is neither "pilot" nor "vehicle" is worded as a
    // helmet, so a new kind needs its own branch here.
    if (reward.kind == "pilot") {
        // A pilot's name is read from the save by its code, while vehicles and helmets take theirs
        // from the localized strings. The name then replaces the [value] mark in the sentence.
        const std::string name = GameSaveManager::LoadValueFromFile(SaveKeys::PilotName.For(reward.code));
        return MenuLabels::Replace(GameSaveManager::LoadLocalizedString("alerts.offers.pilotObtained", "you got pilot [value]"), "[value]", name);
    }
    if (reward.kind == "vehicle") {
        const std::string name = GameSaveManager::LoadLocalizedString("vehicles.names." + reward.code, "vehicle_name");
        return MenuLabels::Replace(GameSaveManager::LoadLocalizedString("alerts.offers.vehicleObtained", "you got vehicle [value]"), "[value]", name);
    }
    const std::string name = GameSaveManager::LoadLocalizedString("helmets.names." + reward.code, "helmet_name");
    return MenuLabels::Replace(GameSaveManager::LoadLocalizedString("alerts.offers.helmetObtained", "you got helmet [value]"), "[value]", name);
}

} // namespace

void MenuController::Awake() {
    LoadTraductions();
    if (MusicManager* music = MusicManager::Instance()) music->PlayMusic("MenuST");
    _playerPilots.clear();
    _playerVehicles.clear();
    _playerHelmets.clear();
    // These three codes must be set before LoadPilotAndVehicleAndHelmet runs, since each routine
    // copies its code as it begins.
    _selectedPilotCode = KnownCodes::Load(SaveKeys::PilotInUse, CatalogueCode::Pilot);
    _selectedVehicleCode = KnownCodes::Load(SaveKeys::VehicleInUse, CatalogueCode::Vehicle);
    _selectedHelmetCode = KnownCodes::Load(SaveKeys::HelmetInUse, CatalogueCode::Helmet);
    if (Text* name = _playerNameText.Get()) {
        name->SetText(GameSaveManager::LoadValueFromFile(SaveKeys::PilotName.For(_selectedPilotCode)));
    }
    ReloadHome();
    LoadPilotAndVehicleAndHelmet();
    // The sections are loaded while the home is coming up, not when they are opened. OpenSection
    // therefore only has to switch objects on and off, and later changes need the Reload methods.
    if (auto* s = _academySectionPanel.Get()) s->LoadAcademy();
    if (auto* s = _mapsSectionPanel.Get()) s->LoadMaps();
    if (auto* s = _pilotsSectionPanel.Get()) s->LoadPilots();
    if (auto* s = _vehiclesSectionPanel.Get()) s->LoadVehicles();
    if (auto* s = _shopSectionPanel.Get()) s->LoadShop();
    if (auto* options = _optionsPanel.Get()) options->LoadOptions();
    // A flash offer is rolled only on a start-up that opened nothing else; otherwise it waits.
    if (CheckEvents() == MenuEventCheck::Event::None) {
        if (auto* flash = _flashOfferStartup.Get()) flash->RollFlashOffer();
    }
    WireButtons();
}

void MenuController::WireButtons() {
    ui::Listen(_playButton, this, &MenuController::OpenModeSelectionPanel);
    ui::Listen(_pilotsButton, this, &MenuController::OpenPilotsSection);
    ui::Listen(_vehiclesButton, this, &MenuController::OpenVehiclesSection);
    ui::Listen(_shopButton, this, &MenuController::OpenShopSection);
    // The helmet handler is a lambda because ShowChangeHelmetPanel takes a parameter, and a
    // pointer to a member function does not carry its default argument. The empty default asks for
    // every helmet.
    ui::Listen(_changeHelmetButton, this, [](MenuController& self) { self.ShowChangeHelmetPanel(); });
}

// Each owner fills its own labels: this class does the home's, then passes the call to whichever
// sections and panels the scene has. Only texts change here; no section content is loaded again.
void MenuController::LoadTraductions() {
    LocalizedText::SetText(_trad_playButton1Text, "home.buttons.play.1", "gioca");
    LocalizedText::SetText(_trad_playButton2Text, "home.buttons.play.2", "corri per il miglior punteggio!");
    LocalizedText::SetText(_trad_pilotsButton1Text, "home.buttons.pilots.1", "piloti");
    LocalizedText::SetText(_trad_pilotsButton2Text, "home.buttons.pilots.2", "seleziona il tuo pilota preferito!");
    LocalizedText::SetText(_trad_vehiclesButton1Text, "home.buttons.vehicles.1", "veicoli");
    LocalizedText::SetText(_trad_vehiclesButton2Text, "home.buttons.vehicles.2", "personalizza il tuo veicolo!");
    LocalizedText::SetText(_trad_helmetsButtonText, "home.buttons.helmets", "casco");
    LocalizedText::SetText(_trad_optionsButtonText, "home.buttons.options", "opzioni");
    LocalizedText::SetText(_trad_shopButtonText, "home.buttons.shop", "negozio");
    if (auto* s = _modeSelectionPanel.Get()) s->LoadTraductions();
    if (auto* s = _academySectionPanel.Get()) s->LoadTraductions();
    if (auto* s = _mapsSectionPanel.Get()) s->LoadTraductions();
    if (auto* s = _pilotsSectionPanel.Get()) s->LoadTraductions();
    if (auto* s = _vehiclesSectionPanel.Get()) s->LoadTraductions();
    if (auto* s = _shopSectionPanel.Get()) s->LoadTraductions();
    if (auto* b = _freeCoinsButton.Get()) b->LoadTraductions();
    if (auto* options = _optionsPanel.Get()) options->LoadTraductions();
    // The scene's other labels (section titles, credits...) follow the language too.
    if (GameObject* canvas = MainCanvas::Of(world())) LocalizedText::Relabel(*canvas);
}

// Nothing is handed in: the coins, experience and level come from the save, and the sections then
// refresh their own player panels. Call it after a change has been stored, as GrantUnlockables
// does after its commit.
void MenuController::ReloadHome() {
    if (Text* coins = _playerCoinsText.Get()) {
        coins->SetText(GameManagerScript::NumericFormat(GameSaveManager::LoadValueFromFile(SaveKeys::Coins)));
    }
    const int exp = GameSaveManager::LoadValueFromFile(SaveKeys::Exp);
    const int level = GameSaveManager::LoadValueFromFile(SaveKeys::Level);
    // The experience needed is stored per level, so the level is read first and becomes part of
    // the key: at level 4 the entry for "4" is looked up.
    const int needed = GameSaveManager::LoadValueFromFile(SaveKeys::LevelExpNeeded.For(std::to_string(level)));
    if (Text* text = _playerLevelText.Get()) text->SetText(std::to_string(level));
    if (Image* bar = _playerExpImage.Get()) {
        // A damaged save (no experience needed, or less than none) shows an empty or full bar.
        const float fill = needed > 0 ? static_cast<float>(exp) / static_cast<float>(needed) : 1.0f;
        bar->fillAmount = std::clamp(fill, 0.0f, 1.0f);
    }
    if (auto* s = _academySectionPanel.Get()) s->ReloadPlayerPanel();
    if (auto* s = _mapsSectionPanel.Get()) s->ReloadPlayerPanel();
    if (auto* s = _pilotsSectionPanel.Get()) s->ReloadPlayerPanel();
    if (auto* s = _vehiclesSectionPanel.Get()) s->ReloadPlayerPanel();
    if (auto* s = _shopSectionPanel.Get()) s->ReloadPlayerPanel();
}

// Changes the code and the name on the panel, but not the model: that follows when ForceHomeReload
// starts the routines again. Nothing is written to the save here.
void MenuController::SetSelectedPilot(const std::string& selectedPilot) {
    _selectedPilotCode = selectedPilot;
    if (Text* name = _playerNameText.Get()) {
        name->SetText(GameSaveManager::LoadValueFromFile(SaveKeys::PilotName.For(selectedPilot)));
    }
}

void MenuController::ReloadPilotsMenu() {
    if (auto* s = _pilotsSectionPanel.Get()) s->LoadPilots();
}

void MenuController::ReloadVehiclesMenu() {
    if (auto* s = _vehiclesSectionPanel.Get()) s->LoadVehicles();
}

// ---- the models on the home panel ----

void MenuController::LoadPilotAndVehicleAndHelmet() {
    // The three routines do not wait for one another, so a slow vehicle does not hold back the
    // pilot or the helmet. Each may finish in any order, after the selection has changed again.
    StartRoutine(LoadPlayerPilot());
    StartRoutine(LoadPlayerVehicle());
    StartRoutine(LoadPlayerHelmet());
}

void MenuController::ForceHomeReload() { LoadPilotAndVehicleAndHelmet(); }

namespace {

// Hides every cached model and shows the one of `code`; false when it is not cached yet.
bool ShowCachedModel(std::map<std::string, Ref<GameObject>>& cache, const std::string& code) {
    // Hiding comes before the lookup, so the former model also disappears when the new one still
    // has to be loaded; otherwise both would stand there once it arrives.
    for (auto& [cached, model] : cache) SetShown(model.Get(), false);
    auto it = cache.find(code);
    if (it == cache.end() || !it->second) return false;
    it->second->SetActive(true);
    return true;
}

} // namespace

Routine MenuController::LoadPlayerPilot() {
    // A copy, not a reference: the member may name another pilot by the time the asset is there,
    // and the cache entry must carry the code that was asked for.
    const std::string code = _selectedPilotCode;
    if (ShowCachedModel(_playerPilots, code)) co_return;
    AssetLoader& loader = *AssetLoader::Current();
    auto handle = loader.LoadAssetAsync<ObjectTemplate>(code + "_menu");
    co_await WaitForAsset(handle);
    // Looked up after the wait rather than before it, because the panel may have gone while the
    // asset was loading.
    GameObject* parent = _playerPanel.Get();
    const ObjectTemplate* model = handle.First();
    // Another load of the same pilot may have finished first.
    if (!model || !parent || _playerPilots.count(code)) co_return;
    GameObject* pilot = model->Instantiate(world(), &parent->transform());
    _playerPilots[code] = pilot;
    // A model that arrives late is kept but stays hidden. If A is chosen and then B while A still
    // loads, A enters the cache inactive, and choosing A again shows it without a load.
    pilot->SetActive(code == _selectedPilotCode);
}

void MenuController::PlaceHomeVehicle(GameObject& model, const std::string& vehicleModel) {
    // Only these two models are scaled and moved; the others keep the placement of their template.
    // At the same x, m2 stands 38 units lower than m1.
    if (vehicleModel == "m1" || vehicleModel == "m2") {
        model.transform().SetLocalScale(130.0f);
        // On the podium's top, not its front rim: a kart's picture sits lower in its frame than a car's.
        model.transform().SetLocalPosition({-422, vehicleModel == "m1" ? -148.0f : -186.0f, 0});
    }
    // The model stands still: no wheel or body animation.
    if (model.transform().childCount() == 0) return;
    // Reaches only the direct children of the model's first child. An animator on the root or
    // deeper down keeps running, so a model built with other levels needs a change here.
    for (Transform* child : model.transform().GetChild(0)->children()) {
        if (auto* animator = child->gameObject().GetComponent<Animator>()) animator->SetEnabled(false);
    }
}

// Follows the steps of LoadPlayerPilot, with two differences: the asset's address is the bare
// code, without "_menu", and the model is placed once, before it enters the cache, so later
// showings keep that place.
Routine MenuController::LoadPlayerVehicle() {
    const std::string code = _selectedVehicleCode;
    if (ShowCachedModel(_playerVehicles, code)) co_return;
    AssetLoader& loader = *AssetLoader::Current();
    auto handle = loader.LoadAssetAsync<ObjectTemplate>(code);
    co_await WaitForAsset(handle);
    GameObject* parent = _playerPanel.Get();
    const ObjectTemplate* model = handle.First();
    if (!model || !parent || _playerVehicles.count(code)) co_return;
    GameObject* vehicle = model->Instantiate(world(), &parent->transform());
    PlaceHomeVehicle(*vehicle, GameSaveManager::LoadValueFromFile(SaveKeys::VehicleModel.For(code)));
    _playerVehicles[code] = vehicle;
    vehicle->SetActive(code == _selectedVehicleCode);
}

// Unlike the pilot and the vehicle, the helmet is one image whose sprite is swapped, so the cache
// holds sprites and nothing has to be hidden. A helmet with an effect needs a second load, made
// after the sprite is already showing.
Routine MenuController::LoadPlayerHelmet() {
    const std::string code = _selectedHelmetCode;
    auto cached = _playerHelmets.find(code);
    const Sprite* sprite = cached != _playerHelmets.end() ? cached->second : nullptr;
    // The test is on the entry and not on the sprite: when a load yields no sprite, null is cached
    // too, and the asset is not requested again.
    if (cached == _playerHelmets.end()) {
        AssetLoader& loader = *AssetLoader::Current();
        auto handle = loader.LoadAssetAsync<Sprite>(code + "_menu");
        co_await WaitForAsset(handle);
        sprite = handle.First();
        _playerHelmets[code] = sprite;
    }
    Image* helmet = _homePlayerHelmet.Get();
    // A later selection has its own routine; this one only draws what is still chosen.
    if (!helmet || code != _selectedHelmetCode) co_return;
    helmet->sprite = sprite;
    helmet->gameObject().SetActive(true);
    // The effect of the previous helmet hangs under the image as a child. It has to go before the
    // next line can return, or a helmet without an effect would keep the old one.
    for (Transform* child : helmet->transform().children()) world().Destroy(&child->gameObject());
    if (!SaveEncoding::IsYes(GameSaveManager::LoadValueFromFile(SaveKeys::HelmetHasEffect.For(code)))) co_return;
    AssetLoader& loader = *AssetLoader::Current();
    auto effect = loader.LoadAssetAsync<ObjectTemplate>("H_HelmetEffect_" + code);
    co_await WaitForAsset(effect);
    // The second wait opens the same gap as the first, so the image is fetched and the selection
    // compared once more. Without this, the effect of a helmet already given up could land on its
    // successor.
    helmet = _homePlayerHelmet.Get();
    if (!helmet || code != _selectedHelmetCode || !effect.First()) co_return;
    effect.First()->Instantiate(world(), &helmet->transform());
}

// ---- start-up events ----

MenuEventCheck::Event MenuController::CheckEvents() {
    // A spin the game was closed during: its prize was drawn and the day stamped.
    HomeLuckyWheelPanelController::PayUnpaidPrize();
    // The state is read after the unpaid prize has been settled, so the decision rests on what the
    // save holds from then on.
    const MenuEventCheck::State state = MenuEventCheck::ReadStored(Clock::UtcNow());
    const MenuEventCheck::Event event = MenuEventCheck::Decide(state);
    switch (event) {
    case MenuEventCheck::Event::Tutorial:
        world().CreateObject("TutorialController")->AddComponent<TutorialController>();
        break;
    case MenuEventCheck::Event::LuckyWheel:
        SetShown(_homePanel.Get(), false);
        if (GameObject* wheel = _luckyWheelPanel.Get()) {
            wheel->SetActive(true);
            // It passes over the home: a level-up its prize brings waits until it is collected.
            if (auto* controller = wheel->GetComponent<HomeLuckyWheelPanelController>()) {
                // The close action keeps a bare pointer to the controller, so the entry must leave
                // the stack before the wheel is destroyed. BackToHome takes it off.
                PushPanel(wheel, [controller] { controller->Back(); }, PanelStack::Kind::Passing);
            }
        }
        break;
    case MenuEventCheck::Event::AcademyUnlockables:
        GrantUnlockables(state.unlockables);
        break;
    case MenuEventCheck::Event::OpenAcademy:
        SetShown(_homePanel.Get(), false);
        SetShown(ObjectOf(_academySectionPanel), true);
        PlaySound("MenuButtonSFX");
        break;
    case MenuEventCheck::Event::None: break;
    }
    // Cleared whichever event was chosen. If the wheel won over a request to open the academy,
    // that request is dropped and does not come back at the next start-up.
    PlayerState::Set(SaveKeys::MenuSectionToOpen, std::string());
    return event;
}

void MenuController::GrantUnlockables(const std::string& unlockables) {
    // The new rewards, their experience and the emptied list reach the disk together, and a
    // level-up they bring shows once, after them.
    SaveTransaction rewards;
    const AcademyRewardGrant::Result grant = AcademyRewardGrant::Unlock(unlockables);
    if (grant.exp > 0) {
        // The manager is preferred for handing out the experience; PlayerState takes over when the
        // scene has none, so the reward is not lost.
        if (GameManagerScript* manager = GameManagerScript::Instance()) {
            manager->GetPlayerExp(grant.exp, 0);
        } else {
            PlayerState::GrantExp(grant.exp);
        }
    }
    // Committed before the first panel opens, so the player is told only of rewards already handed
    // over to the save.
    rewards.Commit();
    bool pilots = false;
    bool vehicles = false;
    for (const MenuEventCheck::Unlockable& entry : grant.granted) {
        ShowReward(entry, RewardNotice(entry));
        // The flags gather what the loop saw, so three new pilots rebuild the pilots section once
        // and not three times.
        pilots = pilots || entry.kind == "pilot";
        vehicles = vehicles || entry.kind == "vehicle";
    }
    if (grant.granted.empty()) return;
    // Awake filled the sections before this grant, so they still show the old contents. ReloadHome
    // covers the player panels, and the lists are rebuilt only for the kinds won. Helmets need no
    // such step, as their panel is created anew at each opening.
    ReloadHome();
    if (pilots) ReloadPilotsMenu();
    if (vehicles) ReloadVehiclesMenu();
}

void MenuController::ShowReward(const MenuEventCheck::Unlockable& reward, const std::string& text) {
    // One at a time, each with its picture: the level-up the grant brings waits its turn after it.
    const AssetLoader* loader = AssetLoader::Current();
    // Each step yields null when the one before it did: no loader, no template, no canvas or no
    // controller all end in the plain alert, so the text is shown by one way or the other.
    const ObjectTemplate* panel = loader ? loader->templates().Find(HomeRewardPanelController::ADDRESS) : nullptr;
    GameObject* canvas = world().Find("MainCanvas");
    GameObject* shown = panel && canvas ? panel->Instantiate(world(), &canvas->transform()) : nullptr;
    if (auto* controller = shown ? shown->GetComponent<HomeRewardPanelController>() : nullptr) {
        controller->ShowReward(reward.kind, reward.code, text);
    } else {
        ShowAlert(text);
    }
}

void MenuController::ShowAlert(const std::string& text) {
    if (AlertPopupManager* alerts = AlertPopupManager::Instance()) alerts->ShowActiveTextAlert(text);
}

// ---- sections ----

void MenuController::PlaySound(const char* sound) {
    if (MusicManager* music = MusicManager::Instance()) music->PlayEffect(sound, 0.6f);
}

// A section takes the home's place and is not put on the panel stack. BackToHome shows the home
// again but does not hide the section, so that is left to whoever calls it.
void MenuController::OpenSection(GameObject* section, const char* sound) {
    SetShown(_homePanel.Get(), false);
    SetShown(section, true);
    PlaySound(sound);
}

void MenuController::OpenModeSelectionPanel() { OpenSection(ObjectOf(_modeSelectionPanel), "MenuButtonSFX"); }
void MenuController::OpenPilotsSection() { OpenSection(ObjectOf(_pilotsSectionPanel), "MenuButtonSFX"); }
void MenuController::OpenVehiclesSection() { OpenSection(ObjectOf(_vehiclesSectionPanel), "MenuButtonSFX"); }
void MenuController::OpenShopSection() { OpenSection(ObjectOf(_shopSectionPanel), "MenuShopButtonSFX"); }

void MenuController::BackToHome() {
    SetShown(_homePanel.Get(), true);
    if (auto* options = _optionsPanel.Get()) options->Dismiss();
    // The wheel is the one overlay CheckEvents pushes itself, so its entry is taken off here when
    // the player returns.
    RemovePanel(_luckyWheelPanel.Get());
    if (AlertPopupManager* alerts = AlertPopupManager::Instance()) alerts->DestroyActiveTextPopup();
    PlaySound("MenuBackButtonSFX");
}

void MenuController::PushPanel(GameObject* panel, std::function<void()> close, PanelStack::Kind kind) {
    // Without a stack in the scene the panel still shows, but its close action is registered
    // nowhere. The stack is asked for at each call instead of being kept.
    PanelStack* stack = PanelStack::Of(world());
    if (stack && panel) stack->Push(panel, std::move(close), kind);
}

void MenuController::RemovePanel(GameObject* panel) {
    PanelStack* stack = PanelStack::Of(world());
    if (stack && panel) stack->Remove(panel);
}

// ShowChangeHelmetPanel uses this to tell whether a panel is open, so it has to read null once the
// panel has destroyed itself; otherwise the button would stay without effect.
GameObject* MenuController::helmetPanel() const { return ObjectOf(_helmetPanel); }

void MenuController::ShowChangeHelmetPanel(const std::string& helmetsInfo) {
    // One panel at a time: a second tap while it opens does nothing.
    if (helmetPanel() || !_changeHelmetPanelPrefab) return;
    GameObject* canvas = MainCanvas::Of(world());
    // With no canvas the panel is created without a parent rather than not at all.
    GameObject* panel = _changeHelmetPanelPrefab->Instantiate(world(), canvas ? &canvas->transform() : nullptr);
    if (auto* controller = panel->GetComponent<HomeChangeHelmetPanelController>()) {
        _helmetPanel = controller;
        controller->SetMenuController(this, helmetsInfo);
        // The panel destroys itself when closed, and so leaves the stack.
        PushPanel(panel, [controller] { controller->ClosePanel(); });
    }
    PlaySound("MenuChangeHelmetButtonSFX");
}

} // namespace brivex
