#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "Tools/ContentCompiler/Source/Library.h"

namespace tinyxml2 {
class XMLElement;
}

namespace content {

/// Turns authored SVG into plain, self-contained markup.
///
/// It fills in variables and "@palette" paints, applies the skin's classes, unrolls data-repeat and data-if,
/// and copies in whatever the markup refers to. Definitions are named after their contents, so the results of
/// several calls can be joined in one picture.
class SvgExpander {
public:
    explicit SvgExpander(const Library& library);
    ~SvgExpander();

    /// The picture "file#id" of art/file.svg, or "id" of the skin. The parameters that it declares as data-*
    /// attributes are taken from `arguments`.
    std::string picture(const Value& reference, Fields& arguments);

    /// Markup written in a YAML source, which sees that source's variables.
    std::string inlined(const Value& markup);

private:
    struct File;
    struct Place {
        const File* file;
        const tinyxml2::XMLElement* element;
    };
    using Attributes = std::map<std::string, std::string>;

    const File& load(const std::string& path, const SourceLocation& from);
    Place find(const std::string& reference, const File* near, const SourceLocation& from);
    std::string withDefinitions(const std::string& body);

    std::string instance(Place place, const Scope& outer, const std::map<std::string, Value>& arguments);
    std::string copies(Place place, const Scope& scope);
    std::string element(Place place, const Scope& scope);
    std::string children(Place place, const Scope& scope);
    std::string use(Place place, Attributes attributes, const Scope& scope);
    Attributes attributesOf(Place place, const Scope& scope);
    std::string resolve(const std::string& attribute, const std::string& value, Place place,
                        const Scope& scope);
    std::string define(const std::string& markup);

    const Library& library_;
    std::map<std::string, std::unique_ptr<File>> files_;
    std::set<std::string> definitions_;
    int depth_ = 0;
};

}  // namespace content
