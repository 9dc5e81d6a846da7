#pragma once

#include <map>
#include <set>
#include <string>

#include "Tools/ContentCompiler/Source/Value.h"

namespace content {

class JobContext;

/// The named definitions that one source file can use: the skin's, those of its imports, and its own.
///
/// A name is defined once in each section. Nothing is overridden, so a name means the same on every screen.
class Library {
public:
    /// Loads the skin, then the file with its imports.
    Library(JobContext& context, const std::string& file);

    /// The file's top level, with the definitions already taken from it.
    Fields& file() { return file_; }
    const Scope& globals() const { return globals_; }

    /// A definition of the section "components", "motions", "palette" or "styles"; null when there is none.
    Value find(const std::string& section, const std::string& name) const;

    /// Words as the player reads them: {en: .., th: ..}, {key: table.id}, or a text that needs no
    /// translation.
    std::string localised(const Value& words) const;

    JobContext& context() const { return context_; }

private:
    Fields load(const std::string& path, const SourceLocation& from);

    JobContext& context_;
    std::set<std::string> loaded_;
    std::map<std::pair<std::string, std::string>, Value> definitions_;
    Scope globals_;
    Fields file_{Value()};
};

/// The scope of a component's or a motion's body: each parameter is taken from the arguments or keeps its
/// default.
Scope bindParameters(const Library& library, const Value& parameters, Fields& arguments);

/// One of the copies that the keys "repeat", "each" and "grid" ask for; without them there is just one.
struct Copy {
    Scope scope;  ///< with i, n, it, col and row, and the entries of "let"
    Vec offset;   ///< by "step", centred
};
std::vector<Copy> takeCopies(Fields& fields);

}  // namespace content
