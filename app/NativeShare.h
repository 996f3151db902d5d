#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/PerDevice.h"

namespace tessel {

// The device's share sheet, which does nothing on this platform: every call is accepted, nothing
// is stored, shown or sent, and no failure is reported. A test may watch the calls through a
// ShareWatcher.
class ShareItem {
public:
    explicit ShareItem(const std::string& subject);

    ShareItem& SetTitle(const std::string& title);
    ShareItem& SetText(const std::string& text);
    ShareItem& AddFile(const std::string& path, const std::string& mimeType);
    ShareItem& Share();
};

class NativeShare {
public:
    // What a watcher sees of the calls, in order ("subject", "title", "text", "file", "share").
    class ShareWatcher {
    public:
        virtual ~ShareWatcher() = default;
        virtual void Called(const std::string& call, const std::vector<std::string>& arguments) = 0;
    };

    static std::shared_ptr<ShareItem> SetSubject(const std::string& subject);

    // Tests only: the watcher of the current device's share calls (none: nothing watches).
    static void SetWatcher(std::shared_ptr<ShareWatcher> watcher) { Watcher = std::move(watcher); }

private:
    friend class ShareItem;
    static void Tell(const std::string& call, const std::vector<std::string>& arguments);
    static inline platform::PerDevice<std::shared_ptr<ShareWatcher>> Watcher;
};

}  // namespace tessel
