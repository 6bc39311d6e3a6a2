/*
 * Builds widgets in layers: the ui factory makes a named object, then a kit function gives it
 * sprites, slicing, tap behaviour and a label. Larger widgets are made from the smaller ones here,
 * and a button's label is found again by its child name "Text" when its font range or place must
 * change. The functions keep nothing between calls; what they set lives in the components they
 * return, and click listeners hold plain pointers to components of the same widget. The animation
 * functions only add clips to an animator, and those for modals read the dim's alpha, so the dim
 * has to be built and coloured first.
 */
#include "scenes/UiKit.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PagedGrid.h"
#include "platform/ui/TabGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"
#include "presentation/PlayerPanel.h"
#include "platform/assets/SceneArt.h"

namespace brivex::kit {
namespace {

// The name returned is also the stem of the pressed look: CreateKitButton passes it on and
// "_pressed" is appended, so a new style needs both sprites.
const char* StyleSprite(ButtonStyle style) {
    switch (style) {
    case ButtonStyle::Primary: return "ui_button_primary";
    case ButtonStyle::Secondary: return "ui_button_secondary";
    case ButtonStyle::Accent: return "ui_button_accent";
    }
    // Reached only by a value outside the enum, which gets the primary look.
    return "ui_button_primary";
}

// Whole, even canvas units keep the header's nine slices edge to edge when centred.
float HeaderWidth(float windowWidth) { return 2 * std::round(windowWidth * 0.36f); }

// An empty `disabled` leaves the button's disabledSprite as it was; icon buttons use this, as they
// are given no disabled picture.
void UseSpriteLooks(Button* button, const std::string& sprite, const std::string& disabled) {
    button->transition = Button::Transition::SpriteSwap;
    button->pressedSprite = SceneSprite(sprite + "_pressed");
    if (!disabled.empty()) button->disabledSprite = SceneSprite(disabled);
}

} // namespace

GameObject* CreateModal(GameObject& parent, const std::string& name, Color dim) {
    GameObject* modal = ui::CreateRect(parent, name, UiRect::Fill());
    // Switched off before the dim is added, so the modal stays hidden until someone activates it.
    // AddModalOpenState called on it while it is inactive sets the default state without playing
    // it.
    modal->SetActive(false);
    CreateDim(*modal, "Background", dim);
    return modal;
}

Image* CreateDim(GameObject& modal, const std::string& name, Color dim) {
    // Stretched well past the safe area so the dim reaches the notch side too.
    return ui::CreatePanel(modal, name, UiRect::Fill(-400), dim)->GetComponent<Image>();
}

Button* CreateDimButton(GameObject& modal, const std::string& name, Color dim) {
    Image* image = CreateDim(modal, name, dim);
    auto* button = image->gameObject().AddComponent<Button>();
    button->targetGraphic = image;
    // No look change on press: the dim would otherwise react visibly across the whole screen when
    // tapped.
    button->transition = Button::Transition::None;
    return button;
}

GameObject* CreateFrame(GameObject& parent, const std::string& name, Vector2 size, Vector2 position) {
    Image* frame = ui::CreateImage(parent, name, SceneSprite("ui_panel"), UiRect::Centered(size, position));
    frame->type = Image::Type::Sliced;
    return &frame->gameObject();
}

// `title` is an optional output: pass null when the label isn't needed. The header strip is 72% of
// the window's width, rounded to an even number: a 760 wide window gives 2 * round(273.6) = 548.
// The strip's rect starts 50 above the window's top edge, and its label shrinks from 62 to 36.
GameObject* CreateWindow(GameObject& parent, const std::string& name, Vector2 size, Vector2 position, Text** title) {
    GameObject& window = *CreateFrame(parent, name, size, position);
    Image* header = ui::CreateImage(window, "Header", SceneSprite("ui_panel_header"),
                                    UiRect::Anchored({0.5f, 1}, {0, 50}, {HeaderWidth(size.x), 130}));
    header->type = Image::Type::Sliced;
    Text* label = CreateLabel(header->gameObject(), "Title", "", UiRect::Fill(20), Title);
    if (title) *title = label;
    return &window;
}

// An empty label becomes a single space, so the text child exists and LabelOf can find it later.
// The fit range runs from 28 to fontSize, so fontSize should not be below 28.
Button* CreateKitButton(GameObject& parent, const std::string& name, ButtonStyle style, const std::string& label,
                        const UiRect& rect, int fontSize) {
    const std::string sprite = StyleSprite(style);
    // Always with a label child, so the race controller can write one later.
    Button* button = ui::CreateButton(parent, name, SceneSprite(sprite), label.empty() ? " " : label, rect, fontSize);
    button->targetGraphic->type = Image::Type::Sliced;
    UseSpriteLooks(button, sprite, "ui_button_disabled");
    // Fit hands a null label straight back, so this one test covers a button without a text child.
    if (Text* text = Fit(LabelOf(button), {28, fontSize})) {
        text->fontSize = fontSize;
        text->bold = true;
        text->wrap = true;
        // Stretched over the button with 28 free at either side. Being 36 shorter and raised by 6,
        // it leaves 12 above and 24 below: a 460x150 button has a 404x114 label area.
        ui::Place(text->gameObject(), {{0, 0}, {1, 1}, {0, 6}, {-56, -36}, {0.5f, 0.5f}});
    }
    return button;
}

void PlaceUnderGloss(Text* label, float leftInset, float rightInset, FitRange fit) {
    if (!label) return;
    // The face's gloss ends 47 units under the button's top and its lip takes the last 17, at
    // any height (nine-sliced): the band between is centred 15 under the middle.
    constexpr float kGlossEnd = 47, kLip = 17;
    // With 47 and 17 the centre moves down 15 and the height drops by 70, which is both bands plus
    // 3 units of air at either end. A button 150 high leaves a label 80 high, from 20 to 100 above
    // the bottom. Unequal insets shift the centre by half their difference: 120 left and 24 right
    // move it 48 to the right.
    ui::Place(label->gameObject(), {{0, 0}, {1, 1}, {(leftInset - rightInset) / 2, -(kGlossEnd - kLip) / 2},
                                    {-(leftInset + rightInset), -(kGlossEnd + kLip + 6)}, {0.5f, 0.5f}});
    // CreateKitButton turned wrapping on; it has to go off here for the label to stay on one line.
    label->wrap = false;
    Fit(label, fit);
}

Button* CreateUnderGlossButton(GameObject& parent, const std::string& name, ButtonStyle style, const std::string& label,
                               const UiRect& rect, FitRange fit) {
    // fit.max serves as the font size at first; PlaceUnderGloss then replaces the label's rect,
    // its wrapping and the lower limit of 28.
    Button* button = CreateKitButton(parent, name, style, label, rect, fit.max);
    PlaceUnderGloss(LabelOf(button), 24, 24, fit);
    return button;
}

// Returns null for a null button. The tag is 54 high and offset by 54 / 2 - 4 = 23, so 23 units
// stand above the button's top edge and 31 lie over its face.
Text* CreateButtonTag(Button* button, float width, FitRange fit) {
    if (!button) return nullptr;
    constexpr float kTagHeight = 54;
    Image* tag = CreatePlate(button->gameObject(), "Tag", "ui_panel_dark",
                             UiRect::Anchored({0.5f, 1}, {0, kTagHeight / 2 - 4}, {width, kTagHeight}));
    Text* text = CreateLabel(tag->gameObject(), "Text", "", {{0, 0}, {1, 1}, {0, 0}, {-48, -12}, {0.5f, 0.5f}},
                             Bright.Fit(fit).OneLine());
    // The plate behind it is no raycast target either, so the tag doesn't catch taps meant for the
    // button.
    text->raycastTarget = false;
    return text;
}

Button* CreateIconButton(GameObject& parent, const std::string& name, const std::string& sprite, const UiRect& rect) {
    Button* button = ui::CreateButton(parent, name, SceneSprite(sprite), "", rect);
    UseSpriteLooks(button, sprite, "");
    return button;
}

// Like the other modifiers below, this changes a copy, so the shared named styles stay as they are
// and calls can be chained. A minSize of 0 is what makes CreateLabel skip the best fit.
LabelStyle LabelStyle::Size(int fixed) const {
    LabelStyle style = *this;
    style.size = fixed;
    style.minSize = 0;
    return style;
}

// The range is stored as size = max and minSize = min; CreateLabel turns it back into a FitRange.
// A later Size() in the chain drops the range again.
LabelStyle LabelStyle::Fit(FitRange fit) const {
    LabelStyle style = *this;
    style.size = fit.max;
    style.minSize = fit.min;
    return style;
}

LabelStyle LabelStyle::At(TextAnchor where) const {
    LabelStyle style = *this;
    style.anchor = where;
    return style;
}

LabelStyle LabelStyle::Tinted(Color ink) const {
    LabelStyle style = *this;
    style.color = ink;
    return style;
}

LabelStyle LabelStyle::Regular() const {
    LabelStyle style = *this;
    style.bold = false;
    return style;
}

LabelStyle LabelStyle::OneLine() const {
    LabelStyle style = *this;
    style.wrap = false;
    return style;
}

Text* CreateLabel(GameObject& parent, const std::string& name, const std::string& text, const UiRect& rect,
                  const LabelStyle& style) {
    Text* label = ui::CreateText(parent, name, text, style.size, rect, style.anchor, style.color);
    label->bold = style.bold;
    label->wrap = style.wrap;
    // Only styles with a lower limit shrink; the others stay at the fixed size given to
    // CreateText.
    if (style.minSize > 0) Fit(label, {style.minSize, style.size});
    return label;
}

Image* CreatePicture(GameObject& parent, const std::string& name, const std::string& sprite, const UiRect& rect) {
    Image* image = ui::CreateImage(parent, name, SceneSprite(sprite), rect);
    image->raycastTarget = false;
    return image;
}

Image* CreateFittedPicture(GameObject& parent, const std::string& name, const std::string& sprite, const UiRect& rect) {
    Image* image = CreatePicture(parent, name, sprite, rect);
    image->preserveAspect = true;
    return image;
}

Image* CreatePlate(GameObject& parent, const std::string& name, const std::string& sprite, const UiRect& rect) {
    return AddPlate(*ui::CreateRect(parent, name, rect), sprite);
}

// Adds a new Image to the object, so it is meant for one that has none yet; CreatePlate calls it
// on a bare rect.
Image* AddPlate(GameObject& object, const std::string& sprite) {
    auto* image = object.AddComponent<Image>();
    image->sprite = SceneSprite(sprite);
    image->type = Image::Type::Sliced;
    image->raycastTarget = false;
    return image;
}

// fontSize is set to the maximum as well, so the nominal size agrees with the top of the range.
// Null is passed through so that calls can be nested around LabelOf.
Text* Fit(Text* text, FitRange fit) {
    if (!text) return nullptr;
    text->bestFit = true;
    text->minSize = fit.min;
    text->maxSize = fit.max;
    text->fontSize = fit.max;
    return text;
}

Button* CreateIconKitButton(GameObject& parent, const std::string& name, ButtonStyle style, const std::string& icon,
                            const std::string& label, const UiRect& rect, float iconSize, int fontSize) {
    Button* button = CreateKitButton(parent, name, style, label, rect, fontSize);
    CreatePicture(button->gameObject(), "Icon", icon, UiRect::Anchored({0, 0.5f}, {24, 6}, {iconSize, iconSize}));
    // The label starts 12 units right of the icon, so the two never touch.
    if (Text* text = LabelOf(button)) {
        // Replaces the centred placement from CreateKitButton. For a 96 icon, which spans 24 to
        // 120, the offset is 54 and the width 156 less than the button's: the label runs from 132
        // to 24 short of the right edge.
        ui::Place(text->gameObject(), {{0, 0}, {1, 1}, {(12 + iconSize) / 2, 6}, {-(60 + iconSize), -36}, {0.5f, 0.5f}});
    }
    return button;
}

Toggle* CreateToggle(GameObject& parent, const std::string& name, const std::string& onIcon, const std::string& offIcon,
                     const UiRect& rect) {
    Button* button = ui::CreateButton(parent, name, nullptr, "", rect);
    // The button's own graphic is kept but made invisible; what the player sees are the two
    // pictures below, which take no taps themselves.
    button->targetGraphic->color = Color::Clear();
    button->transition = Button::Transition::None;
    auto* toggle = button->gameObject().AddComponent<Toggle>();
    toggle->onGraphic = &CreatePicture(button->gameObject(), "On", onIcon, UiRect::Fill())->gameObject();
    toggle->offGraphic = &CreatePicture(button->gameObject(), "Off", offIcon, UiRect::Fill())->gameObject();
    // Set after both pictures are assigned, so the toggle has them when it receives its starting
    // state, and before the click listener is added.
    toggle->SetIsOnWithoutNotify(false);
    // Both live on the button's object, so neither outlives the other.
    button->onClick.AddListener([toggle] { toggle->Flip(); });
    return toggle;
}

// The rect is split into a 60 high strip at the bottom for the page text and, above it, the
// content between two arrows. Each arrow takes 112 plus a gap of 20, so a 1400x700 rect leaves
// 1136x640 for the cells; cellSize, columns and spacing have to fit in that.
PagedGrid* CreatePagedGrid(GameObject& parent, const std::string& name, const UiRect& rect, Vector2 cellSize, int columns,
                           int pageSize, Vector2 spacing) {
    constexpr float kArrow = 112;
    constexpr float kPageLine = 60;
    GameObject* root = ui::CreateRect(parent, name, rect);
    GameObject* content = ui::CreateRect(*root, "Content", {{0, 0}, {1, 1}, {0, kPageLine / 2}, {-2 * (kArrow + 20), -kPageLine}, {0.5f, 0.5f}});
    auto* layout = content->AddComponent<GridLayoutGroup>();
    layout->cellSize = cellSize;
    layout->spacing = spacing;
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = columns;
    layout->childAlignment = TextAnchor::MiddleCenter;
    auto* grid = root->AddComponent<PagedGrid>();
    grid->pageSize = pageSize;
    grid->content = content;
    // Raised by half the page strip, so the arrows are centred on the content and not on the whole
    // rect.
    grid->previousButton = CreateIconButton(*root, "PreviousButton", "ui_button_back",
                                            UiRect::Anchored({0, 0.5f}, {0, kPageLine / 2}, {kArrow, kArrow}));
    grid->nextButton = CreateIconButton(*root, "NextButton", "ui_button_next",
                                        UiRect::Anchored({1, 0.5f}, {0, kPageLine / 2}, {kArrow, kArrow}));
    grid->pageText = CreateLabel(*root, "PageText", "1/1", UiRect::Anchored({0.5f, 0}, {0, 0}, {300, kPageLine}),
                                 Body.Fit({24, 40}));
    grid->previousButton->onClick.AddListener([grid] { grid->PreviousPage(); });
    grid->nextButton->onClick.AddListener([grid] { grid->NextPage(); });
    // Comes last, once the page size, content, buttons and page text are all in place.
    grid->Refresh();
    return grid;
}

TabGroup* CreateTabs(GameObject& parent, const std::string& name, const UiRect& rect, const std::vector<std::string>& labels,
                     Vector2 tabSize) {
    GameObject* root = ui::CreateRect(parent, name, rect);
    GameObject* row = ui::CreateRect(*root, "Tabs", {{0, 1}, {1, 1}, {0, 0}, {0, tabSize.y}, {0.5f, 1}});
    auto* rowLayout = row->AddComponent<HorizontalLayoutGroup>();
    rowLayout->spacing = 16;
    // Leaves the tab height plus a gap of 20 free at the top and reaches the bottom of the rect.
    // With tabs 120 high in a 600 high rect, the pages are 460 high and centred 70 below the
    // middle.
    GameObject* pages = ui::CreateRect(*root, "Pages", {{0, 0}, {1, 1}, {0, -tabSize.y / 2 - 10}, {0, -tabSize.y - 20}, {0.5f, 0.5f}});
    auto* tabs = root->AddComponent<TabGroup>();
    // Both looks are set before the loop adds the first tab. The idle one uses the same sprites as
    // the Secondary style the tab buttons are created with.
    tabs->selectedLook = {SceneSprite("ui_button_primary"), SceneSprite("ui_button_primary_pressed")};
    tabs->idleLook = {SceneSprite("ui_button_secondary"), SceneSprite("ui_button_secondary_pressed")};
    for (size_t i = 0; i < labels.size(); ++i) {
        // Object names count from 1 and the loop from 0: the first label makes "Tab1" and "Page1".
        // An empty list gives a group without tabs.
        const std::string number = std::to_string(i + 1);
        Button* tab = CreateKitButton(*row, "Tab" + number, ButtonStyle::Secondary, labels[i], UiRect::Centered(tabSize), 44);
        tabs->AddTab(tab, ui::CreateRect(*pages, "Page" + number, UiRect::Fill()));
    }
    return tabs;
}

// The three parts are 130, 400 and 330 wide; with two gaps of 20 they take exactly 900, so
// widening one needs a wider rect. The texts and the empty bar are placeholders, and the panel is
// given pointers to the level, experience and coin widgets it has to update.
PlayerPanel* CreatePlayerPanel(GameObject& parent, const std::string& name, const UiRect& rect) {
    GameObject* root = ui::CreateRect(parent, name, rect);
    auto* row = root->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 20;
    row->childAlignment = TextAnchor::MiddleCenter;
    auto* panel = root->AddComponent<PlayerPanel>();

    Image* badge = CreatePicture(*root, "LevelBadge", "ui_badge_level", UiRect::Centered({130, 130}));
    panel->_levelText = CreateLabel(badge->gameObject(), "LevelText", "1", UiRect::Fill(28), Bright.Fit({28, 54}));

    Image* experience = CreatePlate(*root, "Experience", "ui_panel_dark", UiRect::Centered({400, 84}));
    CreatePicture(experience->gameObject(), "ExpIcon", "ui_exp", UiRect::Anchored({0, 0.5f}, {10, 0}, {64, 64}));
    Image* track = ui::CreateImage(experience->gameObject(), "BarBack", nullptr, {{0, 0.5f}, {1, 0.5f}, {40, 0}, {-120, 30}, {0.5f, 0.5f}});
    track->color = Color(0, 0, 0, 0.45f);
    track->raycastTarget = false;
    // Same rect as the track behind it, so fillAmount reads as a share of the track's length. In
    // the 400 wide plate both run from 100 to 380, clear of the icon that ends at 74.
    Image* bar = ui::CreateImage(experience->gameObject(), "Bar", nullptr, {{0, 0.5f}, {1, 0.5f}, {40, 0}, {-120, 30}, {0.5f, 0.5f}});
    bar->color = Color::FromHex("#b07cff");
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0;
    bar->raycastTarget = false;
    panel->_experienceBar = bar;

    Image* coins = CreatePlate(*root, "Coins", "ui_panel_dark", UiRect::Centered({330, 100}));
    CreatePicture(coins->gameObject(), "Coin", "ui_coin", UiRect::Anchored({0, 0.5f}, {12, 0}, {76, 76}));
    // The label begins 100 from the plate's left, 12 past the coin, and ends 12 before the right
    // edge: 218 units for the number.
    panel->_coinsText = CreateLabel(coins->gameObject(), "CoinsText", "0",
                                    {{0, 0}, {1, 1}, {44, 0}, {-112, -16}, {0.5f, 0.5f}}, Figure);
    return panel;
}

// Gives null for a null button, for one without a "Text" child, or for a child without a Text
// component, so callers test the result. Renaming that child would leave kit labels unfitted and
// unplaced.
Text* LabelOf(Button* button) {
    if (!button) return nullptr;
    Transform* child = button->transform().Find("Text");
    return child ? child->gameObject().GetComponent<Text>() : nullptr;
}

// The scale overshoots to 1.06 at 70% of the length and settles at 1: with length 0.2 the peak is
// at 0.14. The default state is left alone, so a caller that wants the pop to run on opening sets
// it.
void AddPopState(Animator& animator, const std::string& state, const std::string& path, float from, float length) {
    AnimationClip clip;
    clip.name = state;
    clip.length = length;
    clip.Track(path, AnimProperty::Scale, {{0, from}, {length * 0.7f, 1.06f, Ease::Out}, {length, 1, Ease::InOut}});
    animator.AddState(std::move(clip));
}

namespace {
// The alpha the dim has at the moment of the call, used as the fade's full value. An empty path
// means the animator's own object; if the object or its Image isn't found, the alpha of kDim (0.7)
// is used.
float DimAlpha(Animator& animator, const std::string& dimPath) {
    Transform* dim = dimPath.empty() ? &animator.transform() : animator.transform().Find(dimPath);
    const Image* image = dim ? dim->gameObject().GetComponent<Image>() : nullptr;
    return image ? image->color.a : kDim.a;
}
} // namespace

// Call it after the dim is built with its final colour, since the alpha is copied into the clip
// and later colour changes don't reach it. With length 0.25 the dim is full at 0.15, and the parts
// peak at 1.04 at 0.175 before settling at 1.
void AddModalOpenState(Animator& animator, const std::string& state, const std::string& dimPath,
                       const std::vector<std::string>& parts, float from, float length) {
    AnimationClip clip{state, length, false, {}};
    clip.Track(dimPath, AnimProperty::Alpha, {{0, 0}, {length * 0.6f, DimAlpha(animator, dimPath), Ease::Out}});
    for (const std::string& part : parts) {
        clip.Track(part, AnimProperty::Scale, {{0, from}, {length * 0.7f, 1.04f, Ease::Out}, {length, 1, Ease::InOut}});
    }
    animator.AddState(std::move(clip));
    animator.defaultState = state;
    // A template built shown is already enabled: it opens now.
    if (animator.gameObject().activeInHierarchy()) animator.Play(state);
}

// Starts from the dim's alpha at the time of the call, so the dim must have its resting colour
// then. It only adds the clip: the default state stays the opening one, and the modal isn't
// deactivated here when the fade ends.
void AddModalCloseState(Animator& animator, const std::string& state, const std::string& dimPath,
                        const std::vector<std::string>& parts, float to, float length) {
    AnimationClip clip{state, length, false, {}};
    clip.Track(dimPath, AnimProperty::Alpha, {{0, DimAlpha(animator, dimPath)}, {length, 0, Ease::In}});
    for (const std::string& part : parts) clip.Track(part, AnimProperty::Scale, {{0, 1}, {length, to, Ease::In}});
    animator.AddState(std::move(clip));
}

// The empty path scales the animator's own object. It starts and ends at 1, so repeated bumps
// don't add up; a peak of 1.06 with length 0.3 is reached at 0.12.
void AddBumpState(Animator& animator, const std::string& state, float peak, float length) {
    AnimationClip clip;
    clip.name = state;
    clip.length = length;
    clip.Track("", AnimProperty::Scale, {{0, 1}, {length * 0.4f, peak, Ease::Out}, {length, 1, Ease::InOut}});
    animator.AddState(std::move(clip));
}

} // namespace brivex::kit
