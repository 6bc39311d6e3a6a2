#pragma once
// The game's UI kit: the building blocks every screen is made of, in one look. Modal panels over a
// dimmed screen, headed windows, kit buttons in their named styles with their pressed and disabled
// looks, icon buttons, labels in named styles, and the pop and bump animation states panels use. Race, academy and menu screens alike.
// Also the menu widgets: toggles, paged grids, tabs and the player panel (coins, level, experience).
// Every function makes named objects under `parent`, laid out in 1920x1080 canvas units.
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiRect.h"

namespace brivex {

class Animator;
class Button;
class GameObject;
class Image;
class PagedGrid;
class PlayerPanel;
class TabGroup;
class Text;
class Toggle;

namespace kit {

enum class ButtonStyle { Primary, Secondary, Accent };

inline const Color kInk = Color::FromHex("#1e2235");
inline const Color kGold = Color::FromHex("#ffc933");
inline const Color kDim{0.02f, 0.03f, 0.08f, 0.7f};
// A touch deeper: under notices and the panels over a race.
inline const Color kDeepDim{0.02f, 0.03f, 0.08f, 0.72f};

// Best-fit font sizes: a label is drawn at `max` and shrinks, down to `min`, until its text fits.
struct FitRange {
    int min;
    int max;
};

// How a label reads: its size (fixed, or a fit range it shrinks through), where its text sits,
// its colour, weight and whether it wraps. A screen names one of the styles below and changes
// only what differs, e.g. `Body.Fit({30, 50}).Left()`.
struct LabelStyle {
    int size = 40;
    int minSize = 0; // above 0: shrinks from `size` down to this one until the text fits
    TextAnchor anchor = TextAnchor::MiddleCenter;
    Color color = Color::White();
    bool bold = true;
    bool wrap = true;

