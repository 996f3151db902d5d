/*
 * Reads and writes the two envelopes that carry meta next to data, through one shared pair of
 * templates, and supplies the accessors that need more than a plain field.
 */
#include "training/platform/backend/Envelopes.h"

namespace Mindloft::REST::Data {
namespace {

// The two envelopes with a `meta` beside their `data`.
template <class T>
T ReadDataAndMeta(const platform::json::Json& json) {
    T record;
    RecordReader r(json);
    r.Read("data", record.data);
    r.Read("meta", record.meta);
    return record;
}

template <class T>
platform::json::OrderedJson WriteDataAndMeta(const T& record) {
    RecordWriter w;
    w.Write("data", record.data, Omit::IfNull).Write("meta", record.meta, Omit::IfNull);
    return w.Take();
}

}  // namespace

std::shared_ptr<Game> GameData::Game() const {
    if (!data) {
        return nullptr;
    }
    // The game is shared, so this changes the stored object itself, even from a const envelope; a
    // null meta clears any earlier one.
    data->Meta = meta;
    return data;
}

GameData GameData::FromJson(const platform::json::Json& json) {
    return ReadDataAndMeta<GameData>(json);
}

platform::json::OrderedJson GameData::ToJson() const {
    return WriteDataAndMeta(*this);
}

const std::vector<GameCategoryIndex>& GameCategoriesData::Indices() const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<GameCategoryIndex> kNone;
    return meta ? meta->Indices() : kNone;
}

GameCategoriesData GameCategoriesData::FromJson(const platform::json::Json& json) {
    return ReadDataAndMeta<GameCategoriesData>(json);
}

platform::json::OrderedJson GameCategoriesData::ToJson() const {
    return WriteDataAndMeta(*this);
}

}  // namespace Mindloft::REST::Data
