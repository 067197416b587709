/*
 * Reads an SVG sheet and cuts it into self-contained documents, one for each picture and look. The
 * constructor parses the text, gathers styles, records which element owns each id, and then checks
 * that the references lead somewhere. `Pieces` and `Preview` rely on that: they wrap markup
 * through `Document`, which follows references and adds the definitions they need. Ids and styles
 * missing here come from the common sheet.
 */
#include "bake/sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

#include "bake/text_file.h"

namespace bake {
namespace {

// `Index` refuses any other data- attribute, so that a misspelt one is reported instead of
// ignored. A new attribute has to be listed here.
constexpr std::string_view kSheetAttributes[] = {"data-box", "data-slice", "data-looks", "data-density", "data-opaque"};
/// Left off the documents we make, which have no size of their own and declare both namespaces.
constexpr std::string_view kDroppedRootAttributes[] = {"width", "height",     "viewBox", "preserveAspectRatio",
                                                       "xmlns", "xmlns:xlink"};

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

bool Is(pugi::xml_node node, std::string_view name) { return node.name() == name; }
// Applied to children of the root. A top-level shape, or a group without an id, shows in the
// preview but is not baked by itself.
bool IsPiece(pugi::xml_node node) { return Is(node, "g") && node.attribute("id"); }

// Raw output has no indentation, so reformatting the space between elements leaves the documents,
// and thus the fingerprints, unchanged.
std::string Markup(pugi::xml_node node) {
    std::ostringstream stream;
    node.print(stream, "", pugi::format_raw);
    return std::move(stream).str();
}

// Commas and white space both separate: "1,2 3" gives three words.
std::vector<std::string> Words(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<std::string> LooksOf(pugi::xml_node group) { return Words(group.attribute("data-looks").value()); }

// The look becomes a class around the markup, so style rules can select by it.
std::string InLook(const std::string& markup, const std::string& look) {
    return fmt::format(R"(<g class="{}">{}</g>)", look, markup);
}

/// The ids that `markup` links to or paints with.
std::set<std::string> References(const std::string& markup) {
    std::set<std::string> ids;
    // The first lead also finds xlink:href, since it matches the end of that name.
    for (const std::string_view lead : {"href=\"#", "url(#", "url('#"}) {
        for (std::size_t at = markup.find(lead); at != std::string::npos; at = markup.find(lead, at)) {
            at += lead.size();
            // The id runs up to the closing quote or bracket: url(#glow) gives "glow".
            ids.insert(markup.substr(at, markup.find_first_of("\"')", at) - at));
        }
    }
    return ids;
}

/// The group without the leading translation that places it on its sheet.
std::string MarkupAboutPivot(pugi::xml_node group) {
    // Works on a copy, because the sheet's own tree still serves the preview and the references.
    pugi::xml_document scratch;
    const pugi::xml_node copy = scratch.append_copy(group);
    const std::string transform = group.attribute("transform").value();
    // "translate(40 60) rotate(10)" becomes "translate(0) rotate(10)". Moving a picture about its
    // sheet therefore does not change its document. A transform that starts with anything else is
    // kept whole.
    if (transform.starts_with("translate"))
        copy.attribute("transform") = ("translate(0)" + transform.substr(transform.find(')') + 1)).c_str();
    return Markup(copy);
}

}  // namespace

// `text` is read through the member `file`, so `file` must stay declared before it. The text is
// kept after parsing because `Origin` counts lines in it.
Sheet::Sheet(std::filesystem::path path, const Sheet* common)
    : file(std::move(path)), common(common), text(ReadText(file)) {
    if (const pugi::xml_parse_result parsed = xml.load_string(text.c_str()); !parsed)
        throw std::runtime_error(fmt::format("{}: {}", Origin(parsed.offset), parsed.description()));

    root = xml.document_element();
    if (!Is(root, "svg")) Fail(root, "the root must be <svg>");
    // The common styles go first, so that at equal specificity the sheet's own rules, appended by
    // `Index`, win.
    if (common) styles = common->styles;
    for (const pugi::xml_node child : root) Index(child, child);
    // Waits until the whole tree is indexed, since a reference may point forward.
    CheckReferences();
}

// A group "button" in ui.svg with the looks "up, down" gives ui/button_up and ui/button_down;
// without looks it gives the one piece ui/button.
std::vector<Piece> Sheet::Pieces() const {
    std::vector<Piece> pieces;
    for (const pugi::xml_node group : root) {
        if (!IsPiece(group)) continue;
        const std::string markup = MarkupAboutPivot(group);
        const std::vector<std::string> looks = LooksOf(group);
        // The group is passed as already included, so a reference to an id inside it does not add
        // a second copy to the definitions.
        if (looks.empty()) pieces.emplace_back(ReadPiece(group)).document = Document(markup, {group});
        for (const std::string& look : looks) {
            Piece& piece = pieces.emplace_back(ReadPiece(group));
            piece.name += "_" + look;
            piece.document = Document(InLook(markup, look), {group});
        }
    }
    return pieces;
}

Image Sheet::Preview(double zoom, const std::string& look) const {
    std::string body;
    Needs included;
    for (const pugi::xml_node child : root) {
        // `Document` brings in the styles and the definitions in use by itself.
        if (Is(child, "style") || Is(child, "defs")) continue;
        const std::vector<std::string> looks = LooksOf(child);
        body += looks.empty() ? Markup(child) : InLook(Markup(child), Contains(looks, look) ? look : looks.front());
        included.push_back(child);
    }
    const std::string document = Document(body, included);

    // The viewBox wins over width and height. If neither gives a positive size, the view is what
    // the drawing covers.
    Box view{0, 0, root.attribute("width").as_double(), root.attribute("height").as_double()};
    if (const auto box = Numbers(root, "viewBox", 4); !box.empty()) view = {box[0], box[1], box[2], box[3]};
    if (view.width <= 0 || view.height <= 0) view = MeasureSvg(document);
    // Rounded up: a view 33 wide at zoom 1.5 becomes 50 texels.
    return RenderSvg(document, view, static_cast<int>(std::ceil(view.width * zoom)),
                     static_cast<int>(std::ceil(view.height * zoom)));
}

void Sheet::Index(pugi::xml_node node, pugi::xml_node owner) {
    if (Is(node, "style")) styles += Markup(node);
    if (Is(node, "text")) Fail(node, "<text> is not baked: words come from labels");
    std::set<std::string_view> seen;
    // The parser accepts a repeated attribute, so it is caught here.
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (!seen.insert(name).second) Fail(node, fmt::format("{} is given twice", name));
        if (name.starts_with("data-") && !Contains(kSheetAttributes, name))
            Fail(node, fmt::format("unknown attribute {}", name));
    }
    // Unique within this sheet only: an id that the common sheet has too is allowed, and the one
    // here is used.
    if (const pugi::xml_attribute id = node.attribute("id"); id && !owners.emplace(id.value(), owner).second)
        Fail(node, fmt::format("the id '{}' is used twice", id.value()));
    // Children of a top-level <defs> own themselves, so a piece can take one gradient without the
    // rest. Deeper nodes keep their owner: a path inside a group in <defs> belongs to that group,
    // which is then copied whole.
    for (const pugi::xml_node child : node) Index(child, node == owner && Is(node, "defs") ? child : owner);
}

// Once this passes, `CollectNeeds` finds an owner for the ids in this sheet's markup. The common
// sheet has checked its own.
void Sheet::CheckReferences() const {
    for (const std::string& id : References(Markup(root))) {
        if (OwnerOf(id)) continue;
        // An id not found in this spelling is blamed on the end of the text, which keeps the
        // offset in range for `Origin`.
        const auto offset = static_cast<std::ptrdiff_t>(std::min(text.find("#" + id), text.size()));
        throw std::runtime_error(fmt::format("{}: nothing has the id '{}'", Origin(offset), id));
    }
}

pugi::xml_node Sheet::OwnerOf(const std::string& id) const {
    if (const auto found = owners.find(id); found != owners.end()) return found->second;
    // The search starts at this sheet even for references inside common definitions, so a sheet
    // can replace part of one by reusing its id.
    return common ? common->OwnerOf(id) : pugi::xml_node();
}

void Sheet::CollectNeeds(const std::string& markup, Needs& needs) const {
    for (const std::string& id : References(markup)) {
        const pugi::xml_node owner = OwnerOf(id);
        if (Contains(needs, owner)) continue;
        // Added before the recursion, so definitions that refer to each other in a circle do not
        // loop forever.
        needs.push_back(owner);
        CollectNeeds(Markup(owner), needs);
    }
}

// Only the definitions in use go in: parsing is quicker, and an edit rebakes just the pieces it touches.
std::string Sheet::Document(const std::string& body, Needs included) const {
    // What is included at this point already stands in the body; just the entries added after it
    // go into <defs>.
    const std::size_t inBody = included.size();
    // Styles are searched too, because a rule may paint with url(#...).
    CollectNeeds(styles + body, included);
    std::string definitions;
    for (std::size_t i = inBody; i < included.size(); ++i) definitions += Markup(included[i]);

    std::string attributes = R"(xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")";
    // Other root attributes, such as a fill, are inherited by the pictures and have to come along.
    // Changing one rebakes the whole sheet.
    for (const pugi::xml_attribute attribute : root.attributes()) {
        if (!Contains(kDroppedRootAttributes, attribute.name()))
            attributes += fmt::format(R"( {}="{}")", attribute.name(), attribute.value());
    }
    return fmt::format("<svg {}>{}<defs>{}</defs>{}</svg>", attributes, styles, definitions, body);
}

