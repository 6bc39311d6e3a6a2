// The routine workaround for GCC 12, which destroys a lambda written inside a co_await
// expression twice: the game names its conditions first (a scan of the sources holds it to
// that), and a test tells when the compiler no longer has the fault, so the rule can go.
#include <gtest/gtest.h>

#include <coroutine>
#include <functional>
#include <regex>

#include "../../support/SourceFiles.h"
#include "platform/engine/Routine.h"
#include "platform/engine/World.h"

using namespace brivex;

namespace {

// The co_await expressions of a source text that have a lambda in them.
std::vector<std::string> LambdasInCoAwait(const std::string& text) {
    static const std::regex lineComment(R"(//[^\n]*)");
    static const std::regex lambda(R"(\[[^\[\]]*\]\s*(\([^()]*\))?\s*(mutable\s*)?(->\s*[\w:<>]+\s*)?\{)");
    const std::string code = std::regex_replace(text, lineComment, "");
    std::vector<std::string> found;
    for (size_t at = code.find("co_await"); at != std::string::npos; at = code.find("co_await", at + 1)) {
        // The expression runs to the end of its statement (a ';' outside any brackets).
        int depth = 0;
        size_t end = at;
        for (; end < code.size(); ++end) {
            const char c = code[end];
            if (c == '(' || c == '{' || c == '[') ++depth;
            if (c == ')' || c == '}' || c == ']') --depth;
            if ((c == ';' && depth <= 0) || depth < 0) break;
        }
        const std::string expression = code.substr(at, end - at);
        if (std::regex_search(expression, lambda)) found.push_back(expression);
    }
    return found;
}

TEST(CoAwaitLambda, TheScanFindsALambdaInAnyCoAwaitExpression) {
    struct Case {
        const char* code;
        bool lambda;
    };
    const Case cases[] = {
        {"co_await WaitUntil([op] { return op->isDone; });", true},
        {"co_await WaitUntil([this]() { return ready; });", true},
        {"co_await WaitUntil(\n    [s = std::string()]() mutable {\n        return s.empty();\n    });", true},
        {"co_await Run(Helper([&] { ++n; }));", true},
        {"const auto loaded = [op] { return op->isDone; };\nco_await WaitUntil(loaded);", false},
        {"co_await WaitForSeconds(_delays[2]);", false},
        {"co_await WaitForAsset(handle); auto f = [] {};", false},
        {"co_await NextFrame(); // co_await WaitUntil([] { return true; });", false},
    };
    for (const Case& c : cases) EXPECT_EQ(!LambdasInCoAwait(c.code).empty(), c.lambda) << c.code;
}

TEST(CoAwaitLambda, TheGameNamesItsConditionsBeforeAwaitingThem) {
    std::string found;
    for (const auto& source : test::GameSources()) {
        for (const std::string& e : LambdasInCoAwait(source.text)) found += "\n  " + source.path + ": " + e;
    }
    EXPECT_TRUE(found.empty()) << "name the lambda before the co_await:" << found;
}

// Counts what is made and what is destroyed.
struct Counted {
    static inline int made = 0, gone = 0;
    Counted() { ++made; }
    Counted(const Counted&) { ++made; }
    Counted(Counted&&) noexcept { ++made; }
    ~Counted() { ++gone; }
};

// An awaitable over any condition, without WaitUntil's guard, to reach the fault.
struct AnyCondition {
    std::function<bool()> condition;
    template <typename F>
    explicit AnyCondition(F&& f) : condition(std::forward<F>(f)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle) {}
    void await_resume() const noexcept {}
};

struct Awaiting : Component {
    Routine Lambda() { co_await AnyCondition([c = Counted{}] { return true; }); }
    Routine Named() {
        const auto condition = [c = Counted{}] { return true; };
        co_await AnyCondition(condition);
    }
};

// Under the sanitizers too: the doubled copy holds nothing that could be freed twice.
TEST(CoAwaitLambda, Gcc12DestroysALambdaInACoAwaitExpressionTwice) {
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
    constexpr bool kCompilerHasTheFault = true;
#else
    constexpr bool kCompilerHasTheFault = false; // the naming rule and its scan can be retired
#endif
    struct Case {
        const char* name;
        Routine (Awaiting::*routine)();
        int extraDestroys;
    };
    const Case cases[] = {
        {"lambda in the co_await expression", &Awaiting::Lambda, kCompilerHasTheFault ? 1 : 0},
        {"lambda named before the co_await", &Awaiting::Named, 0},
    };
    for (const Case& c : cases) {
        World world;
        auto* awaiting = world.CreateObject("Awaiting")->AddComponent<Awaiting>();
        Counted::made = Counted::gone = 0;
        awaiting->StartRoutine((awaiting->*c.routine)());
        for (int i = 0; i < 3; ++i) world.Step(1.0f / 60);
        ASSERT_EQ(world.RunningRoutineCount(), 0u) << c.name;
        EXPECT_GT(Counted::made, 0) << c.name;
        EXPECT_EQ(Counted::gone - Counted::made, c.extraDestroys) << c.name;
    }
}

} // namespace
