// The window backend on SDL's dummy video driver: events in, Input and Screen out.
#include "platform/sdl/SdlBackend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/input/Input.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"

using namespace brivex;

namespace {

// Each test queues SDL events by hand, calls Frame to run them through the backend, then reads the
// results from Input and Screen. Nothing reaches Input until Frame runs, so a test can queue a
// whole gesture and see it as one frame's events.
class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its video subsystem starts, so it has to be set before
        // Init. The last argument 0 keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        screen = world->SetService(std::make_unique<Screen>());
        input = world->SetService(std::make_unique<Input>());
        world->SetService(std::make_unique<RenderPipeline>());
        BackendOptions options;
        options.width = 640;
        options.height = 360;
        // The order is left, top, right, bottom, as the safe area test below shows.
        options.safeArea = SafeAreaInsets{40, 0, 20, 10};
        // Init is given the world after the three services are in it. A failed ASSERT here makes
        // gtest skip the test body, so no test runs against a half-opened backend.
        ASSERT_TRUE(backend->Init(*world, options));
    }
    void TearDown() override {
        world.reset(); // the device before the window
        backend.reset();
    }
    // Pumps the queued SDL events and starts a frame, so Input shows them.
    void Frame() {
        backend->PumpEvents();
        input->BeginFrame();
    }
    // SDL_PushEvent copies the event, so a local one is enough. A `which` of 0 marks a real mouse
    // rather than SDL_TOUCH_MOUSEID, the id SDL gives to mouse events it makes from touches.
    static void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1, unlike the mouse's
    // pixels.
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    // Sets the keycode alone. Scancode, modifiers and repeat stay zero, so a press counts as a
    // first press and not as an auto-repeat.
    static void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    static void PushWindow(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<World> world = std::make_unique<World>();
    std::unique_ptr<SdlBackend> backend = std::make_unique<SdlBackend>();
    // Both point at services the world owns, so they are not to be used once TearDown has reset
    // it.
    Screen* screen = nullptr;
    Input* input = nullptr;
};

TEST_F(SdlBackendTest, OpensALandscapeWindowWithTheSafeArea) {
    EXPECT_STREQ(SDL_GetWindowTitle(backend->window()), "Brivex Drivers");
    EXPECT_EQ(screen->width, 640);
    EXPECT_EQ(screen->height, 360);
    // Insets left 40, right 20, bottom 10: origin bottom-left.
    EXPECT_EQ(screen->safeArea.x, 40);
    EXPECT_EQ(screen->safeArea.y, 10);
    // 640 less 40 on the left and 20 on the right; the height is 360 less 0 at the top and 10 at
    // the bottom.
    EXPECT_EQ(screen->safeArea.width, 580);
    EXPECT_EQ(screen->safeArea.height, 350);
    EXPECT_NE(world->Service<RenderPipeline>()->device(), nullptr);
}

TEST_F(SdlBackendTest, MouseIsPointerZeroAndMovesOnlyWhileHeld) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    SDL_PushEvent(&motion); // not held: no pointer event
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    // The same struct can be changed and pushed again, because the queue already holds a copy of
    // the first motion.
    motion.motion.x = 120;
    motion.motion.y = 60;
    SDL_PushEvent(&motion);
    PushMouse(SDL_MOUSEBUTTONUP, 120, 60);
    Frame();
    const auto& events = input->PointerEvents();
    // ASSERT rather than EXPECT, since the lines below index into the list. Four events went in
    // and three come out, as the motion before the press is dropped.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].pointerId, 0);
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
    EXPECT_EQ(events[0].screen, Vector2(100, 50));
    EXPECT_EQ(events[1].phase, PointerPhase::Move);
    EXPECT_EQ(events[2].phase, PointerPhase::Up);
}

// Id 0 is left to the mouse. 9001 takes 1 and 9002 takes 2; lifting 9001 frees 1, so 9003 gets 1
// and not 3. Positions are scaled by the 640×360 window: (0.25, 1.0) becomes (160, 360).
TEST_F(SdlBackendTest, FingersGetSmallIdsFromOneInPixels) {
    PushFinger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 9002, 0.25f, 1.0f);
    PushFinger(SDL_FINGERUP, 9001, 0.5f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 9003, 0.0f, 0.0f); // takes the freed id 1
    Frame();
    const auto& events = input->PointerEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].pointerId, 1);
    EXPECT_EQ(events[0].screen, Vector2(320, 180));
    EXPECT_EQ(events[1].pointerId, 2);
    EXPECT_EQ(events[1].screen, Vector2(160, 360));
    EXPECT_EQ(events[2].pointerId, 1);
    EXPECT_EQ(events[2].phase, PointerPhase::Up);
    EXPECT_EQ(events[3].pointerId, 1);
}

