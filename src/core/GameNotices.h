#pragma once
// Short notices the player must see, asked for by code below the screens (the game manager's
// "AD loading" when no video is ready). The notice manager listens; with no listener a notice is
// dropped. Held by the world, so a fresh world has no listener.
#include <functional>
#include <string>

namespace brivex {

class World;

class GameNotices {
public:
    using Listener = std::function<void(const std::string& text)>;
    // The current world's listener shows the text.
    static void Show(const std::string& text);
    // Replaces the world's listener (the notice manager created last takes over).
    static void Listen(World& world, Listener listener);

private:
    Listener listener_;
};

} // namespace brivex
