#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// A dictionary that keeps the order in which its keys were added, as its saved text does.
template <class T>
struct SavedDictionary : std::vector<std::pair<std::string, T>> {
    using std::vector<std::pair<std::string, T>>::vector;

    const T* Find(std::string_view key) const
    {
        for (const auto& entry : *this)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }

    /// Adds a missing key.
    T& operator[](std::string_view key)
    {
        for (auto& entry : *this)
            if (entry.first == key)
                return entry.second;
        return this->emplace_back(key, T{}).second;
    }
};

/// Lists and dictionaries as texts in the preference store. Setting does not flush. `defaultValue` is the text that
/// stands in for a missing key, and for a malformed one, which is logged. Texts must not contain the separators.
class PlayerPrefsExtension {
public:
    using TupleList = std::vector<std::pair<std::string, int>>;
    using TupleGroups = std::vector<std::pair<int, TupleList>>;

    /// "a,b". The empty text is one empty item.
    static std::vector<std::string> GetListString(std::string_view savePlace, std::string_view defaultValue = "");
    static void SetListString(std::string_view savePlace, const std::vector<std::string>& value);
    /// As `GetListString`, but the empty text is no item.
    static std::vector<std::string> GetNames(std::string_view savePlace);

    /// "1,2"
    static std::vector<int> GetListInt(std::string_view savePlace, std::string_view defaultValue = "");
    static void SetListInt(std::string_view savePlace, const std::vector<int>& value);
    /// As `GetListInt`, for a list of indexes: a negative entry, which indexes nothing, is logged and read as 0.
    static std::vector<int> GetIndexList(std::string_view savePlace);

    /// "a:1;b:2"
    static SavedDictionary<int> GetDictionary(std::string_view place, std::string_view defaultValue = "");
    static void SetDictionary(std::string_view place, const SavedDictionary<int>& dic);

    /// "a:1-2;b:"
    static SavedDictionary<std::vector<int>> GetDictionaryValueListInt(std::string_view place,
                                                                       std::string_view defaultValue = "");
    static void SetDictionaryValueListInt(std::string_view place, const SavedDictionary<std::vector<int>>& dic);

    /// "a:1;a:2"
    static TupleList GetTupleList(std::string_view place, std::string_view defaultValue = "");
    static void SetTupleList(std::string_view place, const TupleList& tuple);

    /// "1|a:2;b:3;/4|c:5;"
    static TupleGroups GetTupleForAutoGen(std::string_view place, std::string_view defaultValue = "");
    static void SetTupleForAutoGen(std::string_view place, const TupleGroups& tuple);
};

} // namespace kivra
