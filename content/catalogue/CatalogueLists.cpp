#include "content/catalogue/CatalogueLists.h"

#include "content/catalogue/CatalogueJson.h"
#include "platform/log/Log.h"

namespace tessel {
namespace {

using platform::json::Json;

template <class Record>
std::optional<std::vector<std::shared_ptr<Record>>> ReadContents(const Json& category) {
    platform::json::JsonReader r(category);
    const Json* contents = r.Find("contents");
    if (contents == nullptr || !contents->is_array()) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<Record>> items;
    items.reserve(contents->size());
    for (const Json& item : *contents) {
        if (item.is_object()) {
            items.push_back(std::make_shared<Record>(Record::FromJson(item)));
        }
    }
    return items;
}

template <class Category>
void ReadNames(const Json& json, Category& category) {
    platform::json::JsonReader r(json);
    catalogue_json::ReadText(r, "public_token", category.PublicToken);
    catalogue_json::ReadText(r, "name", category.Name);
}

template <class Category>
platform::json::OrderedJson WriteCategory(const Category& category) {
    platform::json::OrderedJsonWriter w;
    catalogue_json::WriteText(w, "public_token", category.PublicToken);
    catalogue_json::WriteText(w, "name", category.Name);
    if (category.Contents) {
        auto array = platform::json::OrderedJson::array();
        for (const auto& item : *category.Contents) {
            array.push_back(item->ToJson());
        }
        w.Write("contents", array);
    }
    return w.Take();
}

template <class Category>
std::optional<std::vector<Category>> ParseCategories(std::string_view text, std::string& error) {
    auto json = platform::json::Parse(text, &error);
    if (!json) {
        return std::nullopt;
    }
    if (!json->is_array()) {
        error = "expected an array of categories, got " + std::string(json->type_name());
        return std::nullopt;
    }
    std::vector<Category> categories;
    categories.reserve(json->size());
    for (size_t i = 0; i < json->size(); ++i) {
        const Json& item = (*json)[i];
        if (!item.is_object()) {
            platform::Log::Error("Item " + std::to_string(i) +
                                 " of the catalogue answer is not a category (" + item.type_name() +
                                 "); skipped");
            continue;
        }
        categories.push_back(Category::FromJson(item));
    }
    return categories;
}

}  // namespace

ApiVideoCategory ApiVideoCategory::FromJson(const Json& json) {
    ApiVideoCategory category;
    ReadNames(json, category);
    category.Contents = ReadContents<ApiVideo>(json);
    return category;
}

platform::json::OrderedJson ApiVideoCategory::ToJson() const {
    return WriteCategory(*this);
}

ApiAppCategory ApiAppCategory::FromJson(const Json& json) {
    ApiAppCategory category;
    ReadNames(json, category);
    category.Contents = ReadContents<AppContent>(json);
    return category;
}

platform::json::OrderedJson ApiAppCategory::ToJson() const {
    return WriteCategory(*this);
}

std::optional<std::vector<ApiVideoCategory>> ParseVideoCategories(std::string_view text, std::string& error) {
    return ParseCategories<ApiVideoCategory>(text, error);
}

std::optional<std::vector<ApiAppCategory>> ParseAppCategories(std::string_view text, std::string& error) {
    return ParseCategories<ApiAppCategory>(text, error);
}

}  // namespace tessel
