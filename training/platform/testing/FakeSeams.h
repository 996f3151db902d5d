#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "training/platform/seams/TrainingSeams.h"

namespace tessel::testing {

// A text widget that also takes colour styles.
class FakeText : public platform::Component, public ILabelText, public IStyledGraphic {
public:
    void SetText(const std::string& text) override { m_Text = text; }
    const std::string& Text() const override { return m_Text; }
    void ApplyColorStyle(const std::string& styleName) override { style = styleName; }

    std::string style;

private:
    // Starts non-empty, so a test can tell text that nobody set from text set to an empty string.
    std::string m_Text = "as authored";
};

class FakeSceneLoader : public ISceneLoader {
public:
    // Only records: "Home" with true gives "Home (unload current)". LoadEnd is not raised here; a
    // test that needs the load to finish invokes loadEnd itself.
    void Load(const std::string& sceneName, bool unloadCurrentScene) override {
        loads.push_back(sceneName + (unloadCurrentScene ? " (unload current)" : " (keep current)"));
    }
    platform::Event<ISceneLoader*, std::string, std::string>& LoadEnd() override { return loadEnd; }

    std::vector<std::string> loads;
    platform::Event<ISceneLoader*, std::string, std::string> loadEnd;
};

class FakeInput : public IInputEvents {
public:
    platform::Event<platform::Object*>& MenuPressed() override { return menu; }
    platform::Event<platform::Object*>& SystemPressed() override { return system; }

    platform::Event<platform::Object*> menu;
    platform::Event<platform::Object*> system;
};

class FakePlatform : public IPlatformInfo {
public:
    explicit FakePlatform(DeviceFamily f) : family(f) {}
    DeviceFamily Family() const override { return family; }
    DeviceFamily family;
};

class FakePlayer : public IPlayerRig {
public:
    void Enable(bool enable) override { enables.push_back(enable); }
    platform::Entity* MainCamera() const override { return camera; }

    std::vector<bool> enables;
    // Null until a test sets it, so by default the code under test meets the case of no camera.
    platform::Entity* camera = nullptr;
};

class FakePointer : public IPointerSwitch {
public:
    void EnablePointer(bool enable) override { calls.push_back(enable); }
    std::vector<bool> calls;
};

class FakeMusic : public IMusicPlayer {
public:
    void PlayMusic(const std::string& sceneName) override { played.push_back(sceneName); }
    std::vector<std::string> played;
};

class FakeThemes : public IThemeSwitcher {
public:
    // Shares one list with SetTheme, so the order of default and named themes can be checked.
    // Neither call changes primary, which stays empty until a test fills it.
    void SetDefaultTheme() override { applied.push_back("(default)"); }
    void SetTheme(const std::string& themeName) override { applied.push_back(themeName); }
    std::optional<platform::Color> PrimaryColor() override { return primary; }
    std::vector<std::string> applied;
    std::optional<platform::Color> primary;
};

class FakeRobot : public IGuideRobot {
public:
    // One callback is kept at a time: a second move before Arrive replaces the first, whose
    // callback then never runs.
    void MoveToLoadingPoint(OnPositionReached callback) override {
        moves.push_back("loading");
        pending = std::move(callback);
    }
    void MoveToIdlePoint(OnPositionReached callback) override {
        moves.push_back("idle");
        pending = std::move(callback);
    }
    // The robot arrives: the callback runs once.
    void Arrive(glm::vec3 where) {
        // Emptied before the call, because the callback may order the next move and that new
        // callback must survive. A second Arrive without a new move does nothing.
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback) {
            callback(this, where);
        }
    }

    std::vector<std::string> moves;
    OnPositionReached pending;
};

class FakeTokens : public ITokenStore {
public:
    std::optional<std::string> GetToken(const std::string& key) const override {
        // A missing key gives nullopt, while a key stored with an empty string gives that empty
        // string.
        auto it = tokens.find(key);
        return it == tokens.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void SetToken(const std::string& key, const std::string& value) override { tokens[key] = value; }
    void DeleteToken(const std::string& key) override { tokens.erase(key); }
    // Counts even when the store is already empty; DeleteToken leaves the counter alone.
    void DeleteAllTokens() override {
        ++deletions;
        tokens.clear();
    }
    std::map<std::string, std::string> tokens;
    int deletions = 0;
};

// A dialog component that records what it was asked to show; Retry presses its button.
class FakeRetryDialog : public platform::Component, public IRetryDialog {
public:
    IRetryDialog& WithDefaultError() override {
        calls.push_back("default error");
        return *this;
    }
    IRetryDialog& WithRetryButton(std::function<void()> onRetry) override {
        calls.push_back("retry button");
        retry = std::move(onRetry);
        return *this;
    }
    void Show() override {
        calls.push_back("show");
        ++shown;
    }
    void Retry() {
        // Taken out first, so one press runs the handler once, and a handler that sets up the
        // dialog again keeps its new retry.
        auto pressed = std::move(retry);
        retry = nullptr;
        if (pressed) {
            pressed();
        }
    }

    std::vector<std::string> calls;
    std::function<void()> retry;
    int shown = 0;
};

class FakeUserSession : public IUserSession {
public:
    void EndSession() override { ++endings; }
    int endings = 0;
};

}  // namespace tessel::testing
