/*
 * Builds the casual games' menu scene and number-brick scene, along with the templates they use,
 * and registers them together with the tower scenes. A scene begins with a seat, then gets a
 * world-space canvas whose labels and buttons are laid out in canvas units and tied to handler
 * components. Builders pass those components on to one another: the menu hands its theme switch
 * and game starter to the theme panel, and the board hands its controller to the warning. Bricks
 * and theme tiles are referred to by template name rather than by pointer, so the registration at
 * the end has to run before they can be created from those names.
 */
#include "scenes/CasualGamesScenes.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/Builder.h"
#include "games/casual/base/BaseGameController.h"
#include "games/casual/base/NumberedBrick.h"
#include "games/casual/base/PlaySfx.h"
#include "games/casual/base/RestartButton.h"
#include "games/casual/base/ScoreCounter.h"
#include "games/casual/base/TopScoreCounter.h"
#include "games/casual/menus/CasualScenes.h"
#include "games/casual/menus/PlayModeScenes.h"
#include "games/casual/menus/ReturnToMenu.h"
#include "games/casual/menus/SfxButton.h"
#include "games/casual/menus/ToGame.h"
#include "games/casual/merge/GameController.h"
#include "games/casual/merge/NoPathWarning.h"
#include "games/casual/themes/CoinsCounter.h"
#include "games/casual/themes/MonetizeButton.h"
#include "games/casual/themes/PriceLabel.h"
#include "games/casual/themes/SetCameraColor.h"
#include "games/casual/themes/SetThemeColor.h"
#include "games/casual/themes/ThemePanel.h"
#include "games/casual/themes/ThemePreview.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/relay/NetworkView.h"
#include "platform/render/Camera.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "rooms/experiences/ExitExperience.h"
#include "rooms/experiences/TesselThirdPartyExperience.h"
#include "scenes/CameraRigBuilder.h"
#include "scenes/SpeakerIcons.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// The menus stand 2 m ahead of the seat at eye height, as the brain games' do; one unit is 2.5 mm.
constexpr glm::vec3 kCanvasPosition{0.0f, 1.45f, 2.0f};
// The theme panel opens a hand's width in front of the menu, so it covers it while open.
constexpr glm::vec3 kThemePanelPosition{0.0f, 1.45f, 1.9f};
// At 2.5 mm a unit this is 2.25 m wide and 1.4 m high. Positions inside it are offsets from the
// parent's centre, so x runs from -450 to 450 on the canvas.
constexpr glm::vec2 kCanvasSize{900, 560};
const kit::Builder kKit({0.0025f, kCanvasPosition.z});

constexpr glm::vec2 kTileSize{220, 250};
constexpr float kBrickSide = 80;

