/*
 * Reads SVG files and rewrites their ids, classes and references so that names from different
 * files do not clash. open() registers a source, parses it, prefixes its names and then resolves
 * its references, which may open further sources in turn. They all share the ids_ map, so a
 * resolved reference needs only a prefixed id and no file name. Elements are pugixml handles into
 * the documents held here, so they are valid only while the Sources lives.
 */
#include "bake/Sources.hpp"

#include "bake/Values.hpp"
#include "platform/core/Files.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <regex>

namespace larkmoor::bake {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void failAt(const Source& source, std::ptrdiff_t offset, const std::string& what) {
    const auto end =
        source.text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(source.text));
    const auto line = 1 + std::count(source.text.begin(), end, '\n');
    throw BakeError(fmt::format("{}:{}: {}", source.file.string(), line, what));
}

bool isLink(pugi::xml_attribute attribute) {
    const std::string_view name = attribute.name();
    return name == "href" || name == "xlink:href";
}

/// Rewrites what stands between each `opening` and the `closing` after it.
std::string rewriteBetween(std::string text, std::string_view opening, std::string_view closing,
                           const std::function<std::string(const std::string&)>& rewrite) {
    for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        at += opening.size();
        // Without a closing mark the stretch runs to the end of the text. The search later goes on
        // behind the replacement, so what rewrite returned is not rewritten again.
        const auto length = std::min(text.find(closing, at), text.size()) - at;
        const std::string replacement = rewrite(text.substr(at, length));
        text.replace(at, length, replacement);
        at += replacement.size();
    }
    return text;
}

std::string unquoted(std::string text) {
    std::erase_if(text, [](char c) { return c == '"' || c == '\'' || c == ' '; });
    return text;
}

std::string prefixSelectors(const std::string& css, const std::string& prefix) {
    static const std::regex CLASS(R"(\.([A-Za-z_]))");
    // Comments are emptied first, since a brace inside one would upset the search for selectors.
    const std::string bare = rewriteBetween(css, "/*", "*/", [](const auto&) { return ""; });
    // Selectors stand between the } of one rule and the { of the next, so an added } lets the
    // first rule match too, and substr takes it off again. With the prefix s1-, .door{fill:red}
    // becomes .s1-door{fill:red}; what stands inside the braces is left alone.
    return rewriteBetween('}' + bare, "}", "{",
                          [&](const std::string& selectors) {
                              return std::regex_replace(selectors, CLASS, '.' + prefix + "$1");
                          })
        .substr(1);
}

} // namespace

std::vector<Element> withDescendants(Element element) {
    std::vector<Element> all{element};
    element.find_node([&](Element node) {
        if (node.type() == pugi::node_element) {
            all.push_back(node);
        }
        return false;
    });
    return all;
}

std::string linkOf(Element element) {
    const std::string link = element.find_attribute(isLink).value();
    return link.starts_with('#') ? link.substr(1) : "";
}

std::vector<std::string> urlsIn(std::string_view value) {
    std::vector<std::string> ids;
    if (value.find("url(#") != std::string_view::npos) {
        // Used only to visit the ids: each is handed back unchanged and the resulting text is
        // dropped.
        rewriteBetween(std::string(value), "url(#", ")",
                       [&](const std::string& id) { return ids.emplace_back(id); });
    }
    return ids;
}

std::string Source::movieName(const fs::path& artFolder) const {
    if (const auto name = root().attribute("data-movie")) {
        return name.value();
    }
    // The paths are compared as text, so artFolder must be canonical like file, as folder() is.
    // Without a data-movie, rooms/hall.svg goes to library/rooms/hall.
    return ("library" / file.lexically_relative(artFolder).replace_extension()).generic_string();
}

Sources::Sources(const fs::path& folder) : folder_(fs::weakly_canonical(folder)) {}

std::vector<fs::path> Sources::files() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
        if (entry.path().extension() == ".svg") {
            files.push_back(entry.path());
        }
    }
    // Directories are walked in no set order.
    std::ranges::sort(files);
    return files;
}

const Source& Sources::open(const fs::path& file) {
    const fs::path path = fs::weakly_canonical(file);
    if (const auto known = sources_.find(path); known != sources_.end()) {
        return *known->second;
    }
    // Entered in the map before parsing, because fail() looks the source up there, and a circle of
    // references must find it instead of reading it again.
    Source& source = *(sources_[path] = std::make_unique<Source>());
    source.file = path;
    // Made from the path within the folder, so it stays the same when the folder moves. The
    // leading s keeps names from starting with a digit, which XML ids may not do.
    source.prefix =
        fmt::format("s{:x}-", checksum(path.lexically_relative(folder_).string()) >> 32);
    parse(source);
    // Its ids are known before its references are followed, so two sources may use each other.
    prefixNames(source);
    resolveReferences(source);
    return source;
}

