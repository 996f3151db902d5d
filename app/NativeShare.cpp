/*
 * Reports each share call to the current device's watcher, if there is one, and does nothing else.
 * The setters return the same item so that calls can be chained.
 */
#include "app/NativeShare.h"

namespace tessel {

// Creating an item already counts as a call, so a watcher hears "subject" before anything else
// from it.
ShareItem::ShareItem(const std::string& subject) {
    NativeShare::Tell("subject", {subject});
}

ShareItem& ShareItem::SetTitle(const std::string& title) {
    NativeShare::Tell("title", {title});
    return *this;
}

ShareItem& ShareItem::SetText(const std::string& text) {
    NativeShare::Tell("text", {text});
    return *this;
}

ShareItem& ShareItem::AddFile(const std::string& path, const std::string& mimeType) {
    NativeShare::Tell("file", {path, mimeType});
    return *this;
}

ShareItem& ShareItem::Share() {
    // Sent without arguments: a watcher that wants to know what was shared has to gather the
    // earlier calls itself.
    NativeShare::Tell("share", {});
    return *this;
}

std::shared_ptr<ShareItem> NativeShare::SetSubject(const std::string& subject) {
    return std::make_shared<ShareItem>(subject);
}

void NativeShare::Tell(const std::string& call, const std::vector<std::string>& arguments) {
    if (const std::shared_ptr<ShareWatcher>& watcher = Watcher.Get()) {
        watcher->Called(call, arguments);
    }
}

}  // namespace tessel