// A theme tile: the theme's name over a board in its field colour with four bricks in its first
// sprite colours, what is left of its price along the board's foot (in the theme's text colour),
// the advert mark of a theme priced in adverts, and "In use" under the tile while it is current.
Entity* BuildThemePreview() {
    Entity* tile = kKit.Element("ThemePreview", nullptr, kTileSize);
    auto* preview = tile->AddComponent<ThemePreview>();
    // The board's picture is on the tile itself, beside the button component, so the whole board
    // can be pointed at and clicked.
    auto* board = tile->AddComponent<platform::ui::Image>();
    preview->background.emplace_back(board);
    preview->button = tile->AddComponent<platform::ui::Button>();
    // Bricks of side 80 with centres 90 apart leave gaps of 10. The lower row ends at -25 - 40 =
    // -65, just above the price line, which starts at -70; a larger brick would run into it.
    const std::array<glm::vec2, 4> bricks = {{{-45, 65}, {45, 65}, {-45, -25}, {45, -25}}};
    for (size_t i = 0; i < bricks.size(); ++i) {
        auto* brick = kKit.Element("Brick" + std::to_string(i), tile, {kBrickSide, kBrickSide}, bricks[i])
                          ->AddComponent<platform::ui::Image>();
        // The bricks are decoration: they let the pointer through to the board behind them, which
        // belongs to the button.
        brick->SetRaycastTarget(false);
        preview->bricks.emplace_back(brick);
    }
    preview->price =
        kKit.Label("Price", tile, "", {kTileSize.x, 50}, {0, -95}, kit::TextRole::Body, kit::Tone::Surface);
    // The advert mark: a plate in the theme's text colour with "ads" on it in white (every theme's text
    // colour is dark).
    auto* ads = kKit.Element("Ads", tile, {64, 44}, {70, -95})->AddComponent<platform::ui::Image>();
    ads->SetRaycastTarget(false);
    kKit.Label("AdsMark", ads->entity(), "ads", {64, 44}, {0, 0}, kit::TextRole::Small);
    preview->ads = ads;
    // The board ends 125 above and below its centre. A label 44 high centred at 148 starts at 126,
    // so the name stands just clear of the top edge, as "In use" does below the bottom one.
    preview->themeName = kKit.Label("Name", tile, "", {kTileSize.x + 40, 44}, {0, 148}, kit::TextRole::Label);
    preview->checkMarks.emplace_back(kKit.Label("InUse", tile, "\u2714 In use", {kTileSize.x, 44}, {0, -148},
                                                kit::TextRole::Label, kit::Tone::Accent)
                                         ->entity());
    return tile;
}

platform::Entity* BuildCanvas(const char* name, glm::vec3 position) {
    Entity* canvas = kKit.WorldCanvas(name, nullptr, kCanvasSize, position);
    return canvas;
}

// Makes a text button and ties a member function of `handler` to its click. C is deduced from both
// the handler and the member and must come out the same, so a function the handler inherits from a
// base class will not compile here unless the handler is passed as that base.
template <typename C>
platform::ui::Button* Button(const std::string& name, Entity* parent, const std::string& text, glm::vec2 size,
                             glm::vec2 position, C* handler, void (C::*member)()) {
    platform::ui::Button* button = kKit.TextButton(name, parent, text, size, position);
    button->onClick.Add(handler, member);
    return button;
}

// What is left to pay and whether it can be paid now: "Unlock for 10 coins" beside Buy, or beside
// "Not enough coins yet" while the balance falls short (and for adverts, which are not offered).
MonetizeButton* BuildUnlock(Entity* parent) {
    // The group reaches from -420 to 200, leaving 40 units before Close at 240. It covers the
    // place of the Play button (-200 to -20), so only one of the two can be on view at a time.
    Entity* group = kKit.Element("Unlock", parent, {620, 80}, {-110, -215});
    auto* unlock = group->AddComponent<MonetizeButton>();
    auto* label = group->AddComponent<PriceLabel>();
    kKit.Label("UnlockFor", group, "Unlock for", {190, 60}, {-215, 0}, kit::TextRole::Body);
    label->priceText =
        kKit.Label("PriceValue", group, "", {70, 60}, {-85, 0}, kit::TextRole::Body, kit::Tone::Accent);
    // The words "coins" and "adverts" stand on the same spot after the price, so they take turns
    // and never belong on view together.
    label->coinIcon = kKit.Label("Coins", group, "coins", {110, 60}, {8, 0}, kit::TextRole::Body)->entity();
    label->adsIcon =
        kKit.Label("Adverts", group, "adverts", {110, 60}, {8, 0}, kit::TextRole::Body)->entity();
    unlock->priceLabel = label;
    // Buy and the "Not enough yet" label share one place in the same way; both are handed to the
    // MonetizeButton, which holds the references needed to swap them.
    unlock->buy = Button("Buy", group, "Buy", {180, 70}, {200, 0}, unlock, &MonetizeButton::Buy);
    unlock->loading = kKit.Label("NotEnough", group, "Not enough yet", {230, 70}, {200, 0},
                                 kit::TextRole::Label, kit::Tone::Caption)
                          ->entity();
    return unlock;
}

