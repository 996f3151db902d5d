/*
 * Carries a label and its list of subcategory names to and from JSON; FromJson and ToJson must
 * agree on the keys "label" and "subcategories" for a saved mapping to load again.
 */
#include "content/catalogue/CategoryMapping.h"

#include "content/catalogue/CatalogueJson.h"

namespace tessel {

CategoryMapping CategoryMapping::FromJson(const platform::json::Json& json) {
    CategoryMapping mapping;
    platform::json::JsonReader r(json);
    r.Read("label", mapping.Label);
    r.Read("subcategories", mapping.Subcategories);
    return mapping;
}

platform::json::OrderedJson CategoryMapping::ToJson() const {
    platform::json::OrderedJsonWriter w;
    catalogue_json::WriteText(w, "label", Label);
    w.Write("subcategories", Subcategories);
    return w.Take();
}

}  // namespace tessel
