/*
 * Turns XML text into a tree of elements that remember their source lines, and carries out the
 * templates in it. ParseMarkup gives the tree as written; LoadMarkup also passes it through
 * Expand, which fills in the expressions and leaves the handling of let, repeat, if and else to
 * ForEachChild. The two recurse through each other: ForEachChild picks the children and their
 * variables, and Expand copies each one picked. The Attribute methods then convert values on
 * demand and throw with the attribute's place when one does not fit.
 */
#include "engine/core/markup.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <optional>

#include "engine/core/assets.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

/// Turns pugixml's nodes into elements. It relies on in-place parsing, where a name points into the source.
class Converter {
public:
    Converter(const std::string& source, std::string_view fileName)
        : start(source.data()), file(Location::In(fileName)) {
        // The line ends are collected here because the parser later writes into this same buffer.
        // The buffer must stay in place as long as the converter is used, since `start` points
        // into it.
        for (size_t at = 0; (at = source.find('\n', at)) != source.npos; ++at) lineEnds.push_back(at);
    }

    Location At(size_t offset) const {
        return {file.file, static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()) + 1};
    }

    Element Convert(pugi::xml_node node) const {
        // child_value gives only the first run of text, so text that follows a child element is
        // not kept.
        Element element{
            .name = node.name(), .text = std::string(Trim(node.child_value())), .where = At(node.name() - start)};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            Attribute read{attribute.name(), attribute.value(), At(attribute.name() - start)};
            // Checked before the attribute is added, or it would find itself.
            if (element.Find(read.name)) read.Fail("it is given twice");
            element.attributes.push_back(std::move(read));
        }
        for (const pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
        return element;
    }

private:
    const char* start;
    Location file;
    std::vector<size_t> lineEnds;
};

Attribute Substituted(const Attribute& attribute, const Variables& variables) {
    return {attribute.name, Substitute(attribute.value, variables, attribute.where), attribute.where};
}

/// The values of a <repeat>: a list, or a range such as "0..14" with both ends.
std::vector<std::string> Steps(const Attribute& over) {
    std::vector<std::string> steps;
    if (const size_t dots = over.value.find(".."); dots != over.value.npos) {
        // Each end is wrapped as an attribute so that a bad number is reported with the name and
        // place of the original.
        const int first = Attribute{over.name, over.value.substr(0, dots), over.where}.Int();
        const int last = Attribute{over.name, over.value.substr(dots + 2), over.where}.Int();
        // A range that runs backwards, such as "1..0", gives no steps, so the <repeat> produces
        // nothing.
        for (int i = first; i <= last; ++i) steps.push_back(std::to_string(i));
    } else {
        for (const Attribute& item : over.Items()) steps.push_back(item.value);
    }
    return steps;
}

/// The variables of each turn of a <repeat>. Several attributes step together.
std::vector<Variables> Turns(const Element& repeat, const Variables& outer) {
    if (repeat.attributes.empty()) repeat.Fail("it needs a variable, as in i=\"0..3\"");
    std::vector<Variables> turns;
    for (const Attribute& over : repeat.attributes) {
        // The lists see only the outer variables, not those of the other attributes on the same
        // <repeat>.
        const std::vector<std::string> steps = Steps(Substituted(over, outer));
        // The first attribute sets the number of turns, and each turn starts as a copy of the
        // outer variables. With i="0..1" n="a, b" the turns are i=0, n=a and i=1, n=b.
        if (&over == &repeat.attributes.front()) turns.assign(steps.size(), outer);
        if (steps.size() != turns.size()) over.Fail("the lists of a <repeat> differ in length");
        for (size_t i = 0; i < steps.size(); ++i) turns[i][over.name] = steps[i];
    }
    return turns;
}

}  // namespace

int Attribute::Int() const {
    if (const auto number = ParseNumber<int>(Trim(value))) return *number;
    Fail("a whole number is expected");
}

float Attribute::Float() const {
    // An infinity or NaN is refused even if it parses.
    if (const auto number = ParseNumber<float>(Trim(value)); number && std::isfinite(*number)) return *number;
    Fail("a number is expected");
}

// The order matters: the index of "false" is 0 and that of "true" is 1.
bool Attribute::Bool() const { return Choice({"false", "true"}); }

Vec2 Attribute::Vector() const {
    const std::vector<Attribute> numbers = Items();
    if (numbers.empty() || numbers.size() > 2) Fail("one or two numbers are expected");
    // With one number, front and back are the same item, so "3" gives (3, 3).
    return {numbers.front().Float(), numbers.back().Float()};
}

