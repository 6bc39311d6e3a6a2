#pragma once
// The paged info panel ("GameInfoPanel"): its pages are object templates named after the info
// code and the page number (gameplay_info_1_1, _2, ...), loaded one by one into the pages
// container; their labels hold text keys under "gameInfo.". Continue steps forward and, after the
// last page, calls back and closes the panel; back steps backward.
// Children of the panel: 1 pages container, 2 title (its first label), 4 continue, 5 back.
#include <functional>
#include <string>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "race/IRaceInfoPanel.h"

namespace brivex {

class Button;
class GameObject;
struct ObjectTemplate;

class GameInfoPanelController : public Component, public IRaceInfoPanel {
public:
    static constexpr float SINGLE_PAGE_CONTINUE_Y = -445;

    void Awake() override;
    void LoadInfoImagePanel(const std::string& infoCode, std::function<void()> callback) override;

    void NextPage();
    void PreviousPage();

    int pageIndex() const { return _pageIndex; }
    int pageCount() const { return _pageCount; }
    bool pagesLoaded() const { return _pagesLoaded; }

private:
    Routine LoadPages();
    void LocalizePage(GameObject& page);
    void ShowPage(int index, bool visible);
    void SetBackButton(bool usable);

    Ref<GameObject> _pagesContainer;
    Ref<Button> _continueButton;
    Ref<Button> _backButton;
    std::function<void()> _callback;
    std::string _infoCode;
    int _pageIndex = 0;
    int _pageCount = 1;
    bool _pagesLoaded = false;
    bool _closed = false;
    std::vector<Ref<GameObject>> _pages;
    std::vector<AssetHandle<ObjectTemplate>> _loadOperations;
};

} // namespace brivex
