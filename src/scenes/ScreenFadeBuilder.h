#pragma once
// The scene's black fade: its own canvas above everything but the sponsor video, a black image
// that swallows taps while it covers the screen, the two fade states and the ScreenFadeFx.
namespace brivex {

class World;
class ScreenFadeFx;

ScreenFadeFx* BuildScreenFade(World& world, bool startBlack);

} // namespace brivex
