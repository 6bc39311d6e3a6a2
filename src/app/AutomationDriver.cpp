#include "app/AutomationDriver.h"

#include "platform/FloatText.h"
#include "platform/Log.h"

namespace brivex {
namespace {
constexpr float kDefaultTimeout = 60;
constexpr int kScriptSwipeFrames = 8;

float Arg(const ScriptCommand& c, size_t i, float fallback = 0) {
    if (i >= c.args.size()) return fallback;
    return AutomationScript::ParseNumber(c.args[i]).value_or(fallback);
}
} // namespace

AutomationDriver::AutomationDriver(std::vector<ScriptCommand> commands, AutomationHooks hooks)
    : commands_(std::move(commands)), hooks_(std::move(hooks)) {}

void AutomationDriver::Fail(const ScriptCommand& c, const std::string& why) {
    finished_ = true;
    exitCode_ = 1;
    message_ = "script line " + std::to_string(c.line) + " (" + c.verb + "): " + why;
    Log::Error(message_);
}

GameObject* AutomationDriver::Target(const std::string& nameOrPath) const {
    World& world = World::Current();
    if (nameOrPath.find('/') == std::string::npos) return world.Find(nameOrPath);
    GameObject* o = world.FindByPath(nameOrPath);
    return o && o->activeInHierarchy() ? o : nullptr;
}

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

void AutomationDriver::Pointer(PointerPhase phase, Vector2 at) {
    if (Input* input = World::Current().Service<Input>()) input->QueuePointer({0, phase, at});
}

void AutomationDriver::EndFrame() {
    RunCommands();
    if (finished_ && !reported_) {
        reported_ = true;
        if (hooks_.finished) hooks_.finished(exitCode_, message_);
    }
}

void AutomationDriver::RunCommands() {
    while (!finished_) {
        if (next_ >= commands_.size()) {
            finished_ = true;
            return;
        }
        const ScriptCommand& c = commands_[next_];
        if (!started_) {
            started_ = true;
            startedAt_ = World::Current().time().unscaledTime;
            stage_ = 0;
        }
        if (Run(c) == Progress::Waiting) return;
        if (finished_) return;
        started_ = false;
        ++next_;
    }
}

AutomationDriver::Progress AutomationDriver::Run(const ScriptCommand& c) {
    World& world = World::Current();
    const double elapsed = world.time().unscaledTime - startedAt_;
    const std::string& a0 = c.args.empty() ? std::string() : c.args[0];

    if (c.verb == "wait") return elapsed + 1e-6 >= Arg(c, 0) ? Progress::Done : Progress::Waiting;

    if (c.verb == "until-scene" || c.verb == "until-visible") {
        const bool met = c.verb == "until-scene" ? world.currentSceneName() == a0 : Target(a0) != nullptr;
        if (met) return Progress::Done;
        const float timeout = Arg(c, 1, kDefaultTimeout);
        if (elapsed >= timeout) {
            Fail(c, "waited " + FloatText::Format(timeout) + " s and " +
                        (c.verb == "until-scene" ? "the scene is still \"" + world.currentSceneName() + "\", not \"" + a0 + "\""
                                                 : "\"" + a0 + "\" never became visible"));
        }
        return Progress::Waiting;
    }

    if (c.verb == "tap" || c.verb == "hold") {
        if (stage_ == 0) {
            auto centre = CentreOf(c, a0);
            if (!centre) return Progress::Done;
            from_ = *centre;
            Pointer(PointerPhase::Down, from_);
            stage_ = 1;
            return Progress::Waiting;
        }
        if (stage_ == 2) return Progress::Done; // the lift has been handled: the next line sees its effect
        if (c.verb == "hold" && elapsed + 1e-6 < Arg(c, 1)) return Progress::Waiting;
        Pointer(PointerPhase::Up, from_);
        stage_ = 2;
        return Progress::Waiting;
    }

    if (c.verb == "tapxy") {
        const Vector2 at{Arg(c, 0), Arg(c, 1)};
        if (stage_ == 0) {
            Pointer(PointerPhase::Down, at);
            stage_ = 1;
            return Progress::Waiting;
        }
        if (stage_ == 2) return Progress::Done;
        Pointer(PointerPhase::Up, at);
        stage_ = 2;
        return Progress::Waiting;
    }

    if (c.verb == "swipe") {
        from_ = {Arg(c, 0), Arg(c, 1)};
        to_ = {Arg(c, 2), Arg(c, 3)};
        if (stage_ == 0) Pointer(PointerPhase::Down, from_);
        if (stage_ > 0 && stage_ <= kScriptSwipeFrames) {
            const float t = static_cast<float>(stage_) / kScriptSwipeFrames;
            Pointer(PointerPhase::Move, from_ + (to_ - from_) * t);
        }
        if (stage_ > kScriptSwipeFrames + 1) return Progress::Done;
        if (stage_ == kScriptSwipeFrames + 1) Pointer(PointerPhase::Up, to_);
        ++stage_;
        return Progress::Waiting;
    }

    if (c.verb == "key") {
        Input* input = world.Service<Input>();
        if (!input) return Progress::Done;
        if (stage_ == 0) {
            input->QueueKeyDown(a0);
            stage_ = 1;
            return Progress::Waiting;
        }
        if (stage_ == 2) return Progress::Done;
        input->QueueKeyUp(a0);
        stage_ = 2;
        return Progress::Waiting;
    }

    if (c.verb == "autopilot") {
        if (!hooks_.setAutopilot) {
            Fail(c, "there is no autopilot in this game yet");
        } else {
            hooks_.setAutopilot(a0 == "on");
        }
        return Progress::Done;
    }

    if (c.verb == "screenshot") {
        if (!hooks_.screenshot || !hooks_.screenshot(a0)) Fail(c, "could not write the screenshot " + a0);
        return Progress::Done;
    }

    if (c.verb == "expect-scene") {
        if (world.currentSceneName() != a0) Fail(c, "the scene is \"" + world.currentSceneName() + "\", not \"" + a0 + "\"");
        return Progress::Done;
    }
    if (c.verb == "expect-visible") {
        if (!Target(a0)) Fail(c, "\"" + a0 + "\" is not visible");
        return Progress::Done;
    }
    if (c.verb == "expect-hidden") {
        if (Target(a0)) Fail(c, "\"" + a0 + "\" is visible");
        return Progress::Done;
    }
    if (c.verb == "expect-text") {
        GameObject* target = Target(a0);
        if (!target) {
            Fail(c, "no active object named \"" + a0 + "\"");
            return Progress::Done;
        }
        std::optional<std::string> text = hooks_.textOf ? hooks_.textOf(*target) : std::nullopt;
        if (!text) {
            Fail(c, "\"" + a0 + "\" shows no text");
        } else if (*text != c.args[1]) {
            Fail(c, "\"" + a0 + "\" shows \"" + *text + "\", not \"" + c.args[1] + "\"");
        }
        return Progress::Done;
    }
    if (c.verb == "expect-key") {
        std::optional<std::string> value = hooks_.readSaveKey ? hooks_.readSaveKey(a0) : std::nullopt;
        if (!value) {
            Fail(c, "the save file has no key \"" + a0 + "\"");
        } else if (*value != c.args[1]) {
            Fail(c, "\"" + a0 + "\" is \"" + *value + "\", not \"" + c.args[1] + "\"");
        }
        return Progress::Done;
    }
    if (c.verb == "quit") {
        finished_ = true;
        return Progress::Done;
    }
    Fail(c, "unknown command");
    return Progress::Done;
}

} // namespace brivex
