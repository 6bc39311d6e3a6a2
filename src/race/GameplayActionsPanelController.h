#pragma once
// The two timed badges of a race, shield and turbo: each shows its text and a bar that empties
// with the frame time (so it stops while paused), then plays its exit animation and hides.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "race/IRaceActionsPanel.h"

namespace brivex {

class GameObject;
class Image;
class Text;

class GameplayActionsPanelController : public Component, public IRaceActionsPanel {
public:
    static constexpr float HIDE_DELAY = 0.167f; // the length of the exit animation

    // Set in the scene; each badge carries an Animator with the enter and exit states.
    Ref<GameObject> _shieldActionPanel;
    Ref<GameObject> _turboActionPanel;
    Ref<Image> _shieldActionDurationBar;
    Ref<Image> _turboActionDurationBar;
    Ref<Text> _shieldActionText;
    Ref<Text> _turboActionText;

    void ShowActionPanel(const std::string& actionCode, const std::string& text, float duration) override;
    void InterruptActionPanel(const std::string& actionCode) override;
    void Update() override;

    float shieldRemaining() const { return _shield.current; }
    float turboRemaining() const { return _turbo.current; }

private:
    // The running state of one badge; its parts are the scene's fields above.
    struct Badge {
        float duration = 0;
        float current = 0;
        RoutineHandle hideRoutine;
    };
    struct Parts {
        GameObject* panel;
        Image* bar;
        Text* text;
    };
    Badge* BadgeFor(const std::string& actionCode);
    Parts PartsOf(const Badge& badge) const;
    void Countdown(Badge& badge, float delta);
    void Exit(Badge& badge);
    static void PlayState(GameObject* panel, const std::string& state);
    static Routine HideAfterExit(GameObject* panel);

    Badge _shield;
    Badge _turbo;
};

} // namespace brivex
