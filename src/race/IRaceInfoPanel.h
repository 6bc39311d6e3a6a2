#pragma once
// The paged info panel shown before the first tutorial race; it calls back when the player has
// read the last page.
#include <functional>
#include <string>

namespace brivex {

class IRaceInfoPanel {
public:
    virtual ~IRaceInfoPanel() = default;
    virtual void LoadInfoImagePanel(const std::string& infoCode, std::function<void()> callback) = 0;
};

} // namespace brivex
