#pragma once
// What the vehicles and pilots sections share: their player panel (coins, level, experience bar
// and the owned count out of the collection), the item in use when the section was set up and
// now, going back (the home reloads its models only when the choice changed), and the hand-off
// to the shop.
#include <string>
#include <vector>

#include "core/PlayerState.h"
#include "menu/HomeSectionController.h"

namespace brivex {

class PlayerPanel;

class HomeCollectionSection : public HomeSectionController {
public:
    Ref<PlayerPanel> _playerPanel; // coins, level and experience bar
    Ref<Text> _ownedText;          // "OwnedCountText"

    void ReloadPlayerPanel() override;
    void BackToHome() override;
    // Leaves the section and opens the shop.
    void GoToShop();
    void ReloadHomePlayerPanel();

    const std::string& initialSelected() const { return _initialSelected; }
    const std::string& finalSelected() const { return _finalSelected; }

protected:
    // The collection's codes in list order, and which of the player's collections it shows.
    virtual const std::vector<std::string>& Codes() const = 0;
    virtual PlayerState::Collection Collection() const = 0;

    // The section's one-time set-up: the item in use is where the choice starts from.
    void NoteSelectionAtSetUp();
    void NoteSelected(const std::string& code) { _finalSelected = code; }

private:
    std::string _initialSelected, _finalSelected;
};

} // namespace brivex
