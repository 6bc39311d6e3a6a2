#pragma once
// The academy rewards waiting for the home ("kind^code;kind^code..."), granted in one pass however
// long the list: a repeated entry, a code already owned and a kind or code the game does not know
// are left out, and each new code is unlocked once.
#include <string>
#include <vector>

#include "menu/MenuEventCheck.h"

namespace brivex {

class AcademyRewardGrant {
public:
    struct Result {
        std::vector<MenuEventCheck::Unlockable> granted; // the new rewards, in the list's order
        int exp = 0;                                     // what they are worth together
    };

    // Unlocks the new rewards and empties the waiting list, in the caller's transaction; the
    // experience is the caller's to grant in the same one, so its level-up shows once.
    static Result Unlock(const std::string& unlockables);
};

} // namespace brivex
