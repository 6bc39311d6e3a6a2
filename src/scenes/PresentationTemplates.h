#pragma once
// Object templates of the presentation layer: the level-up panel, the text notice and the
// cost-confirmation popup.
namespace brivex {

class TemplateRegistry;

constexpr const char* kTextNoticeTemplate = "AlertTextNotice";
constexpr const char* kCostPopupTemplate = "AlertCostPopup";
constexpr const char* kLevelUpPanelTemplate = "HomeLevelUpPanel";

void RegisterPresentationTemplates(TemplateRegistry& registry);

} // namespace brivex
