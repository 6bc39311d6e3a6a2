#pragma once
// Short text notices and the modal cost-confirmation popup; survives scene changes.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class GameObject;
class Transform;
struct ObjectTemplate;

class AlertPopupManager : public Component {
public:
    static AlertPopupManager* Instance(); // nullptr when absent
    const ObjectTemplate* _infoCostAlertPrefab = nullptr; // set when the scene is authored
    const ObjectTemplate* _textAlertPrefab = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void ShowActiveTextAlert(const std::string& text, Transform* parent = nullptr);
    void InfoCostAlertPopup(const std::string& text, int costValue, std::function<void()> onConfirmCallback);
    static void CloseAlertPopup();
    void DestroyActiveTextPopup();

    GameObject* textAlertInstance() const { return _textAlertInstance.Get(); }

private:
    Ref<GameObject> _textAlertInstance; // empty once the notice's time or scene is over
};

} // namespace brivex
