#pragma once
// The info panel template "GameInfoPanel" and the race info pages "gameplay_info_1_1" to
// "gameplay_info_1_6" (labels hold their text keys under "gameInfo.").
// Panel children: 0 background and window, 1 "Pages", 2 header (title), 3 guide portrait,
// 4 "InfoContinueButton", 5 "InfoBackButton".
namespace brivex {

class TemplateRegistry;

class GameInfoPanelTemplates {
public:
    static constexpr const char* PANEL_ADDRESS = "GameInfoPanel";
    static constexpr const char* RACE_INFO_CODE = "gameplay_info_1";
    static constexpr int RACE_INFO_PAGES = 6;

    static void Register(TemplateRegistry& registry);
};

} // namespace brivex
