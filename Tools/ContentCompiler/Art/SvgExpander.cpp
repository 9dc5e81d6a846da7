/*
 * Expands a parsed SVG tree into a string by recursive descent. picture and inlined choose a
 * starting element; from there instance binds parameters, copies handles repeats and conditions,
 * element writes the tag and children goes one level down. use and resolve jump to a referenced
 * element and start again at instance. Variables travel down as a Scope argument, while gradients,
 * masks and the like met on the way collect in definitions_. withDefinitions empties that set in
 * front of the finished body, so it has to run after the descent.
 */
#include "Tools/ContentCompiler/Art/SvgExpander.h"

#include <tinyxml2.h>

#include <sstream>
#include <utility>

#include "Tools/ContentCompiler/Art/Paint.h"
#include "Tools/ContentCompiler/Driver/Files.h"
#include "Tools/ContentCompiler/Driver/Job.h"
#include "Tools/ContentCompiler/Source/Expression.h"

namespace content {

using tinyxml2::XMLElement;

namespace {

// Counts levels of elements, whether nested in the source or reached by reference, so ordinary
// groups use up the same allowance. It stops a symbol that uses itself.
constexpr int kDeepestNesting = 64;
constexpr int kMostRepeats = 2000;
constexpr std::string_view kData = "data-";

/// Drawn only through a reference, which copies them in.
const std::set<std::string> kDefinitionTags = {"defs",     "linearGradient", "radialGradient", "pattern",
                                               "clipPath", "mask",           "filter"};

// Serves text and attribute values alike; the double quote is included because tag puts values
// between double quotes. std::to_string gives the character's code, so an ampersand becomes &#38;.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '&' || c == '<' || c == '"') {
            result += "&#" + std::to_string(c) + ';';
        } else {
            result += c;
        }
    }
    return result;
}

// The body is taken as finished markup and is not escaped again. Attributes come out in the map's
// key order, so equal content gives equal text, on which the naming in define depends.
std::string tag(const std::string& name, const std::map<std::string, std::string>& attributes,
                const std::string& body) {
    std::string markup = '<' + name;
    for (const auto& [key, value] : attributes)
        markup += ' ' + key + "=\"" + escaped(value) + '"';
    return markup + '>' + body + "</" + name + '>';
}

/// The data-* attributes that are parameters, in the order written and without the prefix.
std::vector<std::pair<std::string, std::string>> parametersOf(const XMLElement& element) {
    std::vector<std::pair<std::string, std::string>> parameters;
    for (const auto* attribute = element.FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
        const std::string name = attribute->Name();
        if (name.starts_with(kData) && name != "data-repeat" && name != "data-if")
            parameters.emplace_back(name.substr(kData.size()), attribute->Value());
    }
    return parameters;
}

}  // namespace

// One parsed source with an index of its ids. The index points at nodes that xml owns, so a Place
// is good for as long as its File lives; files_ holds them by unique_ptr, which keeps their
// addresses fixed while the map grows.
struct SvgExpander::File {
    File(const std::string& markup, SourceLocation origin) : start(std::move(origin)) {
        if (xml.Parse(markup.c_str()) != tinyxml2::XML_SUCCESS || xml.RootElement() == nullptr)
            throw SourceError(start.file, start.line + xml.ErrorLineNum(),
                              std::string("bad SVG: ") + xml.ErrorName());
        index(*xml.RootElement());
    }

    void index(const XMLElement& element) {
        const char* id = element.Attribute("id");
        if (id != nullptr && !ids.try_emplace(id, &element).second)
            throw SourceError(locate(&element), "the id \"" + std::string(id) + "\" is repeated");
        for (const auto* child = element.FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement())
            index(*child);
    }

    SourceLocation locate(const XMLElement* element) const {
        return {start.file, start.line + element->GetLineNum()};
    }

    SourceLocation start;  // the line before the markup's first
    tinyxml2::XMLDocument xml;
    std::map<std::string, const XMLElement*> ids;
};

SvgExpander::SvgExpander(const Library& library) : library_(library) {}
SvgExpander::~SvgExpander() = default;

std::string SvgExpander::picture(const Value& reference, Fields& arguments) {
    const Place place = find(reference.text(), nullptr, reference.where());
    std::map<std::string, Value> given;
    for (const auto& parameter : parametersOf(*place.element)) {
        // Only declared parameters are taken; the rest stay in `arguments` for the caller. One
        // that is not given is left out, and instance falls back on the default in the markup.
        if (const Value value = arguments.take(parameter.first)) given[parameter.first] = value;
    }
    return withDefinitions(instance(place, library_.globals(), given));
}

