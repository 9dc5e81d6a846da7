#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace flash {

class DocumentReader;
class Frame;
class JSNode;

/// What a timeline implements to be driven by its frame scripts. Frames count from 0.
class ScriptFunctoin {
public:
    virtual ~ScriptFunctoin() = default;

    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void gotoAndPlay(int frame) = 0;
    virtual void gotoAndStop(int frame) = 0;
    /// `function` is null when the script defines none of that name.
    virtual void addEventListener(const std::string& event, const JSNode* function) = 0;
};

/// One node of a frame script's syntax tree. The static queries accept null.
class JSNode {
public:
    /// Files hold further types, which carry no value and do nothing.
    enum class Type : std::int16_t {
        Root = 0,
        Property = 33,
        Call = 38,
        Name = 39,
        Number = 40,
        String = 41,
        Function = 109,
        OtherText = -109,
        Block = 129,
        Statement = 133,
        Expression = 134,
    };

    JSNode() = default;
    JSNode(const JSNode&) = delete;
    JSNode& operator=(const JSNode&) = delete;

    /// Reads a child count and that many nodes.
    void readChildren(DocumentReader& reader, int depth);

    Type type() const { return type_; }
    const std::string& text() const { return text_; }
    const std::vector<std::unique_ptr<JSNode>>& children() const { return children_; }
    /// Null when there is no such child.
    const JSNode* child(std::size_t index) const;

    static void run(const JSNode* node, ScriptFunctoin& target);
    /// Runs against the key frame's timeline, if that takes scripts.
    void run(const Frame& frame) const;

    static std::string getStringValue(const JSNode* node);
    static std::string getNameValue(const JSNode* node);
    static float getNumberValue(const JSNode* node);
    static std::string getFunctionName(const JSNode* node);
    static const JSNode* getRoot(const JSNode* node);
    static const JSNode* searchFunctionNode(const JSNode* root, const std::string& name);

private:
    static std::string firstText(const JSNode* node, Type type);
    void call(ScriptFunctoin& target) const;

    Type type_ = Type::Root;
    const JSNode* parent_ = nullptr;
    std::vector<std::unique_ptr<JSNode>> children_;
    float number_ = 0;
    std::string text_;
};

/// The script of a key frame. It never changes once read, so copies of the key frame share it.
class JavaScript {
public:
    explicit JavaScript(DocumentReader& reader);

    const JSNode& root() const { return root_; }

    /// Runs the top-level expression statements, if the key frame's timeline takes scripts.
    void runCommand(const Frame& frame) const;
    /// A script leaves nothing running, so the end of its key frame needs no work.
    void closeCommand() const {}

    /// The first node on the first-child chain from `node` with that text.
    static const JSNode* getNode(const JSNode* node, const std::string& name);

private:
    JSNode root_;
};

}  // namespace flash
