/*
 * Runs a paged panel from loading to closing. Awake finds the child widgets and hooks up the two
 * buttons; LoadInfoImagePanel stores the request and starts the LoadPages routine, which fills
 * _pages one asset at a time and then shows the first page. After that NextPage and PreviousPage
 * swap the visible page by moving _pageIndex, and both do nothing before _pagesLoaded is set or
 * after _closed is. Awake has to run before LoadInfoImagePanel, which disables the Continue button
 * that Awake looked up.
 */
#include "race/GameInfoPanelController.h"

#include "core/GameSaveManager.h"
#include "core/SaveKeys.h"
#include "platform/Log.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNullSafe.h"
#include "presentation/LocalizedText.h"

namespace brivex {
namespace {

using ui::Child;
using ui::FirstText;

} // namespace

void GameInfoPanelController::Awake() {
    GameObject& panel = gameObject();
    _pagesContainer = Child(panel, 1);
    if (GameObject* continueObject = Child(panel, 4)) _continueButton = continueObject->GetComponent<Button>();
    if (GameObject* backObject = Child(panel, 5)) _backButton = backObject->GetComponent<Button>();
    LocalizedText::SetText(FirstText(Child(panel, 2)), "tutorial.title", "tutorial_title");
    if (_continueButton) {
        LocalizedText::SetText(FirstText(&_continueButton->gameObject()), "generic.continue", "continua");
        _continueButton->onClick.AddListener(this, &GameInfoPanelController::NextPage);
    }
    if (_backButton) {
        LocalizedText::SetText(FirstText(&_backButton->gameObject()), "generic.back", "indietro");
        _backButton->onClick.AddListener(this, &GameInfoPanelController::PreviousPage);
    }
    SetBackButton(false);
}

void GameInfoPanelController::LoadInfoImagePanel(const std::string& infoCode, std::function<void()> callback) {
    _infoCode = infoCode;
    _callback = std::move(callback);
    _pageIndex = 0;
    _pageCount = GameSaveManager::LoadValueFromFile(SaveKeys::InfoPages.For(infoCode));
    // A stored count of 0 or less becomes one page, so the loop in LoadPages runs at least once
    // and there is a page 0 to show.
    if (_pageCount < 1) _pageCount = 1;
    // Continue waits for the pages, so an early tap is not lost on an empty panel.
    if (_continueButton) _continueButton->SetInteractable(false);
    StartRoutine(LoadPages());
}

Routine GameInfoPanelController::LoadPages() {
    AssetLoader* loader = AssetLoader::Current();
    Transform* container = _pagesContainer ? &_pagesContainer->transform() : &transform();
    for (int n = 1; n <= _pageCount; ++n) {
        GameObject* page = nullptr;
        if (loader) {
            auto handle = loader->LoadAssetAsync<ObjectTemplate>(_infoCode + "_" + std::to_string(n));
            _loadOperations.push_back(handle);
            // The routine waits here for this page before asking for the next, so _pages stays in
            // page order: the asset ending in _1 lands at index 0.
            co_await WaitForAsset(handle);
            if (handle.First()) page = handle.First()->Instantiate(world(), container);
        }
        if (!page) {
            // A missing page still counts, so the player can always step through to the race.
            Log::Warning("info page " + _infoCode + "_" + std::to_string(n) + " is missing");
            page = world().CreateObject(_infoCode + "_" + std::to_string(n), container);
        }
        LocalizePage(*page);
        page->SetActive(false);
        _pages.push_back(page);
    }
    _pagesLoaded = true;
    if (_continueButton) _continueButton->SetInteractable(true);
    ShowPage(0, true);
    // A single page has nothing to go back to, so Back is hidden altogether and Continue moves to
    // x 0, through its RectTransform when it has one and its plain transform otherwise.
    if (_pageCount == 1) {
        if (_backButton) _backButton->gameObject().SetActive(false);
        if (_continueButton) {
            if (auto* rect = _continueButton->gameObject().GetComponent<RectTransform>()) {
                rect->SetAnchoredPosition({0, SINGLE_PAGE_CONTINUE_Y});
            } else {
                _continueButton->transform().SetLocalPosition({0, SINGLE_PAGE_CONTINUE_Y, 0});
            }
        }
    }
}

// The text already in a label serves as its key: a label reading "speed" is looked up as
// "gameInfo.speed". A second run on the same page would treat the translated text as a key, so
// LoadPages calls this once per page, right after creating it. The true argument takes in labels
// on inactive objects too.
void GameInfoPanelController::LocalizePage(GameObject& page) {
    std::vector<Text*> texts;
    page.GetComponentsInChildren<Text>(texts, true);
    for (Text* text : texts) {
        text->SetText(GameSaveManager::LoadLocalizedString("gameInfo." + text->text(), "info_text"));
    }
}

void GameInfoPanelController::ShowPage(int index, bool visible) {
    if (index < 0 || index >= static_cast<int>(_pages.size())) return;
    if (GameObject* page = _pages[static_cast<size_t>(index)].Get()) page->SetActive(visible);
}

// Turning Back off leaves it on screen but not pressable; turning it on also activates its object
// in case it was hidden.
void GameInfoPanelController::SetBackButton(bool usable) {
    if (!_backButton) return;
    _backButton->SetInteractable(usable);
    if (usable) _backButton->gameObject().SetActive(true);
}

// With two pages, the first tap moves the index from 0 to 1 and enables Back; the second makes it
// 2, equal to _pageCount, and closes the panel.
void GameInfoPanelController::NextPage() {
    if (!_pagesLoaded || _closed) return;
    ShowPage(_pageIndex, false);
    ++_pageIndex;
    if (_pageIndex < _pageCount) {
        SetBackButton(true);
        ShowPage(_pageIndex, true);
        return;
    }
    // Set before the callback runs, so a tap or call arriving during it cannot fire it twice. The
    // object is destroyed last, once the callback has returned.
    _closed = true;
    if (_callback) _callback();
    world().Destroy(&gameObject());
}

void GameInfoPanelController::PreviousPage() {
    if (!_pagesLoaded || _closed || _pageIndex == 0) return;
    ShowPage(_pageIndex, false);
    --_pageIndex;
    ShowPage(_pageIndex, true);
    if (_pageIndex == 0) SetBackButton(false);
}

} // namespace brivex
