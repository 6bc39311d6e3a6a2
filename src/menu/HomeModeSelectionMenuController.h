#pragma once
// The mode selection section: the academy and the endless race, each opening its own section.
#include "menu/HomeSectionController.h"

namespace brivex {

class GameObject;

class HomeModeSelectionMenuController : public HomeSectionController {
public:
    Ref<GameObject> _academyPanel; // the academy section
    Ref<GameObject> _endlessPanel; // the tracks section
    Ref<Button> _playAcademyButton, _playEndlessButton;

    void Awake() override;
    void OpenAcademySection();
    void OpenEndlessSection();
};

} // namespace brivex
