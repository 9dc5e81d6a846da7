/*
 * Gathers the definitions that a source file can reach, and expands its parameters and copies.
 * load walks the imports first and fills loaded_, definitions_ and globals_; the constructor runs
 * it on the skin before the file, so later variables can build on earlier ones. Values are
 * evaluated late, so the constructor and find bind them to globals_ after loading. bindParameters
 * and takeCopies build narrower scopes on top of that.
 */
#include "Tools/ContentCompiler/Source/Library.h"

#include "Tools/ContentCompiler/Driver/Files.h"
#include "Tools/ContentCompiler/Driver/Job.h"

namespace content {

namespace {

constexpr int kMostCopies = 2000;

}  // namespace

Library::Library(JobContext& context, const std::string& file) : context_(context) {
    // A skin file may hold nothing but imports, variables and definitions: finish refuses other
    // keys.
    for (const std::string& path : context.list("skin", ".yaml"))
        load(path, {}).finish();
    file_ = load(file, {});
    file_.setScope(globals_);
}

Fields Library::load(const std::string& path, const SourceLocation& from) {
    // The path is marked before the file is read, so imports in a circle end, and a file reached
    // twice defines its names once.
    if (!loaded_.insert(path).second) return Fields(Value());
    Fields fields(Value::parse(context_.read(path, from), path));
    for (const Value& name : fields.take("import").list()) {
        const std::string imported = name.text() + ".yaml";
        // "buttons" is looked for beside the importing file; "ui/buttons" is read as
        // ui/buttons.yaml.
        const bool isSibling = imported.find('/') == std::string::npos;
        load(isSibling ? folderOf(path) + '/' + imported : imported, name.where());
    }
    globals_ = globals_.withAll(fields.take("vars"));
    for (const char* section : {"components", "motions", "palette", "styles"}) {
        for (const auto& [name, definition] : fields.take(section).entries()) {
            const auto [known, isNew] = definitions_.try_emplace({section, name}, definition);
            if (!isNew)
                definition.fail("\"" + name + "\" is already defined in " + known->second.where().file);
        }
    }
    return fields;
}

Value Library::find(const std::string& section, const std::string& name) const {
    const auto found = definitions_.find({section, name});
    return found == definitions_.end() ? Value() : found->second.in(globals_);
}

std::string Library::localised(const Value& words) const {
    if (!words.isMap()) return words.textOr("");
    Fields fields(words);
    if (const Value key = fields.take("key")) {
        fields.finish();
        const auto text = context_.lookUp("text", key.text());
        if (!text) key.fail("there is no text \"" + key.text() + "\"");
        return *text;
    }
    const std::string english = fields.require("en").text();
    const std::string thai = fields.require("th").text();
    fields.finish();
    // This is checked whichever language is wanted; both texts may be empty together.
    if (english.empty() != thai.empty()) words.fail("the translation is missing");
    return context_.language() == "th" ? thai : english;
}

Scope bindParameters(const Library& library, const Value& parameters, Fields& arguments) {
    Scope scope = library.globals();
    // A default sees the globals and the parameters before it, as in {w: 10, h: $w}; an argument
    // keeps the scope it came with.
    for (const auto& [name, fallback] : parameters.entries())
        scope = scope.with(name, arguments.has(name) ? arguments.take(name) : fallback.in(scope));
    return scope;
}

std::vector<Copy> takeCopies(Fields& fields) {
    const Scope outer = fields.map().scope();
    const bool repeats = fields.has("repeat") || fields.has("each") || fields.has("grid");
    const bool isEach = fields.has("each");
    const std::vector<Value> each = fields.take("each").list();
    const Value repeat = fields.take("repeat");
    const std::vector<Value> grid = fields.take("grid").list();
    // Without copies to space, a "step" is left untaken, so that finish can report it.
    const Vec step = repeats ? fields.take("step").vecOr({}) : Vec{};
    const Value let = fields.take("let");
    const Value condition = fields.take("if");

    // One number serves both ways: a grid of 3 is 3 columns by 3 rows.
    const int columns = grid.empty() ? 1 : grid.front().integer(1, kMostCopies);
    int count = grid.empty() ? 1 : columns * grid.back().integer(1, kMostCopies);
    if (repeat) count = repeat.integer(0, kMostCopies);
    if (isEach) count = static_cast<int>(each.size());
    const int rows = (count + columns - 1) / columns;

    std::vector<Copy> copies;
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        // Three copies with a step of 10 lie at -10, 0 and 10.
        Copy copy{repeats ? outer.with("i", i).with("n", count) : outer, step * (i - (count - 1) / 2.0)};
        if (!grid.empty()) {
            copy.scope = copy.scope.with("col", column).with("row", row);
            // With a positive step, row 0 gets the greatest y: for 2 rows the factors are 0.5 and
            // -0.5.
            copy.offset = step * Vec{column - (columns - 1) / 2.0, (rows - 1) / 2.0 - row};
        }
        if (isEach) {
            const Value& element = each[static_cast<std::size_t>(i)];
            copy.scope = copy.scope.with("it", element);
            if (element.isMap()) {
                for (const auto& [name, value] : element.entries())
                    copy.scope = copy.scope.with(name, value);
            }
        }
        // "let" comes after i, col and it so that it can use them, and before "if", which can use
        // its entries. Copies that "if" drops still count in n and in the offsets, so they leave
        // gaps.
        copy.scope = copy.scope.withAll(let.in(copy.scope));
        if (!fields.map().has("if") || condition.in(copy.scope).flag()) copies.push_back(copy);
    }
    return copies;
}

}  // namespace content
