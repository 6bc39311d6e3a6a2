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
#include "menu/FlashOfferPanelController.h"
#include "menu/FlashOfferStore.h"
#include "menu/HomeAcademyMenuController.h"
#include "menu/HomeChangeHelmetPanelController.h"
#include "menu/HomeFreeCoinsButton.h"
#include "menu/HomeLuckyWheelPanelController.h"
#include "menu/HomeMapsMenuController.h"
#include "menu/HomeModeSelectionMenuController.h"
#include "menu/HomePilotsMenuController.h"
#include "menu/HomeRewardPanelController.h"
#include "menu/HomeShopMenuController.h"
#include "menu/HomeVehiclesMenuController.h"
#include "menu/MenuEventCheck.h"
#include "menu/MusicSlider.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/QuotedText.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNullSafe.h"
#include "presentation/AlertPopupManager.h"
#include "presentation/LocalizedText.h"
#include "presentation/MusicManager.h"
#include "presentation/PanelStack.h"

namespace brivex {
namespace {

void SetShown(GameObject* object, bool shown) { ui::SetActive(object, shown); }

bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }

template <typename T>
GameObject* ObjectOf(const Ref<T>& ref) {
    T* target = ref.Get();
    return target ? &target->gameObject() : nullptr;
}

void SetInteractable(const Ref<Button>& button, bool value) {
    if (Button* b = button.Get()) b->SetInteractable(value);
}

// Child 1 of an option button is its tick mark.
void SetTick(const Ref<Button>& button, bool shown) {
    Button* b = button.Get();
    if (!b || b->transform().childCount() < 2) return;
    b->transform().GetChild(1)->gameObject().SetActive(shown);
}

// "you got helmet Red helmet": the line that tells of an academy reward won.
std::string RewardNotice(const MenuEventCheck::Unlockable& reward) {
    if (reward.kind == "pilot") {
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

// The chosen vibration's button carries a tick, found by name (its child 1 is its icon).
void SetVibrationTick(const Ref<Button>& button, bool shown) {
    Button* b = button.Get();
    Transform* tick = b ? b->transform().Find("Tick") : nullptr;
    if (tick) tick->gameObject().SetActive(shown);
}

void PlayState(Animator* animator, const char* state) {
    if (animator) animator->Play(state);
}

Animator* AnimatorOf(const Ref<Button>& button) {
    Button* b = button.Get();
    return b ? b->gameObject().GetComponent<Animator>() : nullptr;
}

} // namespace

void MenuController::Awake() {
    LoadTraductions();
    if (MusicManager* music = MusicManager::Instance()) music->PlayMusic("MenuST");
    _playerPilots.clear();
    _playerVehicles.clear();
    _playerHelmets.clear();
    _selectedPilotCode = KnownCodes::Load(SaveKeys::PilotInUse, CatalogueCode::Pilot);
    _selectedVehicleCode = KnownCodes::Load(SaveKeys::VehicleInUse, CatalogueCode::Vehicle);
    _selectedHelmetCode = KnownCodes::Load(SaveKeys::HelmetInUse, CatalogueCode::Helmet);
    if (Text* name = _playerNameText.Get()) {
        name->SetText(GameSaveManager::LoadValueFromFile(SaveKeys::PilotName.For(_selectedPilotCode)));
    }
    ReloadHome();
    LoadPilotAndVehicleAndHelmet();
    if (auto* s = _academySectionPanel.Get()) s->LoadAcademy();
    if (auto* s = _mapsSectionPanel.Get()) s->LoadMaps();
    if (auto* s = _pilotsSectionPanel.Get()) s->LoadPilots();
    if (auto* s = _vehiclesSectionPanel.Get()) s->LoadVehicles();
    if (auto* s = _shopSectionPanel.Get()) s->LoadShop();
    LoadOptions();
    // A flash offer is rolled only on a start-up that opened nothing else; otherwise it waits.
    if (CheckEvents() == MenuEventCheck::Event::None) RollFlashOffer();
    WireButtons();
}

void MenuController::WireButtons() {
    ui::Listen(_playButton, [this] { OpenModeSelectionPanel(); });
    ui::Listen(_pilotsButton, [this] { OpenPilotsSection(); });
    ui::Listen(_vehiclesButton, [this] { OpenVehiclesSection(); });
    ui::Listen(_shopButton, [this] { OpenShopSection(); });
    ui::Listen(_changeHelmetButton, [this] { ShowChangeHelmetPanel(); });
    ui::Listen(_optionsButton, [this] { OpenOptionsPanel(); });
    ui::Listen(_vibrationButtonOn, [this] { SelectVibrationOn(); });
    ui::Listen(_vibrationButtonOff, [this] { SelectVibrationOff(); });
    ui::Listen(_showSelectCommandsPanelButton, [this] { ShowCommandsPanel(); });
    for (int i = 0; i < SCHEMES; ++i) {
        ui::Listen(_selectControlsSchemeButtons[static_cast<size_t>(i)], [this, i] { SelectControlsScheme(i + 1); });
    }
    ui::Listen(_selectCommandsPanelBackButton, [this] { CloseCommandsPanel(); });
    ui::Listen(_setItalianButton, [this] { SetItalianLanguage(); });
    ui::Listen(_setEnglishButton, [this] { SetEnglishLanguage(); });
    ui::Listen(_creditsButton, [this] { ShowCredits(); });
    ui::Listen(_closeCreditButton, [this] { CloseCredits(); });
    ui::Listen(_closeOptionsButton, [this] { CloseOptionsPanel(); });
}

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
    LocalizedText::SetText(_trad_optionsEffectsText, "home.options.sfx", "effetti");
    LocalizedText::SetText(_trad_optionsMusicText, "home.options.music", "musica");
    LocalizedText::SetText(_trad_optionsVibrationText, "home.options.vibration", "vibrazione");
    LocalizedText::SetText(_trad_optionsLanguageText, "home.options.language", "lingua");
    LocalizedText::SetText(_trad_optionsCreditsText, "home.options.credits", "credits");
    LocalizedText::SetText(_trad_optionsOptionsText, "home.buttons.options", "opzioni");
    LocalizedText::SetText(_trad_commandSchemeText, "home.options.scheme", "modifica <br> schema comandi");
    LocalizedText::SetText(_trad_commandSchemeTitleText, "home.options.scheme.title", "selezione schema comandi");
    for (int i = 0; i < SCHEMES; ++i) {
        const std::string n = std::to_string(i + 1);
        LocalizedText::SetText(_trad_schemeTexts[static_cast<size_t>(i)], "home.options.scheme" + n, "schema " + n);
    }
    if (auto* s = _modeSelectionPanel.Get()) s->LoadTraductions();
    if (auto* s = _academySectionPanel.Get()) s->LoadTraductions();
    if (auto* s = _mapsSectionPanel.Get()) s->LoadTraductions();
    if (auto* s = _pilotsSectionPanel.Get()) s->LoadTraductions();
    if (auto* s = _vehiclesSectionPanel.Get()) s->LoadTraductions();
    if (auto* s = _shopSectionPanel.Get()) s->LoadTraductions();
    if (auto* b = _freeCoinsButton.Get()) b->LoadTraductions();
    // The scene's other labels (section titles, credits...) follow the language too.
    if (GameObject* canvas = MainCanvas::Of(world())) LocalizedText::Relabel(*canvas);
}

void MenuController::ReloadHome() {
    if (Text* coins = _playerCoinsText.Get()) {
        coins->SetText(GameManagerScript::NumericFormat(GameSaveManager::LoadValueFromFile(SaveKeys::Coins)));
    }
    const int exp = GameSaveManager::LoadValueFromFile(SaveKeys::Exp);
    const int level = GameSaveManager::LoadValueFromFile(SaveKeys::Level);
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
    StartRoutine(LoadPlayerPilot());
    StartRoutine(LoadPlayerVehicle());
    StartRoutine(LoadPlayerHelmet());
}

void MenuController::ForceHomeReload() { LoadPilotAndVehicleAndHelmet(); }

namespace {

// Hides every cached model and shows the one of `code`; false when it is not cached yet.
bool ShowCachedModel(std::map<std::string, Ref<GameObject>>& cache, const std::string& code) {
    for (auto& [cached, model] : cache) SetShown(model.Get(), false);
    auto it = cache.find(code);
    if (it == cache.end() || !it->second) return false;
    it->second->SetActive(true);
    return true;
}

} // namespace

Routine MenuController::LoadPlayerPilot() {
    const std::string code = _selectedPilotCode;
    if (ShowCachedModel(_playerPilots, code)) co_return;
    AssetLoader& loader = *AssetLoader::Current();
    auto handle = loader.LoadAssetAsync<ObjectTemplate>(code + "_menu");
    co_await WaitForAsset(handle);
    GameObject* parent = _playerPanel.Get();
    const ObjectTemplate* model = handle.First();
    // Another load of the same pilot may have finished first.
    if (!model || !parent || _playerPilots.count(code)) co_return;
    GameObject* pilot = model->Instantiate(world(), &parent->transform());
    _playerPilots[code] = pilot;
    pilot->SetActive(code == _selectedPilotCode);
}

void MenuController::PlaceHomeVehicle(GameObject& model, const std::string& vehicleModel) {
    if (vehicleModel == "m1" || vehicleModel == "m2") {
        model.transform().SetLocalScale(130.0f);
        // On the podium's top, not its front rim: a kart's picture sits lower in its frame than a car's.
        model.transform().SetLocalPosition({-422, vehicleModel == "m1" ? -148.0f : -186.0f, 0});
    }
    // The model stands still: no wheel or body animation.
    if (model.transform().childCount() == 0) return;
    for (Transform* child : model.transform().GetChild(0)->children()) {
        if (auto* animator = child->gameObject().GetComponent<Animator>()) animator->SetEnabled(false);
    }
}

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

Routine MenuController::LoadPlayerHelmet() {
    const std::string code = _selectedHelmetCode;
    auto cached = _playerHelmets.find(code);
    const Sprite* sprite = cached != _playerHelmets.end() ? cached->second : nullptr;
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
    for (Transform* child : helmet->transform().children()) world().Destroy(&child->gameObject());
    if (!SaveEncoding::IsYes(GameSaveManager::LoadValueFromFile(SaveKeys::HelmetHasEffect.For(code)))) co_return;
    AssetLoader& loader = *AssetLoader::Current();
    auto effect = loader.LoadAssetAsync<ObjectTemplate>("H_HelmetEffect_" + code);
    co_await WaitForAsset(effect);
    helmet = _homePlayerHelmet.Get();
    if (!helmet || code != _selectedHelmetCode || !effect.First()) co_return;
    effect.First()->Instantiate(world(), &helmet->transform());
}

// ---- start-up events ----

MenuEventCheck::Event MenuController::CheckEvents() {
    // A spin the game was closed during: its prize was drawn and the day stamped.
    HomeLuckyWheelPanelController::PayUnpaidPrize();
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
    PlayerState::Set(SaveKeys::MenuSectionToOpen, std::string());
    return event;
}

void MenuController::RollFlashOffer() {
    if (const auto code = FlashOfferStore::Roll(world().random(), Clock::UtcNow())) {
        if (auto* shop = _shopSectionPanel.Get()) shop->LoadShopAlertPopup();
        StartRoutine(ShowFlashOfferPopup(*code));
    }
}

Routine MenuController::ShowFlashOfferPopup(std::string offerCode) {
    AssetLoader* loader = AssetLoader::Current();
    if (!loader) co_return;
    auto handle = loader->LoadAssetAsync<ObjectTemplate>("FlashShopOfferPanel");
    co_await WaitForAsset(handle);
    co_await WaitForSeconds(0.3f);
    const ObjectTemplate* popup = handle.First();
    GameObject* canvas = MainCanvas::Of(world());
    if (!popup || !canvas) co_return;
    GameObject* panel = popup->Instantiate(world(), &canvas->transform());
    if (auto* controller = panel->GetComponent<FlashOfferPanelController>()) {
        controller->SetOfferPanel(_shopSectionPanel.Get(), offerCode);
    }
}

void MenuController::GrantUnlockables(const std::string& unlockables) {
    // The new rewards, their experience and the emptied list reach the disk together, and a
    // level-up they bring shows once, after them.
    SaveTransaction rewards;
    const AcademyRewardGrant::Result grant = AcademyRewardGrant::Unlock(unlockables);
    if (grant.exp > 0) {
        if (GameManagerScript* manager = GameManagerScript::Instance()) {
            manager->GetPlayerExp(grant.exp, 0);
        } else {
            PlayerState::GrantExp(grant.exp);
        }
    }
    rewards.Commit();
    bool pilots = false;
    bool vehicles = false;
    for (const MenuEventCheck::Unlockable& entry : grant.granted) {
        ShowReward(entry, RewardNotice(entry));
        pilots = pilots || entry.kind == "pilot";
        vehicles = vehicles || entry.kind == "vehicle";
    }
    if (grant.granted.empty()) return;
    ReloadHome();
    if (pilots) ReloadPilotsMenu();
    if (vehicles) ReloadVehiclesMenu();
}

void MenuController::ShowReward(const MenuEventCheck::Unlockable& reward, const std::string& text) {
    // One at a time, each with its picture: the level-up the grant brings waits its turn after it.
    const AssetLoader* loader = AssetLoader::Current();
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
    SetShown(ObjectOf(_optionsPanelAnim), false);
    SetShown(ObjectOf(_optionsButton), true);
    SetShown(ObjectOf(_pilotNamePanelAnim), true);
    _optionsMoving = false;
    RemovePanel(ObjectOf(_optionsPanelAnim));
    RemovePanel(_luckyWheelPanel.Get());
    if (AlertPopupManager* alerts = AlertPopupManager::Instance()) alerts->DestroyActiveTextPopup();
    PlaySound("MenuBackButtonSFX");
}

void MenuController::PushPanel(GameObject* panel, std::function<void()> close, PanelStack::Kind kind) {
    PanelStack* stack = PanelStack::Of(world());
    if (stack && panel) stack->Push(panel, std::move(close), kind);
}

void MenuController::RemovePanel(GameObject* panel) {
    PanelStack* stack = PanelStack::Of(world());
    if (stack && panel) stack->Remove(panel);
}

GameObject* MenuController::helmetPanel() const { return ObjectOf(_helmetPanel); }

void MenuController::ShowChangeHelmetPanel(const std::string& helmetsInfo) {
    // One panel at a time: a second tap while it opens does nothing.
    if (helmetPanel() || !_changeHelmetPanelPrefab) return;
    GameObject* canvas = MainCanvas::Of(world());
    GameObject* panel = _changeHelmetPanelPrefab->Instantiate(world(), canvas ? &canvas->transform() : nullptr);
    if (auto* controller = panel->GetComponent<HomeChangeHelmetPanelController>()) {
        _helmetPanel = controller;
        controller->SetMenuController(this, helmetsInfo);
        // The panel destroys itself when closed, and so leaves the stack.
        PushPanel(panel, [controller] { controller->ClosePanel(); });
    }
    PlaySound("MenuChangeHelmetButtonSFX");
}

// ---- options ----

void MenuController::LoadOptions() {
    ShowVibrationChoice(PreferenceStore::GetFloat("OptionsVibration", 1) > 0);
    const int scheme = GameSaveManager::LoadValueFromFile(SaveKeys::ControlScheme);
    if (scheme >= 1 && scheme <= SCHEMES) {
        ShowSchemeTick(scheme);
    } else {
        Log::Warning("player.controls.scheme holds " + std::to_string(scheme) + ", not a scheme from 1 to 5; no scheme ticked");
    }
    const std::string language = GameSaveManager::LoadValueFromFile(SaveKeys::Language);
    if (language != "it" && language != "en") {
        Log::Warning("player.options.language holds " + QuotedText::Of(language) + "; shown as English");
    }
    ShowLanguageTick(language == "it");
    if (Slider* music = _musicSlider.Get()) music->gameObject().AddComponent<MusicSlider>()->SetMusicType(MusicSlider::MUSIC);
    if (Slider* sfx = _sfxSlider.Get()) sfx->gameObject().AddComponent<MusicSlider>()->SetMusicType(MusicSlider::SFX);
}

void MenuController::OpenOptionsPanel() {
    if (_optionsMoving || Shown(ObjectOf(_optionsPanelAnim))) return;
    StartRoutine(OpenOptionsRoutine());
    PlaySound("MenuOptionsSFX");
}

Routine MenuController::OpenOptionsRoutine() {
    _optionsMoving = true;
    PlayState(AnimatorOf(_optionsButton), "OptionsButtonCloseAnim");
    PlayState(_pilotNamePanelAnim.Get(), "PilotNamePanelCloseAnim");
    co_await WaitForSeconds(OPTIONS_ANIM_TIME);
    SetShown(ObjectOf(_optionsButton), false);
    SetShown(ObjectOf(_pilotNamePanelAnim), false);
    SetShown(ObjectOf(_optionsPanelAnim), true);
    SetInteractable(_closeOptionsButton, true);
    _optionsMoving = false;
    PushPanel(ObjectOf(_optionsPanelAnim), [this] { CloseOptionsPanel(); });
}

void MenuController::CloseOptionsPanel() {
    if (_optionsMoving || !Shown(ObjectOf(_optionsPanelAnim))) return;
    StartRoutine(CloseOptionsRoutine());
    PlaySound("MenuOptionsSFX");
}

Routine MenuController::CloseOptionsRoutine() {
    _optionsMoving = true;
    RemovePanel(ObjectOf(_optionsPanelAnim));
    SetInteractable(_closeOptionsButton, false);
    PlayState(_optionsPanelAnim.Get(), "OptionsPanelCloseAnim");
    co_await WaitForSeconds(OPTIONS_ANIM_TIME);
    SetShown(ObjectOf(_optionsButton), true);
    SetShown(ObjectOf(_pilotNamePanelAnim), true);
    SetShown(ObjectOf(_optionsPanelAnim), false);
    PlayState(AnimatorOf(_optionsButton), "OptionsButtonOpenAnim");
    PlayState(_pilotNamePanelAnim.Get(), "PilotNamePanelOpenAnim");
    _optionsMoving = false;
}

void MenuController::ShowVibrationChoice(bool on) {
    SetInteractable(_vibrationButtonOn, !on);
    SetInteractable(_vibrationButtonOff, on);
    SetVibrationTick(_vibrationButtonOn, on);
    SetVibrationTick(_vibrationButtonOff, !on);
}

void MenuController::SetVibration(bool on) {
    ShowVibrationChoice(on);
    PreferenceStore::SetFloat("OptionsVibration", on ? 1.0f : 0.0f);
    PreferenceStore::Save();
    // The audio player reads the choice now, not at the next launch.
    if (MusicManager* music = MusicManager::Instance()) music->SetVibration(on);
    PlaySound("MenuButtonSFX");
}

void MenuController::SelectVibrationOn() { SetVibration(true); }
void MenuController::SelectVibrationOff() { SetVibration(false); }

void MenuController::ShowCommandsPanel() {
    SetShown(_selectCommandsPanel.Get(), true);
    PushPanel(_selectCommandsPanel.Get(), [this] { CloseCommandsPanel(); });
}

void MenuController::CloseCommandsPanel() {
    SetShown(_selectCommandsPanel.Get(), false);
    RemovePanel(_selectCommandsPanel.Get());
}

void MenuController::ShowSchemeTick(int scheme) {
    for (int i = 0; i < SCHEMES; ++i) SetTick(_selectControlsSchemeButtons[static_cast<size_t>(i)], i + 1 == scheme);
}

void MenuController::SelectControlsScheme(int scheme) {
    if (scheme < 1 || scheme > SCHEMES) return;
    ShowSchemeTick(scheme);
    PlayerState::Set(SaveKeys::ControlScheme, scheme);
    PlaySound("MenuButtonSFX");
}

void MenuController::ShowLanguageTick(bool italian) {
    SetTick(_setItalianButton, italian);
    SetTick(_setEnglishButton, !italian);
}

void MenuController::SetLanguage(const std::string& code) {
    ShowLanguageTick(code == "it");
    PlayerState::Set(SaveKeys::Language, code);
    GameSaveManager::GenerateLocalizationFile(code);
    LoadTraductions();
}

void MenuController::SetItalianLanguage() { SetLanguage("it"); }
void MenuController::SetEnglishLanguage() { SetLanguage("en"); }

void MenuController::ShowCredits() {
    SetShown(_creditsPanel.Get(), true);
    PushPanel(_creditsPanel.Get(), [this] { CloseCredits(); });
}

void MenuController::CloseCredits() {
    SetShown(_creditsPanel.Get(), false);
    RemovePanel(_creditsPanel.Get());
}

} // namespace brivex
