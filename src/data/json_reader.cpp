/*
 * Parses JSON text into one shared, unchanging document and hands out light readers, each pointing
 * at a value inside it and knowing the path to that value. A caller starts from a file or a text,
 * steps down through fields and list entries, and ends at a number or text that is checked before
 * it is converted. Errors of the JSON library are turned into `DataError` on the way, so callers
 * have one type to catch.
 */
#include "data/json_reader.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tindrel {

using nlohmann::json;

struct JsonReader::Document {
    std::string file;
    json root;
};

// `value` must lie inside `document`: the reader keeps only a raw pointer to it, and the shared
// document keeps that pointer valid.
JsonReader::JsonReader(std::shared_ptr<const Document> document, const json& value, std::string place)
    : _document(std::move(document)), _value(&value), _place(std::move(place)) {}

JsonReader JsonReader::Open(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw DataError(name, "cannot be read: " + error.message());

    // One byte past the limit is enough for Parse to refuse it.
    std::string text(std::min<std::uintmax_t>(size, MAX_BYTES + 1), '\0');
    // Binary mode keeps the bytes equal in number to the file size. Where text mode shortens line
    // ends, the read below would fall short and fail.
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(text.data(), std::ssize(text))) throw DataError(name, "cannot be read");
    return Parse(text, name);
}

JsonReader JsonReader::Parse(std::string_view text, std::string file) {
    if (text.size() > MAX_BYTES) throw DataError(file, "is too large");
    // Runs during the parse, so deep nesting stops it early. The `DataError` is no
    // `json::exception` and passes the handler below unchanged.
    const auto limitDepth = [&file](int depth, json::parse_event_t, json&) {
        if (depth > MAX_DEPTH) throw DataError(file, "is nested too deeply");
        return true;
    };
    try {
        json root = json::parse(text, limitDepth);
        const auto document = std::make_shared<const Document>(Document{file, std::move(root)});
        // Refers to the root inside the document, since the local one has been moved from.
        return {document, document->root, ""};
    } catch (const json::exception& error) {
        const std::string_view message = error.what();
        // The library's messages begin with a tag in square brackets, which is cut off. The space
        // after it stays, hence none after the colon. Without a bracket, `npos + 1` is 0 and the
        // message stays whole.
        throw DataError(file, fmt::format("is not valid JSON:{}", message.substr(message.find(']') + 1)));
    }
}

JsonReader JsonReader::Field(std::string_view key) const {
    if (std::optional<JsonReader> field = OptionalField(key)) return *std::move(field);
    Fail(fmt::format("lacks the field \"{}\"", key));
}

std::optional<JsonReader> JsonReader::OptionalField(std::string_view key) const {
    const auto found = Object().find(key);
    // A field that is present but null counts as found, and is then refused by whichever typed
    // read follows.
    if (found == _value->end()) return std::nullopt;
    return JsonReader(_document, *found, _place.empty() ? std::string(key) : fmt::format("{}.{}", _place, key));
}

void JsonReader::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& field : Object().items()) {
        const std::string& key = field.key();
        if (std::ranges::find(keys, key) == keys.end()) Fail(fmt::format("has the unknown field \"{}\"", key));
    }
}

std::vector<JsonReader> JsonReader::Items(size_t minCount, size_t maxCount) const {
    if (!_value->is_array()) Fail("must be a list");
    if (_value->size() < minCount) Fail(fmt::format("must have at least {} entries", minCount));
    if (_value->size() > maxCount) Fail(fmt::format("must have at most {} entries", maxCount));

    std::vector<JsonReader> items;
    // `items.size()` is still the index of this entry, because the reader is built before it is
    // added.
    for (const json& item : *_value) items.push_back({_document, item, fmt::format("{}[{}]", _place, items.size())});
    return items;
}

std::vector<JsonReader> JsonReader::OptionalItems(std::string_view key, size_t maxCount) const {
    const std::optional<JsonReader> field = OptionalField(key);
    return field ? field->Items(0, maxCount) : std::vector<JsonReader>{};
}

int JsonReader::Int(int min, int max) const {
    // Compared as a double, which no 64-bit value can wrap round.
    if (!_value->is_number_integer() || _value->get<double>() < min || _value->get<double>() > max) {
        Fail(fmt::format("must be a whole number from {} to {}", min, max));
    }
    return _value->get<int>();
}

float JsonReader::Float(float min, float max) const {
    // The size is checked as a double first, because a value such as 1e40 does not fit a float.
    // Whole numbers are accepted too.
    if (_value->is_number() && std::abs(_value->get<double>()) <= std::numeric_limits<float>::max()) {
        const float number = _value->get<float>();
        if (number >= min && number <= max) return number;
    }
    Fail(fmt::format("must be a number from {} to {}", min, max));
}

std::string JsonReader::Text() const {
    if (!_value->is_string()) Fail("must be a text");
    return _value->get<std::string>();
}

void JsonReader::Fail(const std::string& reason) const {
    throw DataError(_document->file, _place.empty() ? reason : fmt::format("{} {}", _place, reason));
}

const json& JsonReader::Object() const {
    if (!_value->is_object()) Fail("must be an object");
    return *_value;
}

}  // namespace tindrel
