#pragma once
// The advice of the academy lose panel: it names what ended the race, read from the car itself
// (a spike strip; a tank that blocks drained; a tank that simply ran dry), and, where another
// vehicle would have helped, the cheapest one the player can race with today: one already owned,
// or one the coins in the purse buy. A spike strip is no vehicle's fault, so it names none.
#include <string>

namespace brivex {

struct VehicleContacts;

class AcademyLoseAdvice {
public:
    enum class Cause { EmptyTank, BlockDamage, Spikes };

    static Cause CauseOf(const VehicleContacts& contacts);
    // The vehicle with more of the grade that helps against `cause` than `current` has, at the
    // lowest price the player pays for it now (nothing when owned); "" when there is none.
    static std::string CheapestHelpingVehicle(Cause cause, const std::string& current);
    // The whole advice, localized.
    static std::string Text(Cause cause, const std::string& current);
};

} // namespace brivex
