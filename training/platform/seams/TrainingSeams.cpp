#include "training/platform/seams/TrainingSeams.h"

#include "training/platform/shell/ProtectedTokenStore.h"

namespace tessel {

ITokenStore& TrainingSeams::Tokens() {
    if (ITokenStore* registered = TokenStore.Get()) {
        return *registered;
    }
    static ProtectedTokenStore fallback;  // stateless: works on the current device's store
    return fallback;
}

DeviceFamily TrainingSeams::Family() {
    IPlatformInfo* platformInfo = Platform.Get();
    return platformInfo ? platformInfo->Family() : DeviceFamily::Unknown;
}

platform::Color TrainingSeams::ThemePrimaryColor() {
    IThemeSwitcher* themes = Themes.Get();
    std::optional<platform::Color> primary = themes ? themes->PrimaryColor() : std::nullopt;
    return primary.value_or(platform::Color::White());
}

}  // namespace tessel
