#pragma once
// The intro scene's controller. For now it carries the catalogue step of the launch work; the
// scene itself (logo, registration hand-over, touch-to-start) joins it with the intro scene.
namespace brivex {

class IntroController {
public:
    // Writes the whole game catalogue into the save data file, with one sync.
    void GenerateDataInfo();
};

} // namespace brivex
