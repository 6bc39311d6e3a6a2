#pragma once
// Plays an automation script against the running game, in game time: it taps, holds and swipes
// like a finger (through the same input the backend feeds), presses keys, waits for scenes and
// objects, checks what is on screen and in the save file, and takes screenshots. The first failed
// line ends the run with status 1 and a message naming the line.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/AutomationScript.h"
#include "app/ScriptVerb.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderDevice.h"

namespace brivex {

struct AutomationHooks {
    std::function<std::optional<PixelRect>(GameObject&)> screenRectOf; // where a finger would press it
    std::function<std::optional<std::string>(GameObject&)> textOf;     // the text it shows
    std::function<std::optional<std::string>(const std::string&)> readSaveKey;
    std::function<void(bool)> setAutopilot;
    std::function<bool(const std::string&)> screenshot;
    std::function<bool(const std::string&)> listLayout; // the visible objects into a file
    std::function<void(int exitCode, const std::string& message)> finished; // once, when the run ends
};

class AutomationDriver : public WorldService {
public:
    AutomationDriver(std::vector<ScriptCommand> commands, AutomationHooks hooks);

    void EndFrame() override; // acts after each frame, so its input lands in the next one
    bool finished() const { return finished_; }
    int exitCode() const { return exitCode_; }
    const std::string& message() const { return message_; }

    // Every verb a script may use, with its arguments and the step that plays it.
    static const std::vector<ScriptVerb>& Verbs();
    static const ScriptVerb* FindVerb(std::string_view name);

private:
    void RunCommands();
    // One step per verb, called each frame until it is done; elapsed is game time since it began.
    ScriptStep Wait(const ScriptCommand& c, double elapsed);
    ScriptStep UntilScene(const ScriptCommand& c, double elapsed);
    ScriptStep UntilVisible(const ScriptCommand& c, double elapsed);
    ScriptStep TapOrHold(const ScriptCommand& c, double elapsed);
    ScriptStep TapXY(const ScriptCommand& c, double elapsed);
    ScriptStep Swipe(const ScriptCommand& c, double elapsed);
    ScriptStep Key(const ScriptCommand& c, double elapsed);
    ScriptStep Autopilot(const ScriptCommand& c, double elapsed);
    ScriptStep Screenshot(const ScriptCommand& c, double elapsed);
    ScriptStep Layout(const ScriptCommand& c, double elapsed);
    ScriptStep ExpectScene(const ScriptCommand& c, double elapsed);
    ScriptStep ExpectVisible(const ScriptCommand& c, double elapsed);
    ScriptStep ExpectHidden(const ScriptCommand& c, double elapsed);
    ScriptStep ExpectText(const ScriptCommand& c, double elapsed);
    ScriptStep ExpectKey(const ScriptCommand& c, double elapsed);
    ScriptStep Quit(const ScriptCommand& c, double elapsed);
    ScriptStep TimedOut(const ScriptCommand& c, double elapsed, const std::string& what);
    ScriptStep PressAndLift(Vector2 at); // a finger down this frame, up the next
    void Fail(const ScriptCommand& c, const std::string& why);
    GameObject* Target(const std::string& nameOrPath) const;
    std::optional<Vector2> CentreOf(const ScriptCommand& c, const std::string& nameOrPath);
    void Pointer(PointerPhase phase, Vector2 at);

    std::vector<ScriptCommand> commands_;
    AutomationHooks hooks_;
    size_t next_ = 0;
    // State of the command in progress.
    bool started_ = false;
    double startedAt_ = 0;
    int stage_ = 0;
    Vector2 from_, to_;
    bool finished_ = false;
    bool reported_ = false;
    int exitCode_ = 0;
    std::string message_;
};

} // namespace brivex