std::string SvgExpander::inlined(const Value& markup) {
    const Value source = markup.list().front();
    const int linesBefore = source.source().ends_with('\n') ? 0 : 1;  // a block starts below its key
    const File file("<g>" + source.source() + "</g>",
                    {source.where().file, source.where().line - linesBefore});
    return withDefinitions(children({&file, file.xml.RootElement()}, source.scope()));
}

std::string SvgExpander::withDefinitions(const std::string& body) {
    std::string all;
    for (const std::string& definition : std::exchange(definitions_, {}))
        all += definition;
    return tag("defs", {}, all) + body;
}

const SvgExpander::File& SvgExpander::load(const std::string& path, const SourceLocation& from) {
    std::unique_ptr<File>& file = files_[path];
    if (!file) file = std::make_unique<File>(library_.context().read(path, from), SourceLocation{path, 0});
    return *file;
}

SvgExpander::Place SvgExpander::find(const std::string& reference, const File* near,
                                     const SourceLocation& from) {
    // "tree#leaf" looks for leaf in art/tree.svg and nowhere else. "#leaf" and "leaf" mean the
    // same: the referring file comes first, then the skin files in the order listed, and the first
    // match wins.
    const std::size_t sign = reference.find('#');
    const std::string id = sign == std::string::npos ? reference : reference.substr(sign + 1);
    std::vector<const File*> files;
    if (sign != std::string::npos && sign > 0) {
        files.push_back(&load("art/" + reference.substr(0, sign) + ".svg", from));
    } else {
        if (near != nullptr && near->ids.contains(id)) return {near, near->ids.at(id)};
        for (const std::string& path : library_.context().list("skin", ".svg"))
            files.push_back(&load(path, from));
    }
    for (const File* file : files) {
        if (const auto found = file->ids.find(id); found != file->ids.end()) return {file, found->second};
    }
    throw SourceError(from, "there is no art \"" + reference + "\"");
}

std::string SvgExpander::instance(Place place, const Scope& outer,
                                  const std::map<std::string, Value>& arguments) {
    Scope scope = outer;
    // Defaults are bound one after another with the scope built so far, so a default can refer to
    // a parameter declared before it.
    for (const auto& [name, fallback] : parametersOf(*place.element))
        scope = scope.with(name, arguments.contains(name)
                                     ? arguments.at(name)
                                     : Value::scalar(fallback, place.file->locate(place.element), scope));
    // This also lets through arguments that the element does not declare.
    for (const auto& [name, value] : arguments)
        scope = scope.with(name, value);
    return copies(place, scope);
}

std::string SvgExpander::copies(Place place, const Scope& scope) {
    const SourceLocation where = place.file->locate(place.element);
    if (++depth_ > kDeepestNesting) throw SourceError(where, "the art contains itself");
    const char* repeat = place.element->Attribute("data-repeat");
    const char* condition = place.element->Attribute("data-if");
    const int count = repeat == nullptr ? 1 : Value::scalar(repeat, where, scope).integer(0, kMostRepeats);
    // The enclosing repeat's index stays within reach as j.
    const Scope outer =
        repeat != nullptr && scope.find("i") != nullptr ? scope.with("j", *scope.find("i")) : scope;
    std::string markup;
    for (int i = 0; i < count; ++i) {
        // With a repeat of 3 the copies see i as 0, 1 and 2, and n as 3. The condition is
        // evaluated anew for each copy, so it can leave out some of them.
        const Scope inner = repeat == nullptr ? scope : outer.with("i", i).with("n", count);
        if (condition == nullptr || evaluate(condition, inner, where) != 0) markup += element(place, inner);
    }
    --depth_;
    return markup;
}

std::string SvgExpander::element(Place place, const Scope& scope) {
    const std::string name = place.element->Name();
    Attributes attributes = attributesOf(place, scope);
    if (name == "use") return use(place, std::move(attributes), scope);
    // SVG does not draw a symbol by itself, and a nested svg opens its own viewport; as groups
    // both are drawn in place.
    return tag(name == "svg" || name == "symbol" ? "g" : name, attributes, children(place, scope));
}