TEST_F(SdlBackendTest, KeysByNameAndFocusLossCancelsHeldPointers) {
    PushKey(SDL_KEYDOWN, SDLK_UP);
    PushKey(SDL_KEYDOWN, SDLK_SPACE);
    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Frame();
    EXPECT_TRUE(input->GetKeyDown("Up"));
    EXPECT_TRUE(input->GetKey("Space"));
    EXPECT_FALSE(input->FocusLost());

    // The mouse button from the first frame is still down here, so losing focus has to end that
    // pointer with a Cancel. The key's release after the focus loss must still come through.
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushKey(SDL_KEYUP, SDLK_UP);
    Frame();
    EXPECT_TRUE(input->FocusLost());
    EXPECT_TRUE(input->GetKeyUp("Up"));
    ASSERT_EQ(input->PointerEvents().size(), 1u);
    EXPECT_EQ(input->PointerEvents()[0].phase, PointerPhase::Cancel);

    // Minimising counts as losing focus too. No pointer is held by now, so only the flag is
    // checked, and it must last a single frame.
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    Frame();
    EXPECT_TRUE(input->FocusLost());
    Frame();
    EXPECT_FALSE(input->FocusLost()) << "only in the frame after";
}

TEST_F(SdlBackendTest, ResizeUpdatesTheScreenAndItsVersion) {
    const int version = screen->sizeVersion;
    SDL_SetWindowSize(backend->window(), 800, 400);
    PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED);
    Frame();
    EXPECT_EQ(screen->width, 800);
    EXPECT_EQ(screen->height, 400);
    // Only growth is required, not exactly one step: SDL_SetWindowSize may queue a size event of
    // its own besides the pushed one.
    EXPECT_GT(screen->sizeVersion, version);
    EXPECT_EQ(screen->safeArea.width, 740); // the insets still apply
}

// The dummy display, like a screen without a window manager, never carries out a fullscreen
// request itself: F11 must still fill the display, and a second F11 give the window back whole.
TEST_F(SdlBackendTest, F11FillsTheDisplayAndASecondF11GivesTheWindowBack) {
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    // If the display were as wide as the window, the widths below could not tell fullscreen from
    // windowed.
    ASSERT_NE(display.w, 640);
    struct Step {
        int width, height;
        bool fullscreen;
    };
    // Two full rounds, so that anything the first return to the window leaves wrong shows up in
    // the second.
    for (const Step step : {Step{display.w, display.h, true}, Step{640, 360, false}, Step{display.w, display.h, true},
                            Step{640, 360, false}}) {
        PushKey(SDL_KEYDOWN, SDLK_F11);
        PushKey(SDL_KEYUP, SDLK_F11);
        Frame();
        // A second frame lets the backend handle window events that the change itself may have
        // queued during the first.
        Frame();
        int w = 0, h = 0;
        SDL_GetWindowSize(backend->window(), &w, &h);
        EXPECT_EQ(w, step.width);
        EXPECT_EQ(h, step.height);
        EXPECT_EQ(screen->width, step.width) << "the picture is drawn for the window it is in";
        EXPECT_EQ(screen->height, step.height);
        EXPECT_EQ(screen->fullscreen, step.fullscreen);
    }
}

TEST_F(SdlBackendTest, QuitEventEndsTheLoop) {
    EXPECT_FALSE(backend->ShouldQuit());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    backend->PumpEvents();
    EXPECT_TRUE(backend->ShouldQuit());
}

// The loop's rest: a queued event ends it at once and reaches Input; with none it times out.
TEST_F(SdlBackendTest, InputEndsARest) {
    Frame(); // nothing left over from the window's opening
    PushKey(SDL_KEYDOWN, SDLK_SPACE);
    EXPECT_TRUE(backend->WaitForInput(30.0)) << "woken by the key, not by the time";
    Frame();
    EXPECT_TRUE(input->GetKeyDown("Space"));
    // Moves past the frame that showed the key, so that the short wait below finds an empty queue.
    Frame();
    EXPECT_FALSE(backend->WaitForInput(0.001));
}

} // namespace

// A frame that starts less than one period after the last due time keeps the beat: 6000 and 6900
// give 6000 + 1000 = 7000. From a full period on, the beat restarts at the frame itself: 7000
// gives 8000 and 90000 gives 91000, so missed frames are not made up in a burst. A last due time
// of 0 falls under the same late rule.
TEST(SdlBackendPacing, FramesKeepAnEvenBeatAndStartAfreshWhenLate) {
    constexpr uint64_t kPeriod = 1000;
    struct Case {
        const char* what;
        uint64_t lastDue, frameStart, due;
    };
    const Case cases[] = {
        {"the first frame", 0, 5000, 6000},
        {"woken on time", 6000, 6000, 7000},
        {"a sleep overshot: the next one is not later for it", 6000, 6080, 7000},
        {"a slow frame, within a period", 6000, 6900, 7000},
        {"a period late: from this frame on", 6000, 7000, 8000},
        {"long after a rest", 6000, 90000, 91000},
    };
    for (const auto& c : cases) EXPECT_EQ(SdlBackend::NextFrameDue(c.lastDue, c.frameStart, kPeriod), c.due) << c.what;
}
