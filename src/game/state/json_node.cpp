/*
 * Wraps the nlohmann parser so that callers meet only JsonNode and JsonError. Parse makes a root
 * that owns the document; Member and Items hand out nodes that point into it and keep it alive.
 * The Read overloads check the type before converting, and a missing node passes through each step
 * without an error.
 */
#include "game/state/json_node.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace game {
namespace {

using Json = nlohmann::json;

const Json& Expect(const std::shared_ptr<const void>& value, bool (Json::*isExpected)() const, const char* expected) {
    // Undoes the type erasure of JsonNode. The pointer must not be null, so callers deal with a
    // missing value first.
    const Json& json = *static_cast<const Json*>(value.get());
    if (!(json.*isExpected)()) throw JsonError(std::string("expected ") + expected + ", found " + json.type_name());
    return json;
}

template <class Number>
Number ToNumber(const std::shared_ptr<const void>& value) {
    if (!value) return 0;
    const auto number = Expect(value, &Json::is_number, "a number").get<double>();
    using Limits = std::numeric_limits<Number>;
    // A double holds each int and unsigned exactly, so the check can precede the cast. For an int,
    // 3.0 passes and 3.5 throws; for an unsigned, -1 throws.
    if (number < Limits::lowest() || number > Limits::max() || (Limits::is_integer && number != std::trunc(number)))
        throw JsonError("a number does not fit its field");
    return static_cast<Number>(number);
}

}  // namespace

JsonNode::JsonNode(const std::shared_ptr<const void>& document, const void* part) {
    // The shared pointer points at the part but owns the document. For a JSON null it stays empty,
    // which makes the node missing.
    if (!static_cast<const Json*>(part)->is_null()) value = {document, part};
}

JsonNode JsonNode::Parse(std::string_view text) {
    const auto document = std::make_shared<const Json>(Json::parse(text, nullptr, /*allow_exceptions=*/false));
    if (document->is_discarded() || document->is_null()) throw JsonError("the text is not JSON");
    return {document, document.get()};
}

JsonNode JsonNode::Member(const char* name) const {
    if (!value) return {};
    const Json& object = Expect(value, &Json::is_object, "an object");
    const auto member = object.find(name);
    return member == object.end() ? JsonNode() : JsonNode(value, &*member);
}

std::vector<JsonNode> JsonNode::Items() const {
    if (!value) return {};
    std::vector<JsonNode> items;
    // A null element still gets a node, so later elements keep their positions.
    for (const Json& item : Expect(value, &Json::is_array, "an array")) items.push_back({value, &item});
    return items;
}

void JsonNode::Read(bool& out) const { out = value && Expect(value, &Json::is_boolean, "true or false").get<bool>(); }
void JsonNode::Read(int& out) const { out = ToNumber<int>(value); }
void JsonNode::Read(unsigned& out) const { out = ToNumber<unsigned>(value); }
void JsonNode::Read(float& out) const { out = ToNumber<float>(value); }

void JsonNode::Read(std::string& out) const {
    out = value ? Expect(value, &Json::is_string, "a text").get<std::string>() : "";
}

}  // namespace game