std::string SvgExpander::children(Place place, const Scope& scope) {
    std::string markup;
    for (const auto* child = place.element->FirstChild(); child != nullptr; child = child->NextSibling()) {
        if (const XMLElement* inner = child->ToElement()) {
            if (kDefinitionTags.contains(inner->Name())) continue;
            // On an ordinary element data-* attributes declare variables for its content, so it
            // goes through instance. On a use they are arguments for the target, collected after
            // copies has set i, so they can differ from one repeat to the next.
            const bool isUse = std::string_view(inner->Name()) == "use";
            markup += isUse ? copies({place.file, inner}, scope) : instance({place.file, inner}, scope, {});
        } else if (child->ToText() != nullptr) {
            markup += escaped(interpolate(child->Value(), scope, place.file->locate(place.element)));
        }
    }
    return markup;
}

std::string SvgExpander::use(Place place, Attributes attributes, const Scope& scope) {
    const SourceLocation where = place.file->locate(place.element);
    const auto take = [&](const char* key, const char* fallback) {
        const auto entry = attributes.extract(key);
        return entry ? entry.mapped() : fallback;
    };
    const Place target = find(take("href", ""), place.file, where);
    const std::string x = take("x", "0");
    // The shift follows the element's own transform and so happens inside it, as SVG prescribes:
    // an x of 5 under scale(2) moves the picture by 10.
    attributes["transform"] += " translate(" + x + ' ' + take("y", "0") + ')';
    std::map<std::string, Value> arguments;
    for (const auto& [name, value] : parametersOf(*place.element))
        arguments[name] = Value::scalar(value, where, scope);
    return tag("g", attributes, instance(target, scope, arguments));
}

SvgExpander::Attributes SvgExpander::attributesOf(Place place, const Scope& scope) {
    const SourceLocation where = place.file->locate(place.element);
    Attributes attributes;
    for (const auto* attribute = place.element->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
        const std::string name = attribute->Name();
        // An id would occur twice once its element is copied; references go by the names that
        // define gives.
        if (name == "id" || name.starts_with(kData) || name.starts_with("xmlns")) continue;
        attributes[name == "xlink:href" ? "href" : name] = interpolate(attribute->Value(), scope, where);
    }
    if (const auto classes = attributes.extract("class")) {
        std::istringstream names(classes.mapped());
        for (std::string name; names >> name;) {
            const Value style = library_.find("styles", name);
            if (!style) throw SourceError(where, "unknown class \"" + name + "\"");
            // try_emplace keeps what is there, so attributes written on the element beat its
            // classes, and an earlier class beats a later one.
            for (const auto& [key, value] : style.entries())
                attributes.try_emplace(key, value.text());
        }
    }
    for (auto& [name, value] : attributes)
        value = resolve(name, value, place, scope);
    return attributes;
}

std::string SvgExpander::resolve(const std::string& attribute, const std::string& value, Place place,
                                 const Scope& scope) {
    const SourceLocation where = place.file->locate(place.element);
    constexpr std::string_view kUrl = "url(";
    if (value.starts_with(kUrl) && value.ends_with(')')) {
        // Takes "#glow" out of "url(#glow)". The target is expanded with the variables in force
        // here, so one gradient can yield several definitions with different colours.
        const std::string reference = value.substr(kUrl.size(), value.size() - kUrl.size() - 1);
        return define(instance(find(reference, place.file, where), scope, {}));
    }
    if (!value.starts_with('@')) return value;
    const Paint paint = paintNamed(library_, value.substr(1), where);
    // Only fills are graded: a gradient on a level stroke would have no height to run along.
    if (attribute != "fill" || paint.top == paint.bottom) return hex(paint.bottom);
    return define(tag("linearGradient", {{"x2", "0"}, {"y2", "1"}},
                      tag("stop", {{"offset", "0"}, {"stop-color", hex(paint.top)}}, "") +
                          tag("stop", {{"offset", "1"}, {"stop-color", hex(paint.bottom)}}, "")));
}

std::string SvgExpander::define(const std::string& markup) {
    // The digest is taken before the id goes in, so a definition reached twice gets the same name
    // and the set keeps one copy. The id goes right behind the tag's name, at the first space or
    // closing bracket.
    const std::string id = 'd' + digest(markup);
    definitions_.insert(std::string(markup).insert(markup.find_first_of(" >"), " id=\"" + id + '"'));
    return "url(#" + id + ')';
}

}  // namespace content
