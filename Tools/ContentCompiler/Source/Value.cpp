/*
 * Turns YAML into a tree of nodes that know their place, and pairs each node with the scope in
 * which its variables are looked up. Reading is late: resolved follows a "$name" to the value it
 * stands for, and text and number then hand the source to the expression parser, which may come
 * back here for other variables. Fields notes which keys of a map were taken, so that finish can
 * refuse the rest. Nodes and bindings are shared and const, so a Value can be copied without
 * copying its tree.
 */
#include "Tools/ContentCompiler/Source/Value.h"

#include <yaml-cpp/yaml.h>

#include <cmath>

#include "Tools/ContentCompiler/Source/Expression.h"

namespace content {

struct YamlNode {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    SourceLocation where;
    std::string text;
    bool quoted = false;
    std::vector<std::string> keys;  // of a map, one for each child
    std::vector<std::shared_ptr<const YamlNode>> children;
};

// A scope is a linked list with the newest binding first. A wider scope shares the tail of the
// narrower one, which stays unchanged.
struct Scope::Binding {
    std::string name;
    Value value;
    std::shared_ptr<const Binding> previous;
};

namespace {

using Kind = YamlNode::Kind;

/// An alias inside its own anchor would go on for ever.
constexpr int kDeepestNesting = 200;

std::shared_ptr<const YamlNode> convert(const YAML::Node& yaml, const std::string& file, int depth = 0) {
    auto node = std::make_shared<YamlNode>();
    node->where = {file, yaml.Mark().line + 1};
    if (depth > kDeepestNesting) throw SourceError(node->where, "this is nested too deeply");
    if (yaml.IsScalar()) {
        node->kind = Kind::Scalar;
        node->text = yaml.Scalar();
        // yaml-cpp gives quoted scalars the tag "!", which plain ones lack.
        node->quoted = yaml.Tag() == "!";
    } else if (yaml.IsSequence()) {
        node->kind = Kind::List;
        for (const auto& element : yaml)
            node->children.push_back(convert(element, file, depth + 1));
    } else if (yaml.IsMap()) {
        node->kind = Kind::Map;
        for (const auto& entry : yaml) {
            const std::string key = entry.first.Scalar();
            const SourceLocation where{file, entry.first.Mark().line + 1};
            if (std::ranges::count(node->keys, key) > 0)
                throw SourceError(where, "the key \"" + key + "\" is repeated");
            node->keys.push_back(key);
            // An empty value takes the line of its key, so errors about it have a place.
            node->children.push_back(entry.second.IsNull()
                                         ? std::make_shared<YamlNode>(YamlNode{Kind::Null, where})
                                         : convert(entry.second, file, depth + 1));
        }
    }
    return node;
}

}  // namespace

Scope Scope::with(const std::string& name, const Value& value) const {
    Scope wider;
    wider.last_ = std::make_shared<Binding>(Binding{name, value, last_});
    return wider;
}

Scope Scope::with(const std::string& name, double number) const {
    // The number is stored as text with at most six decimals: 1.0 / 3 becomes 0.333333.
    return with(name, Value::scalar(format(number)));
}

Scope Scope::withAll(const Value& map) const {
    Scope wider = *this;
    // Each entry is bound before it is added, so it sees the ones before it but not itself: {a: 2,
    // b: a * 3} makes b 6, and {a: a + 1} reads the outer a.
    for (const auto& [name, value] : map.entries())
        wider = wider.with(name, value.in(wider));
    return wider;
}

const Value* Scope::find(const std::string& name) const {
    for (const Binding* binding = last_.get(); binding != nullptr; binding = binding->previous.get()) {
        if (binding->name == name) return &binding->value;
    }
    return nullptr;
}

Value Value::parse(const std::string& yaml, const std::string& file) {
    try {
        return {convert(YAML::Load(yaml), file), {}};
    } catch (const YAML::Exception& error) {
        throw SourceError(file, error.mark.line + 1, error.msg);
    }
}

Value Value::scalar(const std::string& text, const SourceLocation& where, const Scope& scope) {
    return {std::make_shared<YamlNode>(YamlNode{Kind::Scalar, where, text}), scope};
}

Value Value::in(const Scope& scope) const {
    // Lists and maps hand their scope down to what is taken from them, so the new scope reaches
    // the whole tree.
    return {node_, scope};
}

const Value& Value::resolved() const {
    // A text that is a "$name" and nothing more is followed, which lets a variable stand for a
    // list or a map; "$size + 1" is left to evaluate. The variable keeps its own scope. The
    // reference leads to this value or into the bindings of a scope, so it must not outlive them.
    if (!node_ || !node_->text.starts_with('$')) return *this;
    const std::string name = node_->text.substr(1);
    if (name.empty() || nameLength(name) != name.size()) return *this;
    const Value* variable = scope_.find(name);
    if (variable == nullptr) fail("unknown variable \"" + name + "\"");
    return variable->resolved();
}

Value::operator bool() const {
    // Null and missing values are false; 0 and a quoted empty text are there, so they are true.
    return resolved().node_ && resolved().node_->kind != Kind::Null;
}
bool Value::isList() const {
    return *this && resolved().node_->kind == Kind::List;
}
bool Value::isMap() const {
    return *this && resolved().node_->kind == Kind::Map;
}
bool Value::isScalar() const {
    return *this && resolved().node_->kind == Kind::Scalar;
}
bool Value::isQuoted() const {
    return *this && resolved().node_->quoted;
}

const std::string& Value::source() const {
    if (!isScalar()) fail("a single value is expected here");
    return resolved().node_->text;
}

std::string Value::text() const {
    // A variable's text is filled in with the scope that the variable carries, not the one that
    // uses it.
    return interpolate(source(), resolved().scope_, resolved().where());
}

double Value::number() const {
    return evaluate(source(), resolved().scope_, resolved().where());
}

int Value::integer(int least, int most) const {
    // Rounding comes first, so 2.4 passes for 2. The range is checked before the cast, which is
    // undefined for a double that no int can hold.
    const double rounded = std::round(number());
    if (rounded < least || rounded > most)
        fail(format(rounded) + " is not between " + std::to_string(least) + " and " + std::to_string(most));
    return static_cast<int>(rounded);
}

bool Value::flag() const {
    return isScalar() ? number() != 0 : static_cast<bool>(*this);
}

Vec Value::vec() const {
    const std::vector<Value> parts = list();
    if (parts.empty() || parts.size() > 2) fail("[x, y] is expected here");
    // One number serves for both axes: 5 gives {5, 5}.
    return {parts.front().number(), parts.back().number()};
}

int Value::choice(const std::vector<std::string>& choices) const {
    const auto found = std::ranges::find(choices, text());
    if (found != choices.end()) return static_cast<int>(found - choices.begin());
    std::string all;
    for (const std::string& name : choices)
        all += (all.empty() ? "" : ", ") + name;
    fail("\"" + text() + "\" is none of: " + all);
}

std::vector<Value> Value::list() const {
    if (!*this) return {};
    const Value& self = resolved();
    // A single value or a map becomes a list of one, so callers need no separate case for it.
    if (!isList()) return {self};
    std::vector<Value> elements;
    for (const auto& child : self.node_->children)
        elements.push_back({child, self.scope_});
    return elements;
}

Value::Entries Value::entries() const {
    if (!*this) return {};
    if (!isMap()) fail("a map of keys and values is expected here");
    const Value& self = resolved();
    Entries all;
    for (std::size_t i = 0; i < self.node_->keys.size(); ++i)
        all.emplace_back(self.node_->keys[i], Value(self.node_->children[i], self.scope_));
    return all;
}

Value Value::operator[](const std::string& key) const {
    if (!has(key)) return {};
    const Value& self = resolved();
    const auto index = std::ranges::find(self.node_->keys, key) - self.node_->keys.begin();
    return {self.node_->children[static_cast<std::size_t>(index)], self.scope_};
}

bool Value::has(const std::string& key) const {
    return isMap() && std::ranges::count(resolved().node_->keys, key) > 0;
}

SourceLocation Value::where() const {
    // This is the unresolved node, so an error raised by fail points to where "$name" is used, not
    // to where it is defined.
    return node_ ? node_->where : SourceLocation{};
}

void Value::fail(const std::string& reason) const {
    throw SourceError(where(), reason);
}

Fields::Fields(Value map) : map_(std::move(map)) {
    if (map_ && !map_.isMap()) map_.fail("a map of keys and values is expected here");
    if (map_) map_ = map_.list().front();  // past any "$name", so that setScope reaches the map itself
}

Value Fields::take(const std::string& key) {
    // A second take of the same key gives null.
    return taken_.insert(key).second ? map_[key] : Value();
}

Value Fields::require(const std::string& key) {
    Value value = take(key);
    if (!value) map_.fail("the key \"" + key + "\" is missing");
    return value;
}

void Fields::finish() const {
    // Call this after the last take: a key not yet taken counts as unknown.
    for (const auto& [key, value] : map_.entries()) {
        if (!taken_.contains(key)) value.fail("unknown key \"" + key + "\"");
    }
}

std::string format(double number) {
    // 2.500000 becomes 2.5, and 3.000000 becomes "3." and then 3; the point protects the zeros of
    // 100. A tiny negative number ends as -0, which is turned into 0.
    std::string text = std::to_string(number);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}

}  // namespace content
