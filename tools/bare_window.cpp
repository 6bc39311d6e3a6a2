// A bare SDL2 window on the game's own stack, the yardstick of the game's memory: the subsystems
// the game starts (video, events, haptics, the mixer's audio device), a resizable window of the
// asked size with the renderer the game asks for and, every frame for the asked number of seconds,
// a clear, one blended 256 px picture and a filled box (what any 2D program draws; "clear" leaves
// the picture and box out), and nothing else. tools/memory-share runs it beside the game.
//   bare_window [WIDTH HEIGHT [SECONDS [clear]]]
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const int width = argc > 2 ? std::atoi(argv[1]) : 1920;
    const int height = argc > 2 ? std::atoi(argv[2]) : 1080;
    const double seconds = argc > 3 ? std::atof(argv[3]) : 10;
    const bool clearOnly = argc > 4 && std::strcmp(argv[4], "clear") == 0;
    if (width <= 0 || height <= 0 || !(seconds > 0)) {
        std::fprintf(stderr, "usage: bare_window [WIDTH HEIGHT [SECONDS [clear]]]\n");
        return 2;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_window: no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_InitSubSystem(SDL_INIT_HAPTIC);
    const bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "bare_window: no window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // A round picture with soft edges, as a sprite is.
    SDL_Surface* disc = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* picture = nullptr;
    if (disc) {
        auto* pixels = static_cast<Uint32*>(disc->pixels);
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                const int dx = x - 128, dy = y - 128, d2 = dx * dx + dy * dy;
                const Uint32 alpha = d2 < 120 * 120 ? 255u : d2 < 128 * 128 ? 128u : 0u;
                pixels[y * 256 + x] = (alpha << 24) | 0xf0a020u;
            }
        }
        picture = SDL_CreateTextureFromSurface(renderer, disc);
        SDL_FreeSurface(disc);
        if (picture) SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    }
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    long frames = 0;
    for (bool quit = false; !quit;) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event event;
        while (SDL_PollEvent(&event)) quit = quit || event.type == SDL_QUIT;
        SDL_SetRenderDrawColor(renderer, 92, 196, 255, 255);
        SDL_RenderClear(renderer);
        if (!clearOnly && picture) {
            const SDL_Rect at{static_cast<int>(frames % 400), 100, 256, 256};
            SDL_RenderCopy(renderer, picture, nullptr, &at);
            SDL_SetRenderDrawColor(renderer, 20, 20, 40, 160);
            const SDL_Rect box{100, 400, 400, 120};
            SDL_RenderFillRect(renderer, &box);
        }
        SDL_RenderPresent(renderer);
        ++frames;
        // 60 frames a second, as the game holds them where vsync is off.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(frequency);
        if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
        quit = quit || static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(frequency) >= seconds;
    }
    std::printf("bare_window %dx%d frames=%ld audio=%s renderer=", width, height, frames, audio ? "on" : "off");
    SDL_RendererInfo info;
    std::printf("%s\n", SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "?");
    if (picture) SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    if (audio) Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
