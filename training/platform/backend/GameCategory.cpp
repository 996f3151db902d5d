/*
 * Maps categories, sub-categories and the user's category values to and from JSON. Both category
 * types are filled by ReadCategory, since a sub-category adds no fields of its own, while the two
 * user-side records read and write their keys directly.
 */
#include "training/platform/backend/GameCategory.h"

#include "training/platform/backend/RecordJson.h"

namespace Mindloft::REST::Data {
namespace {

// Takes the base type by reference, so a GameSubCategory can be passed as it is and each FromJson
// still returns its own type. A field added here reaches both types, and needs its counterpart in
// GameCategory::ToJson, which sub-categories inherit.
void ReadCategory(const platform::json::Json& json, GameCategory& record) {
    RecordReader r(json);
    r.Read("id", record.id);
    r.Read("title", record.title);
    r.Read("excerpt", record.excerpt);
    r.Read("body", record.body);
    r.Read("image", record.image);
    r.Read("primary", record.primary);
    r.Read("created_at", record.created_at);
    r.Read("updated_at", record.updated_at);
}

}  // namespace

GameCategory GameCategory::FromJson(const platform::json::Json& json) {
    GameCategory record;
    ReadCategory(json, record);
    return record;
}

GameSubCategory GameSubCategory::FromJson(const platform::json::Json& json) {
    GameSubCategory record;
    ReadCategory(json, record);
    return record;
}

platform::json::OrderedJson GameCategory::ToJson() const {
    RecordWriter w;
    w.Write("id", id)
        .Write("title", title)
        .Write("excerpt", excerpt)
        .Write("body", body)
        .Write("image", image);
    w.Write("primary", primary).Write("created_at", created_at).Write("updated_at", updated_at);
    return w.Take();
}

GameCategoryIndex GameCategoryIndex::FromJson(const platform::json::Json& json) {
    GameCategoryIndex record;
    RecordReader r(json);
    r.Read("id", record.id);
    r.Read("index", record.index);
    r.Read("title", record.title);
    return record;
}

platform::json::OrderedJson GameCategoryIndex::ToJson() const {
    RecordWriter w;
    w.Write("id", id).Write("index", index).Write("title", title);
    return w.Take();
}

const std::vector<GameCategoryIndex>& GameCategoryMeta::Indices() const {
    // Static, so the reference handed out for absent indices outlives the call.
    static const std::vector<GameCategoryIndex> kNone;
    return indices ? *indices : kNone;
}

GameCategoryMeta GameCategoryMeta::FromJson(const platform::json::Json& json) {
    GameCategoryMeta record;
    RecordReader(json).Read("indices", record.indices);
    return record;
}

platform::json::OrderedJson GameCategoryMeta::ToJson() const {
    // Absent indices leave the key out, whereas an empty list is a value and is still written.
    // Indices() returns an empty list for both, so test the optional itself where the difference
    // matters.
    return RecordWriter().Write("indices", indices, Omit::IfNull).Take();
}

}  // namespace Mindloft::REST::Data
