/*
 * Unwraps backend answers whose payload sits under a data member. Envelope supplies the field and
 * both JSON directions for the plain ones, and the structs derived from it add at most an
 * accessor; GameData and GameCategoriesData also carry meta and declare their own conversions.
 * Accessors differ on absence: some hand out the optional, others replace a missing payload with
 * an empty list.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/json/Json.h"
#include "training/platform/backend/Game.h"
#include "training/platform/backend/GameCategory.h"
#include "training/platform/backend/Language.h"
#include "training/platform/backend/RecordJson.h"
#include "training/platform/backend/ReferenceRecords.h"
#include "training/platform/backend/Session.h"
#include "training/platform/backend/User.h"
#include "training/platform/backend/Wod.h"

// The envelopes most answers wrap their payload in: one member `data`, for some also `meta`.
namespace Mindloft::REST::Data {

// Self is the derived struct itself, so FromJson returns that type and not the base. An absent
// payload leaves data empty and is left out again when written.
template <class Self, class Payload>
struct Envelope {
    std::optional<Payload> data;

    static Self FromJson(const platform::json::Json& json) {
        Self record;
        RecordReader(json).Read("data", record.data);
        return record;
    }
    platform::json::OrderedJson ToJson() const {
        return RecordWriter().Write("data", data, Omit::IfNull).Take();
    }

protected:
    // `data`, or an empty list when absent.
    const Payload& DataOrEmpty() const {
        // One empty payload is shared per instantiation. The reference returned leads either to it
        // or into this envelope, so it must not outlive the envelope.
        static const Payload kNone{};
        return data ? *data : kNone;
    }
};

struct EducationData : Envelope<EducationData, std::vector<Education>> {
    const std::optional<std::vector<Education>>& Educations() const { return data; }
};

struct GendersData : Envelope<GendersData, std::vector<Gender>> {
    const std::optional<std::vector<Gender>>& Genders() const { return data; }
};

struct ProfessionsData : Envelope<ProfessionsData, std::vector<Profession>> {
    const std::optional<std::vector<Profession>>& Professions() const { return data; }
};

struct LanguagesData : Envelope<LanguagesData, std::vector<Language>> {
    const std::optional<std::vector<Language>>& Languages() const { return data; }
};

struct MoodsData : Envelope<MoodsData, std::vector<Mood>> {
    const std::optional<std::vector<Mood>>& Moods() const { return data; }
};

// The type is written Data::User because the accessor of the same name would hide User within the
// struct.
struct UserData : Envelope<UserData, Data::User> {
    const std::optional<Data::User>& User() const { return data; }
};

// Callers cannot tell a missing list from an empty one through Games(); data still shows the
// difference.
struct GamesData : Envelope<GamesData, std::vector<Game>> {
    const std::vector<Game>& Games() const { return DataOrEmpty(); }
};

struct GameCategoryData : Envelope<GameCategoryData, GameCategory> {};
struct GameLevelData : Envelope<GameLevelData, GameLevel> {};
struct SessionData : Envelope<SessionData, Session> {};
struct Momentdata : Envelope<Momentdata, Moment> {};

struct WodData : Envelope<WodData, Data::Wod> {
    const std::optional<Data::Wod>& Wod() const { return data; }
};

struct WodsData : Envelope<WodsData, std::vector<Data::Wod>> {
    const std::vector<Data::Wod>& Wods() const { return DataOrEmpty(); }
};

// The game detail: the game and the user's data for it.
struct GameData {
    // Shared with whoever calls Game(), which writes meta into this same object.
    std::shared_ptr<Data::Game> data;
    std::shared_ptr<GameMeta> meta;

    // None without `data`; otherwise `data`, its Meta set to `meta`.
    std::shared_ptr<Data::Game> Game() const;

    static GameData FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

struct GameCategoriesData {
    std::optional<std::vector<GameCategory>> data;
    std::optional<GameCategoryMeta> meta;

    // Keeps absence visible, unlike Indices.
    const std::optional<std::vector<GameCategory>>& Categories() const { return data; }
    // `meta`'s indices, or an empty list when `meta` is absent.
    const std::vector<GameCategoryIndex>& Indices() const;

    static GameCategoriesData FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
};

}  // namespace Mindloft::REST::Data
