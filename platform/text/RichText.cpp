#include "platform/text/RichText.h"

namespace platform::text {

// The text goes between the two literal tags; a closing tag inside it ends the stretch, shows a lone
// "<" (which starts no tag) and opens a new stretch for the rest of it.
std::string NeutraliseRichText(std::string_view text) {
    std::string out(kNoParseOpen);
    size_t from = 0;
    for (size_t at = text.find(kNoParseClose); at != std::string_view::npos;
         at = text.find(kNoParseClose, from)) {
        out.append(text.substr(from, at - from));
        out.append(kNoParseClose).append("<").append(kNoParseOpen).append(kNoParseClose.substr(1));
        from = at + kNoParseClose.size();
    }
    out.append(text.substr(from));
    out.append(kNoParseClose);
    return out;
}

}  // namespace platform::text
