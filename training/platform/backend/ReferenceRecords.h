#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"

// The backend's lists of choices for registration and the profile, and the small records they use.
namespace Mindloft::REST::Data {

struct Gender {
    int32_t id = 0;
    std::string name;

    static Gender FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

struct Education {
    int32_t id = 0;
    std::string name;

    int32_t Id() const { return id; }
    const std::string& Name() const { return name; }

    static Education FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

struct Profession {
    int32_t id = 0;
    std::string name;

    static Profession FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

struct Country {
    int32_t id = 0;
    std::string name;
    std::string iso_code;
    int32_t numeric_code = 0;

    static Country FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

struct Role {
    std::string name;
    std::string teaser;

    static Role FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

struct AccountType {
    int32_t id = 0;
    std::string name;

    static AccountType FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

struct Organization {
    int32_t id = 0;
    std::string title;
    std::string email;
    std::string telephone;
    std::string address;
    std::string postal_code;
    std::string city;
    std::string state;
    std::string logo;
    std::optional<Data::Country> country;
    int32_t created_at = 0;
    int32_t updated_at = 0;

    static Organization FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

}  // namespace Mindloft::REST::Data
