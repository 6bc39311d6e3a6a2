/*
 * Steps a parsed script through the running game. EndFrame hands control to RunCommands, which
 * looks the current command up in the verb table and calls its step with the game time since that
 * command began. A step answers Waiting to be called again next frame or Done to move on, so
 * several instant commands can run in one frame. Steps that span frames keep their progress in
 * stage_, which is reset for each new command. Failing, quitting and running out of commands all
 * set finished_, after which EndFrame reports the result once.
 */
#include "app/AutomationDriver.h"

#include "platform/FloatText.h"
#include "platform/Log.h"
#include "platform/input/KeyNames.h"

namespace brivex {
namespace {
// Seconds that until-scene and until-visible wait when the script gives no limit of its own.
constexpr float kDefaultTimeout = 60;
// Number of Move events a swipe is spread over, one a frame; the press and the lift take a frame
// each besides.
constexpr int kScriptSwipeFrames = 8;

// Gives the fallback both when argument i is absent and when it is not a number.
// AutomationScript::Parse has already refused bad numbers in the positions the verb table lists,
// so for a parsed script the fallback stands for an optional argument left out.
float Arg(const ScriptCommand& c, size_t i, float fallback = 0) {
    if (i >= c.args.size()) return fallback;
    return AutomationScript::ParseNumber(c.args[i]).value_or(fallback);
}

// The static empty string gives the returned reference something lasting to refer to when there
// are no arguments.
const std::string& First(const ScriptCommand& c) {
    static const std::string none;
    return c.args.empty() ? none : c.args[0];
}

std::string KeyList() {
    std::string list;
    for (const auto& name : KeyNames::All()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// Called while the script is parsed. It rewrites the argument to the canonical key name, so Key
// can queue it as it stands. Reading args[0] needs no test because the parser enforces the verb's
// minimum of one argument first.
std::string CheckKey(std::vector<std::string>& args) {
    const auto key = KeyNames::Canonical(args[0]);
    if (!key) return "there is no key \"" + args[0] + "\" (keys: " + KeyList() + ")";
    args[0] = *key;
    return "";
}

// An empty string means accepted. Autopilot relies on this check when it treats whatever is not
// "on" as off.
std::string CheckOnOff(std::vector<std::string>& args) {
    return args[0] == "on" || args[0] == "off" ? "" : "autopilot takes on or off";
}
} // namespace

const std::vector<ScriptVerb>& AutomationDriver::Verbs() {
    using D = AutomationDriver;
    // Read by both the parser and the player. The numbers column holds argument positions counted
    // from 0: {1} for "hold" is its duration, since position 0 is the object's name. With rest
    // set, the last argument swallows the remainder of the line.
    static const std::vector<ScriptVerb> verbs = {
        // name            min max rest   numbers       check        step
        {"wait",            1, 1, false, {0},          nullptr,     &D::Wait},
        {"until-scene",     1, 2, false, {1},          nullptr,     &D::UntilScene},
        {"until-visible",   1, 2, false, {1},          nullptr,     &D::UntilVisible},
        {"tap",             1, 1, false, {},           nullptr,     &D::TapOrHold},
        {"hold",            2, 2, false, {1},          nullptr,     &D::TapOrHold},
        {"tapxy",           2, 2, false, {0, 1},       nullptr,     &D::TapXY},
        {"swipe",           4, 4, false, {0, 1, 2, 3}, nullptr,     &D::Swipe},
        {"key",             1, 1, false, {},           &CheckKey,   &D::Key},
        {"autopilot",       1, 1, false, {},           &CheckOnOff, &D::Autopilot},
        {"screenshot",      1, 1, false, {},           nullptr,     &D::Screenshot},
        {"layout",          1, 1, false, {},           nullptr,     &D::Layout},
        {"expect-scene",    1, 1, false, {},           nullptr,     &D::ExpectScene},
        {"expect-visible",  1, 1, false, {},           nullptr,     &D::ExpectVisible},
        {"expect-hidden",   1, 1, false, {},           nullptr,     &D::ExpectHidden},
        {"expect-text",     1, 2, true,  {},           nullptr,     &D::ExpectText},
        {"expect-key",      1, 2, true,  {},           nullptr,     &D::ExpectKey},
        {"quit",            0, 0, false, {},           nullptr,     &D::Quit},
    };
    return verbs;
}

// The pointer leads into the static table, so it may be kept while the program runs; an unknown
// name gives nullptr.
const ScriptVerb* AutomationDriver::FindVerb(std::string_view name) {
    for (const ScriptVerb& verb : Verbs()) {
        if (verb.name == name) return &verb;
    }
    return nullptr;
}

AutomationDriver::AutomationDriver(std::vector<ScriptCommand> commands, AutomationHooks hooks)
    : commands_(std::move(commands)), hooks_(std::move(hooks)) {}

// Does not leave the calling step: that step still has to return, and finished_ then stops
// RunCommands from moving on.
void AutomationDriver::Fail(const ScriptCommand& c, const std::string& why) {
    finished_ = true;
    exitCode_ = 1;
    message_ = "script line " + std::to_string(c.line) + " (" + c.verb + "): " + why;
    Log::Error(message_);
}

// A name with a slash is looked up as a path, and the object found that way counts only while it
// is active in the hierarchy.
GameObject* AutomationDriver::Target(const std::string& nameOrPath) const {
    World& world = World::Current();
    if (nameOrPath.find('/') == std::string::npos) return world.Find(nameOrPath);
    GameObject* o = world.FindByPath(nameOrPath);
    return o && o->activeInHierarchy() ? o : nullptr;
}

// On nullopt the command has already been failed, so a caller only has to stop. A missing hook
// counts as having no area. A rectangle at (100, 50) of 40 by 20 gives the point (120, 60).
std::optional<Vector2> AutomationDriver::CentreOf(const ScriptCommand& c, const std::string& nameOrPath) {
    GameObject* target = Target(nameOrPath);
    if (!target) {
        Fail(c, "no active object named \"" + nameOrPath + "\"");
        return std::nullopt;
    }
    std::optional<PixelRect> rect = hooks_.screenRectOf ? hooks_.screenRectOf(*target) : std::nullopt;
    if (!rect) {
        Fail(c, "\"" + nameOrPath + "\" has no area on screen to press");
        return std::nullopt;
    }
    return Vector2{rect->x + rect->w / 2, rect->y + rect->h / 2};
}

// Only queues the event for the input service; without that service the event is dropped.
void AutomationDriver::Pointer(PointerPhase phase, Vector2 at) {
    if (Input* input = World::Current().Service<Input>()) input->QueuePointer({0, phase, at});
}

void AutomationDriver::EndFrame() {
    RunCommands();
    // May be reached on many frames after the end; reported_ keeps the hook from being called
    // again.
    if (finished_ && !reported_) {
        reported_ = true;
        if (hooks_.finished) hooks_.finished(exitCode_, message_);
    }
}

void AutomationDriver::RunCommands() {
    while (!finished_) {
        // Running out of commands is a success: exitCode_ is still 0 here.
        if (next_ >= commands_.size()) {
            finished_ = true;
            return;
        }
        const ScriptCommand& c = commands_[next_];
        // Runs once per command. The press, swipe and key steps leave stage_ at their last value
        // and count on finding it 0 when the next command starts.
        if (!started_) {
            started_ = true;
            startedAt_ = World::Current().time().unscaledTime;
            stage_ = 0;
        }
        const ScriptVerb* verb = FindVerb(c.verb);
        if (!verb) {
            Fail(c, "unknown command");
            return;
        }
        const double elapsed = World::Current().time().unscaledTime - startedAt_;
        if ((this->*verb->play)(c, elapsed) == ScriptStep::Waiting) return;
        // A step that fails or quits may answer Done too, so finished_ is tested before moving on.
        if (finished_) return;
        started_ = false;
        ++next_;
    }
}

ScriptStep AutomationDriver::Wait(const ScriptCommand& c, double elapsed) {
    return elapsed + 1e-6 >= Arg(c, 0) ? ScriptStep::Done : ScriptStep::Waiting;
}

// Called when the awaited condition does not hold yet. It answers Waiting even after failing, as
// finished_ ends the run anyway. A limit of 0 fails on the first call.
ScriptStep AutomationDriver::TimedOut(const ScriptCommand& c, double elapsed, const std::string& what) {
    const float timeout = Arg(c, 1, kDefaultTimeout);
    if (elapsed >= timeout) Fail(c, "waited " + FloatText::Format(timeout) + " s and " + what);
    return ScriptStep::Waiting;
}

ScriptStep AutomationDriver::UntilScene(const ScriptCommand& c, double elapsed) {
    const std::string& scene = World::Current().currentSceneName();
    if (scene == First(c)) return ScriptStep::Done;
    return TimedOut(c, elapsed, "the scene is still \"" + scene + "\", not \"" + First(c) + "\"");
}

ScriptStep AutomationDriver::UntilVisible(const ScriptCommand& c, double elapsed) {
    if (Target(First(c))) return ScriptStep::Done;
    return TimedOut(c, elapsed, "\"" + First(c) + "\" never became visible");
}

// Needs three calls: Down at stage 0, Up at stage 1, Done at stage 2. A caller keeps the finger
// down by not calling it while stage_ is 1, as TapOrHold does.
ScriptStep AutomationDriver::PressAndLift(Vector2 at) {
    if (stage_ == 0) {
        Pointer(PointerPhase::Down, at);
        stage_ = 1;
        return ScriptStep::Waiting;
    }
    if (stage_ == 2) return ScriptStep::Done; // the lift has been handled: the next line sees its effect
    Pointer(PointerPhase::Up, at);
    stage_ = 2;
    return ScriptStep::Waiting;
}

ScriptStep AutomationDriver::TapOrHold(const ScriptCommand& c, double elapsed) {
    // The object is located once, at the press; the lift uses the same point even if the object
    // has moved or gone by then.
    if (stage_ == 0) {
        auto centre = CentreOf(c, First(c));
        if (!centre) return ScriptStep::Done;
        from_ = *centre;
    }
    // The time counts from the frame that queued the press, so "hold X 2" lifts on the first frame
    // at about 2 s or later, while a tap lifts on the next frame.
    if (stage_ == 1 && c.verb == "hold" && elapsed + 1e-6 < Arg(c, 1)) return ScriptStep::Waiting;
    return PressAndLift(from_);
}

ScriptStep AutomationDriver::TapXY(const ScriptCommand& c, double) {
    return PressAndLift({Arg(c, 0), Arg(c, 1)});
}

// Down goes out at stage 0, moves at stages 1 to 8, Up at stage 9, and stage 10 answers Done. From
// x = 100 to x = 500 the moves land on 150, 200 and so on up to 500.
ScriptStep AutomationDriver::Swipe(const ScriptCommand& c, double) {
    from_ = {Arg(c, 0), Arg(c, 1)};
    to_ = {Arg(c, 2), Arg(c, 3)};
    if (stage_ == 0) Pointer(PointerPhase::Down, from_);
    if (stage_ > 0 && stage_ <= kScriptSwipeFrames) {
        const float t = static_cast<float>(stage_) / kScriptSwipeFrames;
        Pointer(PointerPhase::Move, from_ + (to_ - from_) * t);
    }
    if (stage_ > kScriptSwipeFrames + 1) return ScriptStep::Done;
    if (stage_ == kScriptSwipeFrames + 1) Pointer(PointerPhase::Up, to_);
    ++stage_;
    return ScriptStep::Waiting;
}

// Same three stages as PressAndLift. Without an input service the command counts as done and no
// key is pressed.
ScriptStep AutomationDriver::Key(const ScriptCommand& c, double) {
    Input* input = World::Current().Service<Input>();
    if (!input) return ScriptStep::Done;
    if (stage_ == 0) {
        input->QueueKeyDown(First(c));
        stage_ = 1;
        return ScriptStep::Waiting;
    }
    if (stage_ == 2) return ScriptStep::Done;
    input->QueueKeyUp(First(c));
    stage_ = 2;
    return ScriptStep::Waiting;
}

ScriptStep AutomationDriver::Autopilot(const ScriptCommand& c, double) {
    if (!hooks_.setAutopilot) {
        Fail(c, "there is no autopilot in this game yet");
    } else {
        hooks_.setAutopilot(First(c) == "on");
    }
    return ScriptStep::Done;
}

ScriptStep AutomationDriver::Screenshot(const ScriptCommand& c, double) {
    // The empty hook is tested first because calling an empty std::function throws.
    if (!hooks_.screenshot || !hooks_.screenshot(First(c))) Fail(c, "could not write the screenshot " + First(c));
    return ScriptStep::Done;
}

ScriptStep AutomationDriver::Layout(const ScriptCommand& c, double) {
    if (!hooks_.listLayout || !hooks_.listLayout(First(c))) Fail(c, "could not write the layout listing " + First(c));
    return ScriptStep::Done;
}

ScriptStep AutomationDriver::ExpectScene(const ScriptCommand& c, double) {
    const std::string& scene = World::Current().currentSceneName();
    if (scene != First(c)) Fail(c, "the scene is \"" + scene + "\", not \"" + First(c) + "\"");
    return ScriptStep::Done;
}

ScriptStep AutomationDriver::ExpectVisible(const ScriptCommand& c, double) {
    if (!Target(First(c))) Fail(c, "\"" + First(c) + "\" is not visible");
    return ScriptStep::Done;
}

// Passes whenever Target finds nothing, so an object that does not exist counts as hidden too.
ScriptStep AutomationDriver::ExpectHidden(const ScriptCommand& c, double) {
    if (Target(First(c))) Fail(c, "\"" + First(c) + "\" is visible");
    return ScriptStep::Done;
}

// Looks once and does not wait; a script puts until-visible before it when the object may still be
// on its way. The text must match exactly, and args[1] is present because the parser adds an empty
// one when it is left out.
ScriptStep AutomationDriver::ExpectText(const ScriptCommand& c, double) {
    GameObject* target = Target(First(c));
    if (!target) {
        Fail(c, "no active object named \"" + First(c) + "\"");
        return ScriptStep::Done;
    }
    std::optional<std::string> text = hooks_.textOf ? hooks_.textOf(*target) : std::nullopt;
    if (!text) {
        Fail(c, "\"" + First(c) + "\" shows no text");
    } else if (*text != c.args[1]) {
        Fail(c, "\"" + First(c) + "\" shows \"" + *text + "\", not \"" + c.args[1] + "\"");
    }
    return ScriptStep::Done;
}

// Compares as text, so a stored "1.0" does not match "1".
ScriptStep AutomationDriver::ExpectKey(const ScriptCommand& c, double) {
    std::optional<std::string> value = hooks_.readSaveKey ? hooks_.readSaveKey(First(c)) : std::nullopt;
    if (!value) {
        Fail(c, "the save file has no key \"" + First(c) + "\"");
    } else if (*value != c.args[1]) {
        Fail(c, "\"" + First(c) + "\" is \"" + *value + "\", not \"" + c.args[1] + "\"");
    }
    return ScriptStep::Done;
}

// Leaves the exit code at 0; commands after this one are not played.
ScriptStep AutomationDriver::Quit(const ScriptCommand&, double) {
    finished_ = true;
    return ScriptStep::Done;
}

} // namespace brivex
