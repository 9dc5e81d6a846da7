#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Tools/ContentCompiler/Art/SvgExpander.h"
#include "Tools/ContentCompiler/Documents/Model.h"

namespace content {

/// Turns the items of a source into parts. docs/content.md describes every key.
class PartBuilder {
public:
    explicit PartBuilder(const Library& library) : library_(library), svg_(library) {}

    /// One item whose repeat keys have been taken. Nothing when it shows nothing, as "art: ~" does.
    std::optional<Part> build(Fields& item);

    /// A document's or a picture's item, as a symbol at rest on the origin.
    Part buildRoot(Fields& item);

    /// The emitters named since the last call.
    std::vector<Value> takeEmitters() { return std::exchange(emitters_, {}); }

private:
    void append(const Value& items, std::vector<Part>& parts);
    std::optional<Part> content(Fields& item);
    std::optional<Part> component(const Value& name, Fields& item);
    Symbol group(Fields& item);
    Drawing drawing(const std::string& kind, const Value& source, Fields& item);
    TextField textField(const Value& name, Fields& item) const;
    void place(Fields& item, Part& part);
    void animate(Fields& item, Part& part) const;

    const Library& library_;
    SvgExpander svg_;
    std::vector<Value> emitters_;
    int depth_ = 0;
};

}  // namespace content
