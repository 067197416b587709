#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/piece.h"

namespace bake {

/// An SVG file whose top-level groups are pictures. Errors in it are thrown with file and line.
class Sheet {
public:
    /// `common` lends its styles and definitions, and must outlive this sheet.
    explicit Sheet(std::filesystem::path file, const Sheet* common = nullptr);

    std::vector<Piece> Pieces() const;
    /// The whole sheet as laid out. Pieces that lack `look` show their first.
    Image Preview(double zoom, const std::string& look) const;

private:
    /// The elements that a document has to contain.
    using Needs = std::vector<pugi::xml_node>;

    void Index(pugi::xml_node node, pugi::xml_node owner);
    void CheckReferences() const;
    pugi::xml_node OwnerOf(const std::string& id) const;
    void CollectNeeds(const std::string& markup, Needs& needs) const;
    std::string Document(const std::string& body, Needs included) const;
    Piece ReadPiece(pugi::xml_node group) const;
    std::vector<double> Numbers(pugi::xml_node node, const char* attribute, std::size_t count) const;
    std::string Origin(std::ptrdiff_t offset) const;
    [[noreturn]] void Fail(pugi::xml_node node, const std::string& message) const;

    std::filesystem::path file;
    const Sheet* common;
    std::string text;
    pugi::xml_document xml;
    pugi::xml_node root;
    std::string styles;
    /// For every id, the definition or top-level element that contains it.
    std::map<std::string, pugi::xml_node> owners;
};

}  // namespace bake
