#pragma once
// Race labels are written by the race controller through IRaceText; the builders bind them here.
namespace brivex {

class IRaceText;
class Text;

namespace race_ui {

// Lets the race controller write the label (nullptr stays nullptr).
IRaceText* Bind(Text* text);

} // namespace race_ui
} // namespace brivex
