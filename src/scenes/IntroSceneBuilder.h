#pragma once
// The "Intro" scene, the first one at launch: the backdrop, the team logo and its animation, the
// touch-to-start prompt and the four registration panels, wired to IntroController (object
// "IntroController") and IntroRegistrationController.
namespace brivex {

class World;

class IntroSceneBuilder {
public:
    static constexpr const char* SCENE = "Intro";
    static void Register(World& world);
    static void Build(World& world);
};

} // namespace brivex
