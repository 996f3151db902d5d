/*
 * Turns a sound effect's enumeration value into the strings that the rest of the audio code works
 * with. Each Sound constructor pairs a fixed enumeration name with a value name looked up by index
 * in the matching table. Both are views of string literals, so a Sound owns no text and can be
 * copied freely. Name and ResourcePath then join the two parts into an object name or a resource
 * path.
 */
#include "training/platform/audio/SFX.h"

#include <iterator>

namespace Mindloft::Audio {
namespace {

// Each table lists its names in the order of its enumeration in SFX.h, because the numeric value
// is the index. A value inserted in only one of the two places would shift every later name in
// that table.
constexpr std::string_view kUI[] = {"Click", "Hover",  "InputError", "InputSuccess", "KeyDelete",
                                    "Login", "Logout", "PageNext",   "PagePrevious"};
constexpr std::string_view kHideAndSeek[] = {"AmbientSound",
                                             "RobotBeep",
                                             "RobotBeepContinuous",
                                             "GunReveal",
                                             "GunShotMiss",
                                             "GunShotHit",
                                             "RobotVanishing",
                                             "RobotVanishingQuicklyIn",
                                             "RobotVanishingQuicklyOut",
                                             "Distractor1",
                                             "Distractor2",
                                             "Distractor3",
                                             "RobotFound",
                                             "RobotMiss",
                                             "RobotFound1",
                                             "RobotFound2",
                                             "RobotFound3",
                                             "RobotFound4"};
constexpr std::string_view kMemoryWall[] = {"TileHover", "TileSuccess", "TileError",    "TileReveal",
                                            "GridIn",    "GridAppear",  "GridDisappear"};
constexpr std::string_view kReact[] = {"TaskSwitch",  "PaddleHit",     "PortalSuccess", "PortalError",
                                       "ObjectSpawn", "ObjectDestroy", "ConveyorExtend"};
constexpr std::string_view kBalance[] = {
    "DispenserBallSpawn", "DispenserWarning", "ValidationSuccess", "ValidationInterrupted",
    "BallDestroyed",      "PlatesColliding",  "PlatesAir"};
constexpr std::string_view kPizzaBuilder[] = {
    "DoughPick",         "DoughSpread",      "IngredientPick", "IngredientSpread",
    "SauceSquished",     "SauceSpread",      "SauceReleased",  "OrderSpawned",
    "OrderExpired",      "PizzaEnteredOven", "PizzaCooking",   "OvenCookBell",
    "OvenOvercookAlarm", "PizzaBurned",      "OrderCorrect",   "OrderWrong"};

// The array's length is deduced as N, so the bound follows the table. UI::Login is 5 and gives
// kUI[5], "Login". A negative value becomes a huge size_t in the cast and so ends up as "Unknown"
// too.
template <typename E, size_t N>
std::string_view NameOf(E value, const std::string_view (&names)[N]) {
    auto index = static_cast<size_t>(value);
    return index < N ? names[index] : std::string_view("Unknown");
}

}  // namespace

// The enumeration text is also the folder name in ResourcePath, so it has to agree with the
// packaged folders.
Sound::Sound(SFX::UI v) : enumeration("UI"), value(NameOf(v, kUI)) {}
Sound::Sound(SFX::HideAndSeek v) : enumeration("HideAndSeek"), value(NameOf(v, kHideAndSeek)) {}
Sound::Sound(SFX::MemoryWall v) : enumeration("MemoryWall"), value(NameOf(v, kMemoryWall)) {}
Sound::Sound(SFX::React v) : enumeration("React"), value(NameOf(v, kReact)) {}
Sound::Sound(SFX::Balance v) : enumeration("Balance"), value(NameOf(v, kBalance)) {}
Sound::Sound(SFX::PizzaBuilder v) : enumeration("PizzaBuilder"), value(NameOf(v, kPizzaBuilder)) {}

// The enumeration prefix keeps sounds apart that share a value name in different enumerations.
std::string Sound::Name() const {
    return std::string(enumeration) + "-" + std::string(value);
}

std::string Sound::ResourcePath() const {
    return "Audio/SFX/" + std::string(enumeration) + "/" + std::string(value);
}

}  // namespace Mindloft::Audio