Piece Sheet::ReadPiece(pugi::xml_node group) const {
    Piece piece;
    piece.sheet = file.stem().string();
    piece.name = fmt::format("{}/{}", piece.sheet, group.attribute("id").value());
    piece.origin = Origin(group.offset_debug());
    piece.opaque = group.attribute("data-opaque").as_bool();
    // The root comes first, so a group's own density overrides the sheet's, and that overrides the
    // default.
    for (const pugi::xml_node node : {root, group}) {
        if (const auto density = Numbers(node, "data-density", 1); !density.empty()) piece.density = density[0];
        if (piece.density <= 0) Fail(node, "data-density must be above 0");
    }
    if (const auto box = Numbers(group, "data-box", 4); !box.empty()) {
        // `Piece::Fingerprint` relies on this: it writes a missing box as zeros, which no real box
        // can equal.
        if (box[2] <= 0 || box[3] <= 0) Fail(group, "data-box needs a width and a height above 0");
        piece.box = {box[0], box[1], box[2], box[3]};
    }
    // `Numbers` returns either nothing, which leaves the slice at zero, or exactly four values, so
    // the copy fits.
    std::ranges::copy(Numbers(group, "data-slice", piece.slice.size()), piece.slice.begin());
    return piece;
}

// Empty means that the attribute is absent. One that is present but has the wrong count, or none,
// is an error.
std::vector<double> Sheet::Numbers(pugi::xml_node node, const char* attribute, std::size_t count) const {
    if (!node.attribute(attribute)) return {};
    std::vector<double> numbers;
    bool wellFormed = true;
    for (const std::string& word : Words(node.attribute(attribute).value())) {
        char* end = nullptr;
        numbers.push_back(std::strtod(word.c_str(), &end));
        // `strtod` stops at the first character it cannot use, so "12px" ends at the p and is
        // refused.
        wellFormed = wellFormed && *end == '\0';
    }
    if (!wellFormed || numbers.size() != count) Fail(node, fmt::format("{} takes {} number(s)", attribute, count));
    return numbers;
}

// The line is one more than the newlines before `offset`, which must not lie beyond the text.
std::string Sheet::Origin(std::ptrdiff_t offset) const {
    return fmt::format("{}:{}", file.string(), 1 + std::count(text.begin(), text.begin() + offset, '\n'));
}

void Sheet::Fail(pugi::xml_node node, const std::string& message) const {
    throw std::runtime_error(fmt::format("{}: {}", Origin(node.offset_debug()), message));
}

}  // namespace bake
