#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/state/json_node.h"
#include "game/state/json_writer.h"

// JSON of plain records. A record lists its fields once, in the order they are written:
//
//     static void Describe(JsonFields<Mission>& json) { json.Field("key", &Mission::key); ... }
//
// A field is a bool, int, unsigned, float or string, another record, or a vector or array of these.

namespace game {

template <class T>
void WriteJson(JsonWriter& writer, const T& value);
/// Throws `JsonError`.
template <class T>
void ReadJson(const JsonNode& node, T& value);

/// One pass over a record's fields, writing or reading.
template <class Record>
class JsonFields {
public:
    JsonFields(JsonWriter& writer, const Record& source) : writer(&writer), source(&source) {}
    JsonFields(const JsonNode& node, Record& target) : node(&node), target(&target) {}

    template <class T>
    void Field(const char* name, T Record::*member) {
        if (writer) {
            writer->Name(name);
            WriteJson(*writer, source->*member);
        } else {
            ReadJson(node->Member(name), target->*member);
        }
    }

private:
    JsonWriter* writer = nullptr;
    const Record* source = nullptr;
    const JsonNode* node = nullptr;
    Record* target = nullptr;
};

template <class T>
concept JsonScalar = requires(JsonNode node, T value) {
    node.Read(value);
};
template <class T>
concept JsonRecord = requires(JsonFields<T> fields) {
    T::Describe(fields);
};

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
    if constexpr (JsonScalar<T>) {
        writer.Value(value);
    } else if constexpr (JsonRecord<T>) {
        JsonFields<T> fields(writer, value);
        writer.Open('{');
        T::Describe(fields);
        writer.Close('}');
    } else {
        writer.Open('[');
        for (const auto& item : value) WriteJson(writer, item);
        writer.Close(']');
    }
}

template <class T>
void ReadJson(const JsonNode& node, T& value) {
    if constexpr (JsonScalar<T>) {
        node.Read(value);
    } else if constexpr (JsonRecord<T>) {
        JsonFields<T> fields(node, value);
        T::Describe(fields);
    } else {
        std::vector<JsonNode> items = node.Items();
        if constexpr (requires { value.resize(0); }) value.resize(items.size());
        items.resize(value.size());
        for (size_t i = 0; i < items.size(); ++i) ReadJson(items[i], value[i]);
    }
}

template <class T>
std::string ToJson(const T& value) {
    JsonWriter writer;
    WriteJson(writer, value);
    return writer.Text();
}

/// Nothing when the text is not JSON or a member does not fit its field. Members that the text lacks become zero, false
/// or empty, whatever the record's own defaults; members that the record lacks are ignored.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    try {
        T value{};
        ReadJson(JsonNode::Parse(text), value);
        return value;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace game
