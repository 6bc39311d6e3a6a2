#pragma once
// The frame every home section is built in: an inactive full-screen panel under the home canvas
// with its backdrop, a title ribbon at the top, a round "BackButton" at the top left and a
// "Content" area below the title, with the section's controller wired to the home controller.
#include <string>

namespace brivex {

class Button;
class GameObject;
class HomeSectionController;
class MenuController;
class Text;

struct MenuSectionFrame {
    // The height of "Content" on a 16:9 screen, canvas units.
    static constexpr float CONTENT_HEIGHT = 1080 - 240;

    GameObject* root = nullptr;
    GameObject* content = nullptr;
    Text* title = nullptr;
    Button* back = nullptr;
};

MenuSectionFrame CreateMenuSectionFrame(GameObject& parent, const std::string& name);
// Wires a section controller (already added to frame.root) into its frame and the home.
void WireMenuSection(HomeSectionController& section, const MenuSectionFrame& frame, MenuController& menu,
                     const std::string& titleKey, const std::string& titleFallback);

} // namespace brivex
