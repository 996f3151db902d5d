#pragma once

#include <cstdint>
#include <string>

namespace Mindloft::REST::Data {

// A language the training backend supports.
struct Language {
    int32_t id = 0;
    std::string name;
    std::string direction;  // "ltr" or "rtl"
    std::string language_code;
    std::string locale;  // IETF-style tag such as "en-US"
    int64_t created_at = 0;
    int64_t updated_at = 0;
};

}  // namespace Mindloft::REST::Data
