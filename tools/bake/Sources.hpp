#pragma once

#include "platform/core/Geometry.hpp"

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace larkmoor::bake {

using Element = pugi::xml_node;

/// A mistake in the art. The text begins with the file and the line.
struct BakeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One SVG file. Its ids and classes carry a prefix of its own, so that pieces of several
/// sources can stand in one drawing.
struct Source {
    std::filesystem::path file;
    std::string prefix;
    std::string text;
    pugi::xml_document document;
    std::string css;
    Rect page;

    Element root() const { return document.document_element(); }
    /// Where its movie goes, within the asset folder and without the extension.
    std::string movieName(const std::filesystem::path& artFolder) const;
};

/// The sources of an art folder, each read when it is first wanted.
class Sources {
public:
    explicit Sources(const std::filesystem::path& folder);

    const std::filesystem::path& folder() const { return folder_; }
    std::vector<std::filesystem::path> files() const;

    /// Reads the file, and every source that it refers to.
    const Source& open(const std::filesystem::path& file);
    /// The source that `where` names by a relative path.
    const Source& open(Element where, const std::string& relativePath);

    const Source& sourceOf(Element element) const;
    /// By an id with its prefix, as references hold them.
    Element byId(const std::string& id) const { return ids_.at(id); }

    [[noreturn]] void fail(Element where, const std::string& what) const;

private:
    void parse(Source& source) const;
    void prefixNames(Source& source);
    void resolveReferences(Source& source);
    std::string resolve(Element where, const std::string& reference);
    std::string resolveUrls(Element where, const std::string& value);
    std::string readStyle(Element style) const;

    std::filesystem::path folder_;
    std::map<std::filesystem::path, std::unique_ptr<Source>> sources_;
    std::map<std::string, Element> ids_;
};

/// The element and all within it, in the order of the file.
std::vector<Element> withDescendants(Element element);

/// The id that a `<use>`, or anything else with an `href`, points to; empty if it has none.
std::string linkOf(Element element);

/// The ids in the `url(#...)` references of an attribute or a style sheet.
std::vector<std::string> urlsIn(std::string_view value);

} // namespace larkmoor::bake
