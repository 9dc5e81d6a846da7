#pragma once

#include "Engine/Files/PropertyList.h"

/// Texts by key, from a property list.
class StringTable {
public:
    /// A file that does not load is logged, and leaves no dictionary.
    bool loadStringTable(const std::string& file) {
        dictionary_ = engine::PropertyList::load(file);
        return dictionary_.has_value();
    }

    /// Empty for an unknown key, and without a dictionary.
    std::string getString(const std::string& key) const {
        return dictionary_ ? dictionary_->getString(key) : "";
    }
    const engine::PropertyList* getStringTable() const { return dictionary_ ? &*dictionary_ : nullptr; }

private:
    std::optional<engine::PropertyList> dictionary_;
};
