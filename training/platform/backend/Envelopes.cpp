#include "training/platform/backend/Envelopes.h"

namespace Mindloft::REST::Data {

std::shared_ptr<Game> GameData::Game() const {
    if (!data) {
        return nullptr;
    }
    data->Meta = meta;
    return data;
}

GameData GameData::FromJson(const platform::json::Json& json) {
    GameData record;
    RecordReader r(json);
    r.Read("data", record.data);
    r.Read("meta", record.meta);
    return record;
}

platform::json::OrderedJson GameData::ToJson() const {
    RecordWriter w;
    w.Write("data", data, Omit::IfNull).Write("meta", meta, Omit::IfNull);
    return w.Take();
}

const std::vector<GameCategoryIndex>& GameCategoriesData::Indices() const {
    static const std::vector<GameCategoryIndex> kNone;
    return meta ? meta->Indices() : kNone;
}

GameCategoriesData GameCategoriesData::FromJson(const platform::json::Json& json) {
    GameCategoriesData record;
    RecordReader r(json);
    r.Read("data", record.data);
    r.Read("meta", record.meta);
    return record;
}

platform::json::OrderedJson GameCategoriesData::ToJson() const {
    RecordWriter w;
    w.Write("data", data, Omit::IfNull).Write("meta", meta, Omit::IfNull);
    return w.Take();
}

}  // namespace Mindloft::REST::Data
