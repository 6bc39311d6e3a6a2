/*
 * Shows two kinds of alert on the main canvas: a text notice that replaces the one before it, and
 * a purchase popup with confirm and cancel buttons. Notices arrive through the GameNotices
 * listener set up in Awake or by a direct call, and _textAlertInstance tracks the one showing. The
 * cost popup is tracked by its object name instead, which lets the static CloseAlertPopup find it
 * without a manager. It is also pushed on the PanelStack, so the Back key and its buttons end in
 * the same close call.
 */
#include "presentation/AlertPopupManager.h"

#include "core/GameManagerScript.h"
#include "core/GameNotices.h"
#include "core/GameSaveManager.h"
#include "core/MainCanvas.h"
#include "core/SaveKeys.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/MusicManager.h"
#include "presentation/PanelStack.h"
#include "presentation/TextNoticeLife.h"

namespace brivex {

AlertPopupManager* AlertPopupManager::Instance() { return SingleInstance<AlertPopupManager>::Get(); }

namespace {
constexpr const char* kCostPopupName = "AlertPopupEX1";
constexpr float kNoticeSeconds = 4;

// A null transform or a child without a Text is skipped, so callers can pass the result of
// GetChild unchecked and a template lacking a label still shows the rest.
void SetTextAt(Transform* t, const std::string& text) {
    if (!t) return;
    if (auto* label = t->gameObject().GetComponent<Text>()) label->SetText(text);
}

void OnClick(Transform* t, std::function<void()> action) {
    if (!t) return;
    if (auto* button = t->gameObject().GetComponent<Button>()) button->onClick.AddListener(std::move(action));
}
} // namespace

void AlertPopupManager::Awake() {
    SingleInstance<AlertPopupManager>::Set(*this);
    // The listener keeps no pointer to this manager: it looks up the current instance at each
    // notice and drops the text when there is none.
    GameNotices::Listen(world(), [](const std::string& text) {
        if (auto* alerts = Instance()) alerts->ShowActiveTextAlert(text);
    });
    world().DontDestroyOnLoad(&gameObject());
}

void AlertPopupManager::OnDestroy() {
    SingleInstance<AlertPopupManager>::Clear(*this);
}

void AlertPopupManager::ShowActiveTextAlert(const std::string& text, Transform* parent) {
    if (!parent) {
        GameObject* canvas = MainCanvas::Of(world());
        parent = canvas ? &canvas->transform() : nullptr;
    }
    // The old notice goes before the template is checked, so two are never tracked at once.
    DestroyActiveTextPopup();
    if (!_textAlertPrefab) return;
    GameObject* notice = _textAlertPrefab->Instantiate(world(), parent);
    if (!notice) return;
    _textAlertInstance = notice;
    SetTextAt(notice->transform().GetChild(0), text);
    // It waits, hidden, under a panel that passes over it, and stays its time once seen.
    notice->AddComponent<TextNoticeLife>()->seconds = kNoticeSeconds;
}

void AlertPopupManager::DestroyActiveTextPopup() {
    world().Destroy(_textAlertInstance.Get());
    _textAlertInstance.Reset();
}

// Relies on the template's child order: 0 closes, 2 holds the texts, 3 confirms and 4 cancels. The
// cost is only displayed here; this method neither compares it with the coins nor spends them.
void AlertPopupManager::InfoCostAlertPopup(const std::string& text, int costValue, std::function<void()> onConfirmCallback) {
    if (!_infoCostAlertPrefab) return;
    GameObject* canvas = MainCanvas::Of(world());
    GameObject* popup = _infoCostAlertPrefab->Instantiate(world(), canvas ? &canvas->transform() : nullptr);
    if (!popup) return;
    // CloseAlertPopup searches for this exact name, so the popup must carry it before any button
    // can be pressed.
    popup->SetName(kCostPopupName);
    popup->transform().SetLocalRotation(0);
    Transform& root = popup->transform();
    if (Transform* content = root.GetChild(2)) {
        SetTextAt(content->GetChild(0), text);
        SetTextAt(content->GetChild(1), GameSaveManager::LoadLocalizedString("alerts.info.playerCoins", "monete giocatore :"));
        SetTextAt(content->GetChild(2),
                  GameManagerScript::NumericFormat(GameSaveManager::LoadValueFromFile(SaveKeys::Coins)));
        SetTextAt(content->GetChild(3), GameSaveManager::LoadLocalizedString("alerts.info.cost", "costo :"));
        SetTextAt(content->GetChild(4), GameManagerScript::NumericFormat(costValue));
    }
    // The confirm action runs before the popup closes.
    OnClick(root.GetChild(3), std::move(onConfirmCallback));
    OnClick(root.GetChild(3), [] { CloseAlertPopup(); });
    OnClick(root.GetChild(4), [] { CloseAlertPopup(); });
    OnClick(root.GetChild(0), [] { CloseAlertPopup(); });
    if (Transform* confirm = root.GetChild(3)) {
        SetTextAt(confirm->GetChild(0), GameSaveManager::LoadLocalizedString("generic.buy", "Acquista"));
    }
    if (Transform* cancel = root.GetChild(4)) {
        SetTextAt(cancel->GetChild(0), GameSaveManager::LoadLocalizedString("generic.cancel", "Cancella"));
    }
    // Back cancels the popup, not the section under it.
    if (PanelStack* stack = PanelStack::Of(world())) stack->Push(popup, [] { CloseAlertPopup(); });
}

// The back sound plays on every call, after a confirm as well as a cancel, and even when no popup
// is found.
void AlertPopupManager::CloseAlertPopup() {
    if (auto* music = MusicManager::Instance()) music->PlayEffect("MenuBackButtonSFX", 0.6f);
    if (!World::HasCurrent()) return;
    if (GameObject* popup = World::Current().Find(kCostPopupName)) World::Current().Destroy(popup);
}

} // namespace brivex
