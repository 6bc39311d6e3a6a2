#pragma once
// A stored list of owned codes ("player.unlockedPilots", "player.unlockedHelmets"...) read as a
// set. Empty entries and codes the game does not know are kept as they are (nothing owned is
// ever dropped) but own nothing and count for nothing; a code listed twice counts once.
#include <string>
#include <string_view>
#include <vector>

namespace brivex {

class OwnedCodeList {
public:
    explicit OwnedCodeList(std::string_view stored);

    bool Contains(std::string_view code) const;
    // How many codes of the collection are owned.
    int CountOf(const std::vector<std::string>& collection) const;
    // How many different codes are listed (empty entries left out).
    int DistinctCount() const;
    // The stored text with the code added at the end; unchanged when the code is already owned.
    std::string WithCode(const std::string& code) const;
    const std::string& stored() const { return stored_; }

private:
    std::string stored_;
    std::vector<std::string> entries_;
};

} // namespace brivex
