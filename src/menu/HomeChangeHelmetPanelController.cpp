/*
 * Fills a paged grid of helmet slots, puts the chosen helmet in use and tells the menu controller
 * about it. SetMenuController must come first: it runs the one-time set-up, builds the listing and
 * starts the picture load, whose end draws the first page. From then on every redraw goes through
 * LoadPanel, which combines the listing, the current page, the picture map and the stored helmet.
 * Selections are saved at once, while the home is asked to reload only on closing, and only if the
 * choice differs from the one at the start.
 */
#include "menu/HomeChangeHelmetPanelController.h"

#include "core/GameSaveManager.h"
#include "core/PlayerState.h"
#include "core/SaveKeys.h"
#include "menu/ChangeHelmetButton.h"
#include "menu/MenuController.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/AlertPopupManager.h"
#include "presentation/MusicManager.h"

namespace brivex {
namespace {
constexpr const char* kMenuSuffix = "_menu";

// Read from the player's state at each call, so a redraw marks the helmet in use at that moment.
std::string StoredHelmet() { return PlayerState::InUse(PlayerState::Collection::Helmets); }

// The pictures are named by helmet code and the menu look ("h7_menu").
std::string HelmetCodeOf(const std::string& spriteName) {
    // "h7_menu" has 7 characters and the suffix 5, so the comparison starts at 2 and "h7" is
    // returned. The strict size check keeps the subtraction from wrapping on shorter names and
    // leaves a name that is just "_menu" whole, so the suffix test never yields an empty code.
    const std::string suffix = kMenuSuffix;
    if (spriteName.size() > suffix.size() && spriteName.compare(spriteName.size() - suffix.size(), suffix.size(), suffix) == 0) {
        return spriteName.substr(0, spriteName.size() - suffix.size());
    }
    return spriteName;
}
} // namespace

// The guard keeps the click listeners from being added twice, which would move two pages per
// click. Both helmet fields start equal, so closing without a choice asks for no home reload.
void HomeChangeHelmetPanelController::SetUp() {
    if (_setUp) return;
    _setUp = true;
    if (Text* title = _trad_titleText.Get()) {
        title->SetText(GameSaveManager::LoadLocalizedString("home.helmetSelection.title", "selezione casco"));
    }
    _initialSelectedHelmet = _finalSelectedHelmet = StoredHelmet();
    if (Button* prev = _prevPageButton.Get()) prev->onClick.AddListener(this, &HomeChangeHelmetPanelController::LoadPrevPage);
    if (Button* next = _nextPageButton.Get()) next->onClick.AddListener(this, &HomeChangeHelmetPanelController::LoadNextPage);
    if (Button* close = _closePanel.Get()) close->onClick.AddListener(this, &HomeChangeHelmetPanelController::ClosePanel);
}

// The listing and page are set before the routine starts, because LoadPanel reads both. A later
// call goes back to the first page with the new listing and reuses the picture request.
void HomeChangeHelmetPanelController::SetMenuController(MenuController* menuController, const std::string& helmetsInfo) {
    SetUp();
    _menuController = menuController;
    _listing = HelmetListing::FromInfo(helmetsInfo, GameSaveManager::LoadValueFromFile(SaveKeys::HelmetsTotal));
    _currentPage = 0;
    StartRoutine(LoadHelmets());
}

// Loads all the pictures in one request and keeps them by helmet code, so turning a page needs no
// further loading. A slot gets its ChangeHelmetButton only if it lacks one, which lets the routine
// run again on the same slots.
Routine HomeChangeHelmetPanelController::LoadHelmets() {
    AssetLoader* loader = AssetLoader::Current();
    if (loader && !_helmetsLoad.valid()) _helmetsLoad = loader->LoadAssetsAsync<Sprite>(HELMETS_LABEL);
    AssetHandle<Sprite> load = _helmetsLoad;
    co_await WaitForAsset(load);
    for (const Sprite* sprite : load.Result()) _helmetsSpritesMap[HelmetCodeOf(sprite->name)] = sprite;
    if (GameObject* slots = _helmetsPanel.Get()) {
        for (int i = 0; i < HelmetListing::SLOTS_PER_PAGE; ++i) {
            Transform* slot = slots->transform().GetChild(i);
            if (slot && !slot->gameObject().GetComponent<ChangeHelmetButton>()) slot->gameObject().AddComponent<ChangeHelmetButton>();
        }
    }
    // Set before drawing: until now LoadPage has only moved the page number, and LoadPanel draws
    // whichever page was reached meanwhile.
    _loaded = true;
    LoadPanel();
}

ChangeHelmetButton* HomeChangeHelmetPanelController::Slot(int index) const {
    GameObject* slots = _helmetsPanel.Get();
    Transform* slot = slots ? slots->transform().GetChild(index) : nullptr;
    return slot ? slot->gameObject().GetComponent<ChangeHelmetButton>() : nullptr;
}

void HomeChangeHelmetPanelController::LoadPanel() {
    const std::string selected = StoredHelmet();
    for (int k = 0; k < HelmetListing::SLOTS_PER_PAGE; ++k) {
        ChangeHelmetButton* slot = Slot(k);
        if (!slot) continue;
        const auto code = _listing.CodeAt(_currentPage, k);
        // With eight helmets on six slots, the second page shows two slots and hides four. A
        // hidden slot is skipped below and keeps the code it had before.
        slot->gameObject().SetActive(code.has_value());
        if (!code) continue;
        const auto sprite = _helmetsSpritesMap.find(*code);
        // A helmet without a picture still gets its slot, with a null sprite.
        slot->SetHelmetButton(this, *code, sprite == _helmetsSpritesMap.end() ? nullptr : sprite->second, *code == selected);
    }
    if (Text* page = _currentPageText.Get()) {
        // Pages count from 0 inside and from 1 on screen: page 1 of 3 pages reads "2/3".
        page->SetText(GameSaveManager::LoadLocalizedString("home.helmetSelection.page", "pagina ") + std::to_string(_currentPage + 1) +
                      "/" + std::to_string(_listing.pageCount()));
    }
}

void HomeChangeHelmetPanelController::LoadNextPage() {
    LoadPage(1);
    MusicManager::Play("MenuButtonSFX");
}

void HomeChangeHelmetPanelController::LoadPrevPage() {
    LoadPage(-1);
    MusicManager::Play("MenuButtonSFX");
}

// MovePage decides where the step ends. When that is the page already shown, nothing is redrawn
// and an open hint stays.
void HomeChangeHelmetPanelController::LoadPage(int pagesToAdd) {
    const int page = _listing.MovePage(_currentPage, pagesToAdd);
    if (page == _currentPage) return;
    _currentPage = page;
    // A hint of a helmet on the page left behind would now point at another helmet.
    if (AlertPopupManager* alerts = AlertPopupManager::Instance()) alerts->DestroyActiveTextPopup();
    if (_loaded) LoadPanel();
}

// Reaches only the slots of the current page. The other pages need no clearing, since LoadPanel
// takes the mark from the stored helmet when they are drawn.
void HomeChangeHelmetPanelController::DeselectAllHelmets(const std::string& selectedHelmet) {
    for (int k = 0; k < HelmetListing::SLOTS_PER_PAGE; ++k) {
        if (ChangeHelmetButton* slot = Slot(k)) slot->SetHelmetDeselected();
    }
    _finalSelectedHelmet = selectedHelmet;
    if (MenuController* menu = _menuController.Get()) menu->SetSelectedHelmet(selectedHelmet);
}

// The choice is stored first, and a refused one leaves the marks, the menu and the sound
// untouched. The old marks are then cleared before the new one is set, as the clearing covers the
// chosen slot too.
void HomeChangeHelmetPanelController::SelectHelmetCode(const std::string& helmetCode) {
    if (!PlayerState::Select(PlayerState::Collection::Helmets, helmetCode)) return;
    DeselectAllHelmets(helmetCode);
    for (int k = 0; k < HelmetListing::SLOTS_PER_PAGE; ++k) {
        ChangeHelmetButton* slot = Slot(k);
        // The active check matters because a hidden slot may still hold a code from another page.
        if (slot && slot->gameObject().activeSelf() && slot->helmetCode() == helmetCode) slot->SetHelmetSelected();
    }
    MusicManager::Play("MenuButtonSFX");
}

void HomeChangeHelmetPanelController::ReloadHome() {
    if (MenuController* menu = _menuController.Get()) menu->ReloadHome();
}

// The flag makes a second click do nothing once closing has begun. Choosing another helmet and
// then the first one again leaves both fields equal, so the home is not reloaded.
void HomeChangeHelmetPanelController::ClosePanel() {
    if (_closing) return;
    _closing = true;
    if (_initialSelectedHelmet != _finalSelectedHelmet) {
        _initialSelectedHelmet = _finalSelectedHelmet;
        if (MenuController* menu = _menuController.Get()) menu->ForceHomeReload();
    }
    if (AlertPopupManager* alerts = AlertPopupManager::Instance()) alerts->DestroyActiveTextPopup();
    MusicManager::Play("MenuBackButtonSFX");
    world().Destroy(&gameObject());
}

} // namespace brivex