    LabelStyle Size(int fixed) const;
    LabelStyle Fit(FitRange fit) const;
    LabelStyle At(TextAnchor where) const;
    LabelStyle Left() const { return At(TextAnchor::MiddleLeft); }
    LabelStyle Tinted(Color ink) const;
    LabelStyle Regular() const;
    LabelStyle OneLine() const;
};

// Window headers, ribbons and the big line of a panel.
inline const LabelStyle Title{62, 36};
// White on a dark plate, a coloured face or the race: names, counts, notices.
inline const LabelStyle Bright{40, 22};
// Ink on a light window or card: what the window says.
inline const LabelStyle Body{48, 30, TextAnchor::MiddleCenter, kInk};
// Ink, regular, from the left: running text and lists to read.
inline const LabelStyle Note{44, 22, TextAnchor::MiddleLeft, kInk, false};
// White, regular: the line under a title.
inline const LabelStyle Caption{32, 22, TextAnchor::MiddleCenter, Color::White(), false};
// Gold figures: coins, prizes, counts that matter.
inline const LabelStyle Figure{50, 26, TextAnchor::MiddleCenter, kGold};

// A full-screen panel whose first child is a dimmed background that swallows taps; inactive.
GameObject* CreateModal(GameObject& parent, const std::string& name, Color dim = kDim);
// The dimmed background of a modal (a template's root, shown): it covers the whole screen, past
// the safe area, and swallows taps.
Image* CreateDim(GameObject& modal, const std::string& name = "Background", Color dim = kDim);
// The same dim as a button, for a modal that a tap beside its window closes.
Button* CreateDimButton(GameObject& modal, const std::string& name, Color dim = kDim);
// A light window ("Window") with a header strip carrying the title label ("Title").
GameObject* CreateWindow(GameObject& parent, const std::string& name, Vector2 size, Vector2 position, Text** title);
// The light window alone, without a header; it takes the taps that fall on it.
GameObject* CreateFrame(GameObject& parent, const std::string& name, Vector2 size, Vector2 position);
// A kit button in one of the three styles (nine-sliced, pressed and disabled looks); always with a
// bold label child "Text" (shrinks from fontSize down to 28, wraps), so a controller can write it.
Button* CreateKitButton(GameObject& parent, const std::string& name, ButtonStyle style, const std::string& label,
                        const UiRect& rect, int fontSize = 50);
// A round icon button (pause, close...) from its sprite address; the pressed look is "_pressed".
Button* CreateIconButton(GameObject& parent, const std::string& name, const std::string& sprite, const UiRect& rect);
// A label in one of the styles above; it takes no taps.
Text* CreateLabel(GameObject& parent, const std::string& name, const std::string& text, const UiRect& rect,
                  const LabelStyle& style);
// A picture that takes no taps, stretched over its rect.
Image* CreatePicture(GameObject& parent, const std::string& name, const std::string& sprite, const UiRect& rect);
// The same, kept at its own aspect inside the rect.
Image* CreateFittedPicture(GameObject& parent, const std::string& name, const std::string& sprite, const UiRect& rect);
// A nine-sliced picture that takes no taps (boards, plates, strips behind labels).
Image* CreatePlate(GameObject& parent, const std::string& name, const std::string& sprite, const UiRect& rect);
// Makes an object made elsewhere (a template's root) such a plate.
Image* AddPlate(GameObject& object, const std::string& sprite);
// Gives a label made elsewhere (a button's) a fit range; null stays null.
Text* Fit(Text* text, FitRange fit);
// A kit button with an icon ("Icon", iconSize square, 24 in from the left) and its label to the
// right of the icon.
Button* CreateIconKitButton(GameObject& parent, const std::string& name, ButtonStyle style, const std::string& icon,
                            const std::string& label, const UiRect& rect, float iconSize = 96, int fontSize = 50);
// An on/off switch drawn by its two icons (round icon buttons such as "ui_icon_music" and
// "ui_icon_music_off"): children "On" and "Off", the toggle shows one.
// Starts off; set the stored state with SetIsOnWithoutNotify, listen to onValueChanged.
Toggle* CreateToggle(GameObject& parent, const std::string& name, const std::string& onIcon, const std::string& offIcon,
                     const UiRect& rect);
// Pages of `pageSize` items: add the items under the grid's `content` ("Content", a grid layout of
// `cellSize` cells, `columns` to a row, `spacing` apart, centred). "PreviousButton" and
// "NextButton" sit left and right of the content, "PageText" ("2/5") under it, inside `rect`.
PagedGrid* CreatePagedGrid(GameObject& parent, const std::string& name, const UiRect& rect, Vector2 cellSize, int columns,
                           int pageSize, Vector2 spacing = {30, 30});
// Tabs: a row "Tabs" of kit buttons (one per label, `tabSize`, from the top-left of `rect`) over
// "Pages", which holds one empty page per tab ("Page1", "Page2"...; fill them). The chosen tab
// has the primary look, the others the secondary one. tabs->tab(i) and tabs->page(i) reach them.
TabGroup* CreateTabs(GameObject& parent, const std::string& name, const UiRect& rect, const std::vector<std::string>& labels,
                     Vector2 tabSize = {360, 120});
// The player panel: level badge ("LevelBadge/LevelText"), experience bar ("Experience/Bar", a
// filled image) and coin balance ("Coins/CoinsText"), left to right, centred in `rect` by a
// horizontal layout group (900x140 holds them). Reload() on the returned panel shows the save
// store's values.
PlayerPanel* CreatePlayerPanel(GameObject& parent, const std::string& name, const UiRect& rect);
// The label of a kit button (its child "Text").
Text* LabelOf(Button* button);
// Puts a kit button's label on one line in the face under its gloss band (the light strip at the
// top, where white text loses its contrast), `leftInset` in from the left (past an icon) and
// `rightInset` from the right; it shrinks down to `fit.min` rather than break.
void PlaceUnderGloss(Text* label, float leftInset, float rightInset, FitRange fit);
// A kit button of a panel's bottom row (confirm, retry, exit...): its label on one line under the
// gloss band, 24 in from either side.
Button* CreateUnderGlossButton(GameObject& parent, const std::string& name, ButtonStyle style, const std::string& label,
                               const UiRect& rect, FitRange fit = {28, 46});
// A dark tag on a button's top edge, half above it ("Tag" with its label "Text"): room for a
// small caption that stays readable over any face. It shows and hides with the button.
Text* CreateButtonTag(Button* button, float width, FitRange fit = {18, 30});
// The opening of a modal, its default state: the dim at `dimPath` fades in (never scaled, so it
// covers the whole screen from the first frame) while each of `parts` pops from `from` to full size.
void AddModalOpenState(Animator& animator, const std::string& state, const std::string& dimPath,
                       const std::vector<std::string>& parts, float from = 0.7f, float length = 0.25f);
// Its closing: the parts shrink to `to` as the dim fades out.
void AddModalCloseState(Animator& animator, const std::string& state, const std::string& dimPath,
                        const std::vector<std::string>& parts, float to, float length);
// A pop-in state (scale from `from` to 1) and a scale bump, for panels and figures.
void AddPopState(Animator& animator, const std::string& state, const std::string& path, float from, float length);
void AddBumpState(Animator& animator, const std::string& state, float peak, float length);

} // namespace kit
} // namespace brivex