const Source& Sources::open(Element where, const std::string& relativePath) {
    const fs::path file = sourceOf(where).file.parent_path() / relativePath;
    if (!fs::is_regular_file(file)) {
        fail(where, "there is no file " + relativePath);
    }
    return open(file);
}

// The element must belong to a source already in the map, since the result of the search is used
// unchecked.
const Source& Sources::sourceOf(Element element) const {
    const auto holdsIt = [&](const auto& entry) {
        return entry.second->document == element.root();
    };
    return *std::ranges::find_if(sources_, holdsIt)->second;
}

void Sources::fail(Element where, const std::string& what) const {
    failAt(sourceOf(where), where.offset_debug(), what);
}

void Sources::parse(Source& source) const {
    try {
        source.text = readFile(source.file);
        // White space counts between the spans of a text.
        const auto result = source.document.load_buffer(
            source.text.data(), source.text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
        if (!result) {
            failAt(source, result.offset, result.description());
        }
        // A missing viewBox reads as empty text, which parseRect refuses.
        source.page = parseRect(source.root().attribute("viewBox").value());
    } catch (const FileError& error) {
        failAt(source, 0, error.what());
    } catch (const BadValue& error) {
        failAt(source, 0, std::string("viewBox: ") + error.what());
    }
}

void Sources::prefixNames(Source& source) {
    for (const Element element : withDescendants(source.root())) {
        if (auto id = element.attribute("id")) {
            const std::string prefixed = source.prefix + id.value();
            if (!ids_.emplace(prefixed, element).second) {
                fail(element, fmt::format("the id \"{}\" is taken", id.value()));
            }
            id = prefixed.c_str();
        }
        if (auto classes = element.attribute("class")) {
            std::string prefixed;
            for (const std::string& name : splitWords(classes.value())) {
                // Must agree with prefixSelectors, or the style rules would no longer find their
                // elements.
                prefixed += source.prefix + name + ' ';
            }
            classes = prefixed.c_str();
        }
    }
}

void Sources::resolveReferences(Source& source) {
    for (const Element element : withDescendants(source.root())) {
        if (std::string_view(element.name()) == "style") {
            // readStyle has to take the imports out before resolveUrls runs, which would treat
            // @import url(...) as a reference to an id.
            source.css += resolveUrls(element, prefixSelectors(readStyle(element), source.prefix));
        }
        for (auto attribute : element.attributes()) {
            const std::string value = attribute.value();
            attribute =
                (isLink(attribute) ? resolve(element, value) : resolveUrls(element, value)).c_str();
        }
    }
}

std::string Sources::resolve(Element where, const std::string& reference) {
    const auto hash = reference.find('#');
    if (hash == std::string::npos) {
        fail(where, fmt::format("\"{:.60}\" names no id", reference));
    }
    // With #door the target is the source that holds the reference; hall.svg#door opens hall.svg,
    // relative to that source, and uses its prefix.
    const Source& target = hash == 0 ? sourceOf(where) : open(where, reference.substr(0, hash));
    const std::string id = target.prefix + reference.substr(hash + 1);
    if (!ids_.contains(id)) {
        fail(where, fmt::format("nothing has the id \"{}\"", reference));
    }
    return '#' + id;
}

std::string Sources::resolveUrls(Element where, const std::string& value) {
    // Quotes and spaces go as well, which leaves the plain url(#...) form that urlsIn looks for.
    return rewriteBetween(value, "url(", ")",
                          [&](const std::string& url) { return resolve(where, unquoted(url)); });
}

std::string Sources::readStyle(Element style) const {
    static const std::regex IMPORT(R"(@import\s+url\(([^)]*)\)\s*;)");
    std::string own;
    for (const Element piece : style.children()) {
        own += piece.value();
    }
    std::string imported;
    for (std::sregex_iterator it(own.begin(), own.end(), IMPORT), end; it != end; ++it) {
        try {
            imported += readFile(sourceOf(style).file.parent_path() / unquoted((*it)[1]));
        } catch (const FileError& error) {
            fail(style, fmt::format("{}: {}", (*it)[1].str(), error.what()));
        }
    }
    // Imported rules come first, so that the source's own rules win at equal weight, as in CSS.
    // Imports within an imported sheet are not followed.
    return imported + std::regex_replace(own, IMPORT, "");
}

} // namespace larkmoor::bake
