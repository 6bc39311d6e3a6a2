#pragma once
// The helmet panel: a paged grid of six helmet slots where the player picks the helmet the pilot
// wears and obtains new ones. Created on demand under "MainCanvas" (the home's helmet button, or
// the shop with its pack helmets) and destroyed when closed. All helmet pictures come in one
// request under "menu_helmets".
#include <map>
#include <string>

#include "menu/HelmetListing.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Button;
class ChangeHelmetButton;
class GameObject;
class MenuController;
class Text;
struct Sprite;

class HomeChangeHelmetPanelController : public Component {
public:
    static constexpr const char* HELMETS_LABEL = "menu_helmets";

    // Wired by the template.
    Ref<Text> _trad_titleText;
    Ref<GameObject> _helmetsPanel; // the six slots, children 0 to 5
    Ref<Button> _prevPageButton, _nextPageButton, _closePanel;
    Ref<Text> _currentPageText;

    // The empty text lists every helmet of the catalogue; the shop passes its pack helmets.
    void SetMenuController(MenuController* menuController, const std::string& helmetsInfo);
    void LoadNextPage();
    void LoadPrevPage();
    void LoadPage(int pagesToAdd);
    // Clears all six in-use marks and records the new helmet.
    void DeselectAllHelmets(const std::string& selectedHelmet);
    // Puts a helmet in use: the mark on its slot (when on this page), the save, the sound.
    void SelectHelmetCode(const std::string& helmetCode);
    void ReloadHome();
    void ClosePanel();

    int currentPage() const { return _currentPage; }
    const HelmetListing& listing() const { return _listing; }
    const std::string& finalSelectedHelmet() const { return _finalSelectedHelmet; }
    bool isLoaded() const { return _loaded; }

private:
    void SetUp();
    Routine LoadHelmets();
    void LoadPanel();
    ChangeHelmetButton* Slot(int index) const;

    Ref<MenuController> _menuController;
    HelmetListing _listing;
    std::map<std::string, const Sprite*> _helmetsSpritesMap;
    AssetHandle<Sprite> _helmetsLoad;
    int _currentPage = 0;
    std::string _initialSelectedHelmet, _finalSelectedHelmet;
    bool _setUp = false;
    bool _loaded = false;
    bool _closing = false;
};

} // namespace brivex