void BuildThemePanel(platform::ui::Toggle* showToggle, ToGame* toGame) {
    Entity* canvas = BuildCanvas("ThemePanel", kThemePanelPosition);
    auto* panel = canvas->AddComponent<ThemePanel>();
    panel->showToggle = showToggle;
    Entity* content = kKit.TitledPanel("Content", canvas, kCanvasSize, {0, 0}, "Themes")->entity();
    panel->content = content;
    // Three tiles of 220 with gaps of 50 take 760 of the row's 820 units; a fourth would need 1030
    // and no longer fit.
    Entity* tiles = kKit.Row("Tiles", content, {820, 330}, {0, 10}, 50);
    panel->themePreviewParent = tiles;
    // A template name and not an object, so it must match the name BuildThemePreview is registered
    // under.
    panel->themePreviewPrefab = kThemePreviewTemplate;
    // Uses the menu's own ToGame, so Play here and "Number bricks" in the menu run the same method
    // on the same object.
    panel->playButton =
        Button("Play", content, "Play", {180, 70}, {-110, -215}, toGame, &ToGame::Play)->entity();
    panel->monetizeButton = BuildUnlock(content);
    // Close gets no click handler here; it is passed to the panel through `hideButtons`.
    panel->hideButtons.emplace_back(kKit.TextButton("Close", content, "Close", {180, 70}, {330, -215}));
    // Only the content is switched off. The canvas with the ThemePanel component stays active, so
    // the panel is still there to answer the switch while its content is hidden.
    content->SetActive(false);
}

// The sound switch: the loudspeaker on its button shows whether effects play.
void BuildSoundSwitch(Entity* parent, glm::vec2 position) {
    // `position` is a point between the two parts: with {200, -90} the button is centred at x 320
    // and the label at x 140.
    platform::ui::Button* button =
        kKit.IconButton("Sound", parent, SpeakerWithSoundIcon(), {90, 90}, position + glm::vec2(120, 0));
    kKit.Label("SoundLabel", parent, "Sound", {200, 70}, position + glm::vec2(-60, 0), kit::TextRole::Body);
    auto* sfx = button->entity()->AddComponent<SfxButton>();
    // Relies on the kit naming the button's picture "Icon" and giving it an Image. If the kit
    // renames that child, this lookup has to change with it.
    sfx->icon = button->entity()->FindChild("Icon")->GetComponent<platform::ui::Image>();
    sfx->mixer = std::make_shared<platform::AudioMixer>("CasualSfx");
    // The parameter is exposed first because both snapshots below set it by this name: 0 when
    // effects are on, -80 when they are off.
    sfx->mixer->ExposeParameter("SfxVolume");
    // Each state pairs a mixer snapshot with its loudspeaker picture, which keeps the sound and
    // the icon in step when the state changes.
    sfx->sfxOn = {sfx->mixer->AddSnapshot("SfxOn", {{"SfxVolume", 0.0f}}), SpeakerWithSoundIcon()};
    sfx->sfxOff = {sfx->mixer->AddSnapshot("SfxOff", {{"SfxVolume", -80.0f}}), SpeakerMutedIcon()};
    button->onClick.Add(sfx, &SfxButton::ChangeState);
}

Entity* BuildSeat() {
    Entity* rig = BuildTableSeat();
    // The eye is found by its path under the rig root, so renaming an anchor in the rig breaks
    // this link quietly: the seat is still returned, but its camera does not take the theme's
    // colour.
    if (Entity* eye = rig->FindChild("TrackingSpace/CenterEyeAnchor")) {
        if (eye->GetComponent<platform::Camera>()) {
            eye->AddComponent<SetCameraColor>();
        }
    }
    return rig;
}

