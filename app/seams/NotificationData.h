#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/text/EnumNames.h"

namespace tessel {

// Only MessageAutoClose changes how the notification panel behaves.
enum class NotificationType : int32_t {
    Message = 0,
    Error = 1,
    MessageAutoClose = 2,
};

// One notification of the home room's two-button dialog, made by the caller for each notification.
// Null texts are none; a null or empty cancel text hides the cancel button.
struct NotificationData {
    std::optional<std::string> MessageText;
    std::optional<std::string> HeaderText;
    std::optional<std::string> CancelButtonText = "Cancel";
    std::optional<std::string> AcceptButtonText = "Accept";
    bool ShowCancelButton = true;
    bool ShowAcceptButton = true;
    tessel::NotificationType NotificationType = tessel::NotificationType::Message;
    std::function<void()> AcceptCallback;
    std::function<void()> CancelCallback;

    bool ShowsCancelButton() const { return CancelButtonText && !CancelButtonText->empty(); }
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::NotificationType> {
    using E = tessel::NotificationType;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::Message, "Message"},
        {E::Error, "Error"},
        {E::MessageAutoClose, "MessageAutoClose"},
    };
};
