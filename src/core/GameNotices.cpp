/*
 * Hands a text to the single listener stored in the current world, dropping it when no world runs
 * or no usable listener is registered.
 */
#include "core/GameNotices.h"

#include "platform/engine/World.h"

namespace brivex {

void GameNotices::Show(const std::string& text) {
    if (!World::HasCurrent()) return;
    const GameNotices* notices = World::Current().FindShared<GameNotices>();
    if (notices && notices->listener_) notices->listener_(text);
}

void GameNotices::Listen(World& world, Listener listener) { world.Shared<GameNotices>().listener_ = std::move(listener); }

} // namespace brivex
