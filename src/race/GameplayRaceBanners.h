#pragma once
// The two banners over the race: the short message (a skid, a shield, an empty tank...) that
// comes in and goes out again, and the new-lap alert. Lives beside the race's manager, which
// shows them and takes them off when a panel opens over the race.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class GameObject;
class IRaceText;

class GameplayRaceBanners : public Component {
public:
    static constexpr float TEXT_PANEL_TIME = 1.5f;
    static constexpr float NEW_LAP_ALERT_TIME = 2.1f;

    // Set in the scene.
    Ref<GameObject> _textActionPanel; // carries the enter/exit animation
    Ref<IRaceText> _textActionPanelText;
    Ref<GameObject> _newLapAlert;
    Ref<IRaceText> _newLapAlertText;

    void LoadTraductions();
    // The message comes in with `text`; a new one replaces it at once.
    void ShowTextActionPanel(const std::string& text);
    void ShowNewLapAlert();
    // Both off the screen at once: a banner left running would freeze under a panel and peek out above it.
    void Hide();

private:
    Routine TextActionPanelRoutine();
    Routine NewLapAlertRoutine();

    RoutineHandle _textActionPanelRoutine;
};

} // namespace brivex