void BuildMenu(Entity* canvas) {
    Entity* menu = kKit.TitledPanel("Menu", canvas, kCanvasSize, {0, 0}, "Casual games")->entity();
    // The handlers live on the canvas and not on the buttons, which lets the theme panel share
    // `toGame` further down.
    auto* toGame = canvas->AddComponent<ToGame>();
    auto* modes = canvas->AddComponent<PlayModeScenes>();
    Button("Bricks", menu, "Number bricks", {340, 80}, {-200, 110}, toGame, &ToGame::Play);
    Button("Tower", menu, "Tower", {340, 80}, {-200, 10}, modes, &PlayModeScenes::LoadMenu);
    Button("Leave", menu, "Leave", {340, 80}, {-200, -180}, canvas->AddComponent<ExitExperience>(),
           &ExitExperience::Exit);

    kKit.Label("CoinsLabel", menu, "Coins", {200, 70}, {140, 110}, kit::TextRole::Body);
    kKit.Label("CoinsValue", menu, "0", {120, 70}, {290, 110}, kit::TextRole::Title, kit::Tone::Accent)
        ->entity()
        ->AddComponent<CoinsCounter>();
    // Made before the theme panel because the panel needs the pointer to it. Its label is a child
    // of the switch, so the label's offset of -50 counts from the switch's centre and not from the
    // menu's.
    platform::ui::Toggle* themes = kKit.Switch("Themes", menu, {300, 80}, {210, 10});
    kKit.Label("ThemesLabel", themes->entity(), "Themes", {200, 70}, {-50, 0}, kit::TextRole::Body);
    BuildSoundSwitch(menu, {200, -90});
    BuildThemePanel(themes, toGame);
}

// Needs no handler component: the lambda captures nothing and loads the menu scene by name, so the
// button works under any parent.
void BuildBackButton(Entity* parent, glm::vec2 size, glm::vec2 position) {
    kKit.TextButton("Menu", parent, "Menu", size, position)->onClick.Add([] {
        CasualScenes::Load(CasualScenes::kMenu);
    });
}

// The bricks' board: six by six cells of 72 units on the theme's field colour; the coming bricks
// wait in a column to its left.
constexpr glm::ivec2 kBoardCells{6, 6};
// Six cells make a field of 6 x 72 = 432 units. Centred at -95 it spans -311 to 121, between the
// coming bricks, which end at -330, and the scores, which start at 160. A larger cell or more
// columns means moving those panels too.
constexpr float kCell = 72;
constexpr glm::vec2 kBoardCentre{-95, 0};
constexpr const char* kNumberedBrickTemplate = "CasualNumberedBrick";
constexpr const char* kEmptyBrickTemplate = "CasualEmptyBrick";
constexpr const char* kGameKey = "Bricks";

// A trigger that plays a state for a while and then goes back to rest; the state shows `shown`
// while it plays.
class ShowWhilePlaying : public platform::AnimatorStateHook {
public:
    explicit ShowWhilePlaying(std::string shown) : m_Shown(std::move(shown)) {}
    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override {
        Show(animator, true);
    }
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&) override {
        Show(animator, false);
    }

private:
    void Show(platform::Animator& animator, bool shown) const {
        // The child is looked up at each change, and a name that is not found is passed over, so a
        // misspelt name shows nothing and raises no error.
        if (Entity* object = animator.entity()->FindChild(m_Shown)) {
            object->SetActive(shown);
        }
    }
    // Kept as a name, so the hook holds no pointer to an object and works on the child of
    // whichever animator plays the state.
    std::string m_Shown;
};

