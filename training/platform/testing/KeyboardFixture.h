/*
 * Types on the sign-in keyboard the way a user does, by aiming a ray at a key and pulling the
 * trigger. The typing helpers find a key by label or kind with KeyOf and hand it to Press, which
 * steps the device so that the pointer events reach the key. A keyboard has to be open first,
 * since KeyOf accepts only keys that are active in the hierarchy.
 */
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/core/Entity.h"
#include "platform/events/EventSystem.h"
#include "platform/events/PointerInputModule.h"
#include "platform/ui/Text.h"
#include "training/platform/keyboard/InteractiveTextField.h"
#include "training/platform/keyboard/Keyboard.h"
#include "training/platform/keyboard/KeyboardKey.h"
#include "training/platform/keyboard/KeyboardManager.h"
#include "training/platform/screens/LoginScreen.h"
#include "training/platform/testing/SignInFixture.h"

namespace tessel::testing {

// The sign-in screens with their keyboard, and a ray pointer that delivers pointer down, up and click
// (as the home app's laser does) aimed from the eyes at the keys.
class KeyboardFixture : public SignInFixture {
protected:
    // The base class must run first: it builds the screens whose login screen is enabled here.
    void SetUp() override {
        SignInFixture::SetUp();
        Do([&] {
            platform::Entity* events = platform::Entity::Create("EventSystem");
            events->AddComponent<platform::events::EventSystem>();
            pointer = events->AddComponent<platform::events::RayPointerInputModule>();
            // The first ray points steeply upwards, direction (0, 8.5, 2) from the eyes, until a
            // press aims it at an object.
            Aim({0.0f, 10.0f, 2.0f});
            screens.login->Enable(true);
        });
        device.StepFrames(2);
    }

    using InteractiveTextField = Mindloft::UI::InteractiveTextField;
    using Keyboard = Mindloft::UI::Keyboard;
    using KeyboardKey = Mindloft::UI::KeyboardKey;
    using KeyType = KeyboardKey::KeyType;

    Mindloft::UI::KeyboardManager& Manager() { return *screens.keyboard; }
    InteractiveTextField* Email() { return screens.login->_inputUsername.Get(); }
    InteractiveTextField* Password() { return screens.login->_inputPassword.Get(); }
    Keyboard& Full() { return *Manager()._fullKeyboard; }
    Keyboard& Numeric() { return *Manager()._numericKeyboard; }

    void Aim(glm::vec3 at) { pointer->SetRay(kEyes, at - kEyes); }
    // Opens the keyboard through its manager, without a pointer press on the field.
    void Open(InteractiveTextField* field) {
        Do([&] { Manager().Open(field); });
        device.StepFrames(1);
    }

    // The shown key of a panel that types `label` (or, for the other kinds, the key of that kind).
    KeyboardKey* KeyOf(Keyboard& panel, const std::string& label, KeyType type = KeyType::Default) {
        // With several matches the last one wins. With none the test is marked failed but goes on,
        // and the null result is caught by the assertion in Press.
        KeyboardKey* found = nullptr;
        Do([&] {
            for (const auto& key : panel.Keys()) {
                if (key && key->entity()->ActiveInHierarchy() && key->Type() == type &&
                    (type != KeyType::Default || key->Label()->GetText() == label)) {
                    found = key.Get();
                }
            }
        });
        EXPECT_NE(found, nullptr) << "no shown key '" << label << "'";
        return found;
    }

    // Points at the key, holds the trigger for `heldFrames` and lets go.
    void Press(KeyboardKey* key, int heldFrames = 1) {
        // The assertion leaves only this helper; the calling test continues after it.
        ASSERT_NE(key, nullptr);
        PressObject(key->entity(), heldFrames);
    }
    void PressObject(platform::Entity* object, int heldFrames = 1) {
        // The aim gets a frame of its own, so the pointer is on the object before the trigger goes
        // down. Holding for 3 frames takes 5 in all: one to aim, three held, one to deliver the
        // release.
        Do([&] { Aim(object->Position()); });
        device.StepFrames(1);
        pointer->Press();
        device.StepFrames(heldFrames);
        pointer->Release();
        device.StepFrames(1);
    }
    // Each character must be a label shown on the full keyboard at that moment; no shift or
    // symbols key is pressed for it.
    void Type(const std::string& labels) {
        for (char c : labels) {
            Press(KeyOf(Full(), std::string(1, c)));
        }
    }
    void PressKind(KeyType type) { Press(KeyOf(Full(), "", type)); }

    // Any text of the keys' labels, with shift for capitals and the symbols key for symbols; the
    // digits of a number field on its panel.
    void TypeLikeAUser(const std::string& text) {
        // Expects shift and symbols to be off at the start, and leaves them off after each
        // character, so each one is typed from the same state.
        Keyboard& panel = *Manager().ActiveKeyboard();
        for (char c : text) {
            const std::string typed(1, c);
            KeyboardKey* key = nullptr;
            Do([&] {
                for (const auto& candidate : panel.Keys()) {
                    // Hidden keys count here, unlike in KeyOf, because a symbol's key may not be
                    // shown yet. A capital also matches its small letter unless the key is unique:
                    // 'B' finds the key labelled "b".
                    if (candidate->Type() == KeyType::Default &&
                        (candidate->Label()->GetText() == typed ||
                         (!candidate->IsUnique() &&
                          candidate->Label()->GetText() ==
                              std::string(1, static_cast<char>(std::tolower(c)))))) {
                        key = candidate.Get();
                    }
                }
            });
            ASSERT_NE(key, nullptr) << "no key types '" << typed << "'";
            // The key found decides the presses around it: "aB" becomes a, Shift, B, Shift, and a
            // special key is wrapped in two presses of the symbols key.
            const bool symbol = key->IsSpecial();
            const bool capital = std::isupper(static_cast<unsigned char>(c)) != 0;
            if (symbol) {
                PressKind(KeyType::SpecialChars);
            }
            if (capital) {
                PressKind(KeyType::Shift);
            }
            // Looked up again, now among the shown keys and by the exact character, so a capital
            // is found only once shift has changed the label.
            Press(KeyOf(panel, typed));
            if (capital) {
                PressKind(KeyType::Shift);
            }
            if (symbol) {
                PressKind(KeyType::SpecialChars);
            }
        }
    }
    void PressEnterKey() { Press(KeyOf(*Manager().ActiveKeyboard(), "", KeyType::Enter)); }

    static std::string TextOf(InteractiveTextField* field) { return field->Text(); }

    static constexpr glm::vec3 kEyes{0.0f, 1.5f, 0.0f};
    platform::events::RayPointerInputModule* pointer = nullptr;
};

}  // namespace tessel::testing
