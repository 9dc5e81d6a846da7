#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Tools/ContentCompiler/Driver/SourceError.h"
#include "Tools/ContentCompiler/Source/Geometry.h"

namespace content {

class Value;
struct YamlNode;

/// The variables that a piece of source can see. Immutable: binding a name gives a new scope.
class Scope {
public:
    [[nodiscard]] Scope with(const std::string& name, const Value& value) const;
    [[nodiscard]] Scope with(const std::string& name, double number) const;

    /// Binds every entry of a map; each may use those before it.
    [[nodiscard]] Scope withAll(const Value& map) const;

    const Value* find(const std::string& name) const;

private:
    struct Binding;
    std::shared_ptr<const Binding> last_;
};

/// A piece of a YAML source together with the variables that it can see.
///
/// A scalar that is just "$name" stands for that variable, whatever its shape. Other scalars are evaluated as
/// the reader asks: as an expression by number(), with "$name" and "$(expression)" filled in by text(). A
/// missing or null value is false in a condition. Every accessor throws SourceError on the wrong shape.
class Value {
public:
    using Entries = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    static Value parse(const std::string& yaml, const std::string& file);
    static Value scalar(const std::string& text, const SourceLocation& where = {}, const Scope& scope = {});

    /// The same source under other variables.
    Value in(const Scope& scope) const;
    const Scope& scope() const { return scope_; }

    explicit operator bool() const;
    bool isList() const;
    bool isMap() const;
    bool isScalar() const;
    bool isQuoted() const;

    /// A scalar as it was written.
    const std::string& source() const;
    std::string text() const;
    double number() const;
    int integer(int least, int most) const;
    bool flag() const;

    /// "[x, y]", or one number for both.
    Vec vec() const;

    std::string textOr(const std::string& fallback) const { return *this ? text() : fallback; }
    double numberOr(double fallback) const { return *this ? number() : fallback; }
    Vec vecOr(Vec fallback) const { return *this ? vec() : fallback; }

    /// The position of text() among the choices.
    int choice(const std::vector<std::string>& choices) const;

    /// A list's elements; a lone value counts as a list of one, and null as an empty list.
    std::vector<Value> list() const;
    Entries entries() const;
    Value operator[](const std::string& key) const;
    bool has(const std::string& key) const;

    SourceLocation where() const;
    [[noreturn]] void fail(const std::string& reason) const;

private:
    Value(std::shared_ptr<const YamlNode> node, Scope scope)
        : node_(std::move(node)), scope_(std::move(scope)) {}

    /// Follows "$name". Done on use, because a component's body is read before its parameters are bound.
    const Value& resolved() const;

    std::shared_ptr<const YamlNode> node_;
    Scope scope_;
};

/// Reads a map key by key, so that a key which nobody asked for can be reported as unknown.
class Fields {
public:
    explicit Fields(Value map);

    /// Null when the key is missing or has been taken before.
    Value take(const std::string& key);
    Value require(const std::string& key);
    bool has(const std::string& key) const { return map_.has(key) && !taken_.contains(key); }

    void finish() const;

    const Value& map() const { return map_; }
    void setScope(const Scope& scope) { map_ = map_.in(scope); }

private:
    Value map_;
    std::set<std::string> taken_;
};

/// A number as sources write it: no exponent and no trailing zeros.
std::string format(double number);

}  // namespace content