// An animator that rests until a trigger plays the trigger's own state, for a while, once.
struct TriggeredState {
    // Names both the trigger parameter and the state it plays, so it must be unique within one
    // controller and must not be "Rest".
    std::string trigger;
    float seconds;
    std::string shown;  // a child shown while the state plays, if any
};
// Turns each entry into a parameter, a timed state and a way back to rest. For {"Blink", 1.5,
// "Selected"} it adds the trigger Blink and a state Blink lasting 1.5 s whose hook switches the
// child "Selected" on at entry and off at exit. An entry with no child, such as Land, gets no
// hook.
std::shared_ptr<platform::AnimatorController> TriggeredController(const std::vector<TriggeredState>& states) {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddState("Rest");
    for (const TriggeredState& played : states) {
        controller->AddParameter(played.trigger, platform::AnimatorParameterType::Trigger);
        // The reference is used only within this pass of the loop, before another state is added,
        // so it does not matter whether adding states moves them in memory.
        auto& state = controller->AddState(played.trigger, played.seconds);
        if (!played.shown.empty()) {
            state.hooks.push_back(std::make_shared<ShowWhilePlaying>(played.shown));
        }
        controller->AddTransition("", played.trigger, {{platform::ConditionMode::If, played.trigger}});
        // This way back has no condition. It is taken by time, once the state has played, so
        // nobody has to reset the animator.
        controller->AddTransition(played.trigger, "Rest").hasExitTime = true;
    }
    return controller;
}

// A brick: its face in the theme's colour with its number in large figures, and a ring shown while
// it blinks (selected).
Entity* BuildNumberedBrick() {
    // Six units less than the cell, which leaves a gap of 6 between neighbouring bricks. The empty
    // brick uses the same size, so the two kinds line up on the board.
    Entity* brick = kKit.Element(kNumberedBrickTemplate, nullptr, {kCell - 6, kCell - 6});
    auto* numbered = brick->AddComponent<NumberedBrick>();
    numbered->sprite = brick->AddComponent<platform::ui::Image>();
    numbered->moveDuration = 0.08f;
    Entity* ring = kKit.Element("Selected", brick, {kCell - 6, kCell - 6});
    auto* outline = ring->AddComponent<platform::ui::RectangleShape>();
    // A clear fill leaves only the 7-unit outline, so the brick's colour and number stay readable
    // while it is selected.
    outline->SetFillColor(platform::Color::Clear());
    outline->SetDrawOutline(true);
    outline->SetOutlineWidth(7.0f);
    outline->SetOutlineColor(kit::Style::ButtonText);
    // Starts hidden; the Blink state finds it by the name "Selected" and shows it, so the name
    // here and the one in the controller below must stay the same.
    ring->SetActive(false);
    numbered->label = kKit.Label("Number", brick, "", {kCell - 8, kCell - 8}, {0, 0}, kit::TextRole::Title);
    // The blink shows the ring long enough to be seen.
    brick->AddComponent<platform::Animator>()->SetController(TriggeredController({
        {"Land", NumberedBrick::kAnimationSeconds, ""},
        {"Merge", NumberedBrick::kAnimationSeconds, ""},
        {"Blink", 1.5f, "Selected"},
    }));
    return brick;
}

// An empty cell uses the plain Brick with no number and no animator. Its colour comes from
// SetThemeColor, where a numbered brick is given no such component.
Entity* BuildEmptyBrick() {
    Entity* tile = kKit.Element(kEmptyBrickTemplate, nullptr, {kCell - 6, kCell - 6});
    auto* brick = tile->AddComponent<Brick>();
    brick->sprite = tile->AddComponent<platform::ui::Image>();
    tile->AddComponent<SetThemeColor>()->colorType = SetThemeColor::ColorType::Empty;
    return tile;
}

