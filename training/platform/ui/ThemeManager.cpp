/*
 * Loads themes by name and keeps one current per device. Each setter ends in UpdateTheme, which
 * stores the theme, counts the number up and tells the listeners, in that order. GetTheme
 * registers the loader before it asks the resources, and Register puts a switcher behind a seam so
 * that other code can change the theme without naming this class.
 */
#include "training/platform/ui/ThemeManager.h"

#include <mutex>

#include "platform/resources/Resources.h"
#include "platform/text/Format.h"

namespace Mindloft {
namespace {

void RegisterThemeLoader() {
    static std::once_flag once;
    std::call_once(once, [] {
        platform::Resources::RegisterLoader<UI::Theme>(
            [](const std::string& path) -> std::shared_ptr<UI::Theme> {
                std::optional<std::string> text = platform::Resources::LoadText(path);
                if (!text) {
                    return nullptr;
                }
                // "Themes/zh" has its slash at 6, so the name starts at 7; without a slash npos +
                // 1 wraps to 0 and the whole path is the name.
                const std::string name = path.substr(path.find_last_of('/') + 1);
                return UI::Theme::FromJsonText(name, *text);
            });
    });
}

}  // namespace

ThemeManager::ThemePtr ThemeManager::Current() {
    // A failed load stores nothing, so each later read tries again.
    if (!_currentTheme.Get()) {
        SetDefaultTheme();
    }
    return _currentTheme.Get();
}

void ThemeManager::SetTheme(ThemePtr theme) {
    UpdateTheme(std::move(theme));
}

void ThemeManager::SetTheme(const std::string& name) {
    UpdateTheme(GetTheme(name));
}

void ThemeManager::SetDefaultTheme() {
    UpdateTheme(GetTheme(THEME_DEFAULT_NAME));
}

ThemeManager::ThemePtr ThemeManager::GetTheme(const std::string& name) {
    RegisterThemeLoader();
    if (auto theme =
            platform::Resources::Load<UI::Theme>(platform::text::Format(THEME_RESOURCES_PATH_FORMAT, name))) {
        return theme;
    }
    return platform::Resources::Load<UI::Theme>(
        platform::text::Format(THEME_RESOURCES_PATH_FORMAT, THEME_DEFAULT_NAME));
}

void ThemeManager::UpdateTheme(ThemePtr theme) {
    if (!theme) {
        return;
    }
    // Stored and counted before the announcement, because listeners read Current() while they
    // restyle; a theme still missing there would start the default load again.
    _currentTheme = theme;
    const int32_t number = ++_updateNumber.Get();
    ThemeChanged->Invoke(theme, number);
}

void ThemeManager::Register() {
    std::shared_ptr<Switcher>& switcher = _switcher.Get();
    if (!switcher) {
        switcher = std::make_shared<Switcher>();
    }
    tessel::Seam<tessel::IThemeSwitcher>::Set(switcher);
}

std::optional<platform::Color> ThemeManager::Switcher::PrimaryColor() {
    ThemePtr theme = ThemeManager::Current();
    return theme ? std::optional<platform::Color>(theme->ColorPrimary().Color()) : std::nullopt;
}

}  // namespace Mindloft