Color Attribute::Rgba() const {
    if (const auto color = ParseColor(value)) return *color;
    Fail("a colour such as #ffc93c is expected");
}

// Gives the position in `names`, so a caller that casts it to an enum must list them in the enum's
// order. The match is exact, and spaces around the value are not trimmed.
int Attribute::Choice(std::initializer_list<std::string_view> names) const {
    const auto found = std::ranges::find(names, value);
    if (found == names.end()) Fail(fmt::format("one of {} is expected", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

std::vector<Attribute> Attribute::Items() const {
    std::vector<Attribute> items;
    // One comma anywhere makes commas the only separator, so "0 1, 1 0" gives "0 1" and "1 0",
    // which can be split again by their own Items. Empty pieces are dropped, so a trailing comma
    // does no harm.
    for (const std::string_view piece : value.find(',') == value.npos ? Words(value) : Split(value, ','))
        if (!Trim(piece).empty()) items.push_back({name, std::string(Trim(piece)), where});
    return items;
}

void Attribute::Fail(std::string_view message) const {
    throw ContentError(where, fmt::format("{}=\"{}\": {}", name, value, message));
}

const Attribute* Element::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    // Points into `attributes`, so adding an attribute can invalidate it.
    return found == attributes.end() ? nullptr : &*found;
}

const Attribute& Element::operator[](std::string_view attribute) const {
    if (const Attribute* found = Find(attribute)) return *found;
    Fail(fmt::format("'{}' is missing", attribute));
}

void Element::Allow(std::initializer_list<std::string_view> names) const {
    for (const Attribute& attribute : attributes)
        if (std::ranges::find(names, attribute.name) == names.end())
            attribute.Fail(fmt::format("<{}> has no such attribute", name));
}

void Element::Fail(std::string_view message) const {
    throw ContentError(where, fmt::format("<{}>: {}", name, message));
}

Element ParseMarkup(std::string_view xml, std::string_view fileName) {
    // Parsing in place overwrites the text, so it works on a copy. The converter must be made
    // before the parse, while the line ends are still as written.
    std::string source(xml);
    const Converter converter(source, fileName);
    pugi::xml_document document;
    const auto result =
        document.load_buffer_inplace(source.data(), source.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw ContentError(converter.At(result.offset), result.description());
    return converter.Convert(document.document_element());
}

Element LoadMarkup(std::string_view path) { return Expand(ParseMarkup(Assets::Read(path), path), {}); }

Element Expand(const Element& element, const Variables& variables) {
    // The element's own text and attributes use the variables passed in; a <let> among its
    // children does not reach them.
    Element expanded{
        .name = element.name, .text = Substitute(element.text, variables, element.where), .where = element.where};
    expanded.attributes.reserve(element.attributes.size());
    for (const Attribute& attribute : element.attributes)
        expanded.attributes.push_back(Substituted(attribute, variables));
    ForEachChild(element, variables, [&](const Element& child, const Variables& childVariables) {
        expanded.children.push_back(Expand(child, childVariables));
    });
    return expanded;
}

void ForEachChild(const Element& parent, const Variables& variables,
                  const std::function<void(const Element&, const Variables&)>& visit) {
    std::optional<Variables> extended;  // copied only once a <let> needs it
    const Element* previous = nullptr;
    bool tested = false;
    for (const Element& child : parent.children) {
        // Looked up anew for each child, so a <let> affects the siblings after it but not those
        // before.
        const Variables& current = extended ? *extended : variables;
        if (child.name == "let") {
            if (!extended) extended = variables;
            // Attributes are set in order and each can read those before it: a="1" b="{a + 1}"
            // gives b the value 2. They end with this call, so a <let> inside an <if> or <repeat>
            // is not seen outside it.
            for (const Attribute& let : child.attributes) (*extended)[let.name] = Substituted(let, *extended).value;
        } else if (child.name == "repeat") {
            // The children are visited in place, so `visit` receives them as if they stood
            // directly in the parent.
            for (const Variables& turn : Turns(child, current)) ForEachChild(child, turn, visit);
        } else if (child.name == "if") {
            child.Allow({"test"});
            // The test is an expression as it stands, without braces. Its result is kept for an
            // <else> that may follow; nested calls have their own.
            tested = IsTrue(Evaluate(child["test"].value, current, child.where));
            if (tested) ForEachChild(child, current, visit);
        } else if (child.name == "else") {
            // Only the sibling directly before counts, so an element in between, or a second
            // <else>, is an error.
            if (!previous || previous->name != "if") child.Fail("it must follow an <if>");
            if (!tested) ForEachChild(child, current, visit);
        } else {
            visit(child, current);
        }
        previous = &child;
    }
}

}  // namespace engine