void BuildWarning(Entity* canvas, Varnesse::GameController* game) {
    Entity* warning = kKit.Element("NoPathWarning", canvas, {440, 80}, kBoardCentre);
    // The words are a child of the object that carries the animator. The animator's own object
    // stays active, so it can play the trigger while the words are hidden, and its state shows
    // them by the name "NoWay" for 1.5 s.
    auto* words = kKit.Panel("NoWay", warning, {440, 80}, {0, 0}, kit::Tone::Warning);
    kKit.Label("Words", words->entity(), "No way there", {420, 70}, {0, 0}, kit::TextRole::Title,
               kit::Tone::Warning);
    words->entity()->SetActive(false);
    // The trigger's name comes from NoPathWarning itself, so the state built here and the
    // component that uses it cannot drift apart.
    warning->AddComponent<platform::Animator>()->SetController(
        TriggeredController({{Varnesse::NoPathWarning::kPlayTrigger, 1.5f, "NoWay"}}));
    warning->AddComponent<Varnesse::NoPathWarning>()->gameController = game;
}

void BuildBoard(Entity* canvas) {
    Entity* field = kKit.Element("Field", canvas, glm::vec2(kBoardCells) * kCell, kBoardCentre);
    // The field's picture does not take the pointer, which leaves it to the objects lying on the
    // board.
    field->AddComponent<platform::ui::Image>()->SetRaycastTarget(false);
    field->AddComponent<SetThemeColor>()->colorType = SetThemeColor::ColorType::Field;
    auto* game = Entity::Create(kGameKey, canvas)->AddComponent<Varnesse::GameController>();
    game->bricksCount = kBoardCells;
    game->fieldTransform = field->GetComponent<platform::ui::RectTransform>();
    // Both bricks are given by the same constants that name their templates at registration, so a
    // rename has to be made in one place only.
    game->brickPrefab = kNumberedBrickTemplate;
    game->emptyBrickPrefab = kEmptyBrickTemplate;
    game->coinProbability = 0.1f;
    game->clickSfx = BuildCasualSound("Click", canvas, 0.1f);
    game->landingSfx = BuildCasualSound("Landing", canvas, 0.2f);
    game->mergingSfx = BuildCasualSound("Merging", canvas, 0.4f);
    Entity* next = kKit.Panel("Next", canvas, {120, 300}, {-390, 0}, kit::Tone::Panel)->entity();
    kKit.Label("NextLabel", next, "Next", {110, 50}, {0, 120}, kit::TextRole::Body);
    // One cell wide and 220 high, which is room for three cells of 72 (216 units) one above the
    // other.
    game->nextBricksParent = kKit.Element("Coming", next, {kCell, 220}, {0, -20});
    BuildWarning(canvas, game);
}

void BuildScores(Entity* canvas) {
    Entity* side = kKit.Panel("Scores", canvas, {260, 450}, {290, 0})->entity();
    kKit.Label("ScoreLabel", side, "Score", {220, 60}, {0, 170}, kit::TextRole::Body);
    // The "0" is only what the label starts with; the counter sits on the same object as the text
    // it belongs to. The best score is set up the same way.
    kKit.Label("Score", side, "0", {220, 70}, {0, 110}, kit::TextRole::Title, kit::Tone::Accent)
        ->entity()
        ->AddComponent<ScoreCounter>();
    kKit.Label("BestLabel", side, "Best", {220, 60}, {0, 40}, kit::TextRole::Body);
    kKit.Label("Best", side, "0", {220, 70}, {0, -20}, kit::TextRole::Title, kit::Tone::Accent)
        ->entity()
        ->AddComponent<TopScoreCounter>();
    // No click handler is added here, unlike the Menu button below: the RestartButton component
    // sits on the button's own object.
    kKit.TextButton("Restart", side, "Start again", {220, 70}, {0, -100})
        ->entity()
        ->AddComponent<RestartButton>();
    BuildBackButton(side, {220, 70}, {0, -185});
}

Entity* BuildCoinEffect() {
    // The object's name and the template's name are the same constant of the game controller, so
    // the controller's name for the effect leads here.
    Entity* effect = Entity::Create(BaseGameController::kCoinEffect);
    effect->AddComponent<platform::ParticleSystem>();
    return effect;
}

