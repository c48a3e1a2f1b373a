#pragma once

#include <filesystem>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/data_error.h"
#include "engine/core/assets.h"
#include "foundation/enum_names.h"

namespace tindrel {

/// A value in a JSON data file, read with checks. Whatever is missing, of the wrong type or out of range throws a
/// `DataError` that names the file and the place: "tasks.json: tasks[2].goal must be a whole number from 1 to 99".
///
/// Parsing refuses oversized and deeply nested text. Every value keeps its document alive.
class JsonReader {
public:
    /// That of an asset, so that a data file too large is refused as any other asset.
    static constexpr size_t MAX_BYTES = Assets::MAX_BYTES;
    static constexpr int MAX_DEPTH = 16;

    static JsonReader Open(const std::filesystem::path& file);
    /// `file` only names the text in errors.
    static JsonReader Parse(std::string_view text, std::string file);

    /// A field that this object must have.
    JsonReader Field(std::string_view key) const;
    std::optional<JsonReader> OptionalField(std::string_view key) const;
    /// Refuses any other field, so that a misspelt optional one is noticed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// The entries of a list.
    std::vector<JsonReader> Items(size_t minCount = 0, size_t maxCount = MAX_BYTES) const;
    /// The entries of a list field; none when the field is missing.
    std::vector<JsonReader> OptionalItems(std::string_view key, size_t maxCount = MAX_BYTES) const;

    int Int(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
    float Float(float min = std::numeric_limits<float>::lowest(), float max = std::numeric_limits<float>::max()) const;
    std::string Text() const;

    /// A text that is the name of a member of `E`.
    template <NamedEnum E>
    E Enum() const {
        const std::string name = Text();
        if (const std::optional<E> member = ParseEnum<E>(name)) return *member;
        Fail("has the unknown value \"" + name + "\"");
    }

    /// Refuses this value. The reason continues a sentence that begins with the value's place.
    [[noreturn]] void Fail(const std::string& reason) const;

private:
    struct Document;

    JsonReader(std::shared_ptr<const Document> document, const nlohmann::json& value, std::string place);
    const nlohmann::json& Object() const;

    std::shared_ptr<const Document> _document;
    const nlohmann::json* _value;
    std::string _place;
};

}  // namespace tindrel