ThirdPartyExperienceData CasualGamesData() {
    ThirdPartyExperienceData data;
    // The same constant names the root object and its registered template, and the three must
    // agree for this reference to lead to the root.
    data.PrefabReference = kCasualGamesTemplate;
    data.ExperienceType = ThirdPartyExperienceType::NewScene;
    // Entering the experience opens the menu scene, and the bricks and the tower are reached from
    // there.
    data.SceneName = CasualScenes::kMenu;
    data.ExperienceName = "Casual games";
    data.ExperienceDescription = "Number bricks and a tower to build, in colours you choose.";
    data.PlatformFlags = PlatformFlags::HandTrackingSupported;
    data.MinimumPlayers = 1;
    data.MaximumPlayers = 1;
    return data;
}

Entity* BuildCasualGamesRoot() {
    Entity* root = Entity::Create(kCasualGamesTemplate);
    root->AddComponent<platform::relay::NetworkView>();
    root->AddComponent<TesselThirdPartyExperience>()->m_Data = CasualGamesData();
    return root;
}

}  // namespace

void BuildCasualMenuScene() {
    BuildSeat();
    BuildMenu(BuildCanvas("CasualMenu", kCanvasPosition));
}

void BuildCasualBricksScene() {
    BuildSeat();
    Entity* canvas = BuildCanvas("Bricks", kCanvasPosition);
    // Made before the board and the scores, so it comes first among the canvas's children and they
    // lie over it.
    kKit.Panel("Backdrop", canvas, kCanvasSize, {0, 0}, kit::Tone::Backdrop);
    BuildBoard(canvas);
    BuildScores(canvas);
    canvas->AddComponent<ReturnToMenu>();
}

// Makes a child object with an audio source and the PlaySfx that uses it. The clip is made from
// just a name and a length in seconds. Play-on-awake is turned off on the source and on the
// PlaySfx alike, since either one could otherwise start the sound by itself.
PlaySfx* BuildCasualSound(const char* name, platform::Entity* parent, float seconds) {
    platform::Entity* object = Entity::Create(name, parent);
    auto* sfx = object->AddComponent<PlaySfx>();
    sfx->source = object->AddComponent<platform::AudioSource>();
    sfx->source->clip = std::make_shared<platform::AudioClip>(name, seconds);
    sfx->source->playOnAwake = false;
    sfx->playOnAwake = false;
    return sfx;
}

// Builds the root directly instead of through the template registry and returns it switched off;
// the caller has to activate it when the games are to appear.
platform::Entity* BuildOfferedCasualGames() {
    Entity* root = BuildCasualGamesRoot();
    root->SetActive(false);
    return root;
}

// Has to run before a scene is loaded by name or a template is created. The names are the
// constants used by the builders above, so a template added there needs its line here as well.
void RegisterCasualGamesScenes() {
    platform::SceneRegistry::Register(CasualScenes::kMenu, kCasualMenuSceneIndex, BuildCasualMenuScene);
    platform::SceneRegistry::Register(CasualScenes::kBricks, kCasualBricksSceneIndex, BuildCasualBricksScene);
    platform::SceneRegistry::Register(CasualScenes::kTowerMenu, kTowerMenuSceneIndex, BuildTowerMenuScene);
    platform::SceneRegistry::Register(CasualScenes::kTowerGame, kTowerGameSceneIndex, BuildTowerGameScene);
    platform::TemplateRegistry::Register(kCasualGamesTemplate, BuildCasualGamesRoot, 1);
    platform::TemplateRegistry::Register(kThemePreviewTemplate, BuildThemePreview);
    platform::TemplateRegistry::Register(BaseGameController::kCoinEffect, BuildCoinEffect);
    platform::TemplateRegistry::Register(kNumberedBrickTemplate, BuildNumberedBrick);
    platform::TemplateRegistry::Register(kEmptyBrickTemplate, BuildEmptyBrick);
}

}  // namespace tessel::scenes
