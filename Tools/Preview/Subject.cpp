/*
 * Loads a document or picture for preview, brings it into the wanted state and can outline and
 * name its parts. A document is first stopped at its frame, then its symbols' frames, texts and
 * tables are set, and pictures are added last. Outlines are measured in world space at the moment
 * of the call, so the subject must be scaled and placed before that.
 */
#include "Tools/Preview/Subject.h"

#include <array>
#include <stdexcept>

#include "Engine/Nodes/DrawNode.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "flash/FlashItem.h"
#include "flash/SymbolItem.h"
#include "flash/TextItem.h"

namespace preview {

using engine::Node;
using engine::Point;

namespace {

constexpr int kTableCells = 12;
constexpr float kNameFontSize = 14;
constexpr engine::Color kNameColour{0, 0, 200};
constexpr engine::ColorFloat kOutlineColour{0, 0, 0.8F, 1};

// Cuts at the first sign, so the value may contain more of them: "title=a=b" gives "title" and
// "a=b".
std::pair<std::string, std::string> split(const std::string& entry) {
    const std::size_t sign = entry.find('=');
    if (sign == std::string::npos)
        throw std::runtime_error("\"" + entry + "\" is not of the form part=value");
    return {entry.substr(0, sign), entry.substr(sign + 1)};
}

void dress(flash::FlashItem& document, const Dressing& dressing) {
    for (const std::string& entry : dressing.frames) {
        const auto [name, frame] = split(entry);
        // The number is read only if a symbol matches; text that does not start with a number then
        // throws.
        for (flash::SymbolItem* symbol : document.findSymbolItems(name, true))
            symbol->gotoAndStop(std::stoi(frame));
    }
    for (const std::string& entry : dressing.texts) {
        const auto [name, text] = split(entry);
        for (flash::TextItem* field : document.findTextItems(name, true))
            field->setString(text);
    }
    for (const std::string& entry : dressing.tables) {
        const auto [name, cellName] = split(entry);
        const flash::SymbolItem* container = document.findSymbol(name);
        const flash::SymbolItem* cell = document.findSymbol(cellName);
        // An unknown name skips the entry instead of failing.
        if (container == nullptr || cell == nullptr) continue;
        // A cell as tall as its container leaves room only beside it: 100 by 100 in 600 by 100
        // scrolls sideways, 300 by 80 in 300 by 600 scrolls up and down.
        const bool isRow = cell->getContentSize().height >= container->getContentSize().height;
        document.initTable(name, cellName, kTableCells, nullptr, nullptr,
                           isRow ? engine::ScrollDirection::Horizontal : engine::ScrollDirection::Vertical,
                           flash::DragType::FreeList);
    }
}

/// Cells are copied from their template without added children, so pictures go in once the cells exist.
void putPictures(Node& node, const std::string& name, const std::string& file) {
    // Children go first, so the new sprite is not walked and no list changes during its own loop.
    for (const auto& child : node.getChildren())
        putPictures(*child, name, file);
    const auto* symbol = dynamic_cast<flash::SymbolItem*>(&node);
    if (symbol != nullptr && symbol->getName() == name) node.addChild(engine::Sprite::create(file), 1);
}

void outline(Node& node, engine::DrawNode& canvas) {
    if (!node.isVisible()) return;
    for (const auto& child : node.getChildren())
        outline(*child, canvas);
    const auto* symbol = dynamic_cast<flash::SymbolItem*>(&node);
    const auto* field = dynamic_cast<flash::TextItem*>(&node);
    const std::string name = symbol != nullptr ? symbol->getName() : field != nullptr ? field->getName() : "";
    // The part directly inside a table cell gets no outline, but its named children already got
    // theirs in the loop above.
    if (name.empty() || dynamic_cast<engine::TableViewCell*>(node.getParent()) != nullptr) return;

    // Parts are centred on their origin, but a table starts there.
    const engine::Size size = node.getContentSize();
    const Point low =
        symbol != nullptr && symbol->getTableView() != nullptr ? Point{} : Point{} - size.center();
    const Point high = low + Point{size.width, size.height};
    // Each corner is converted on its own, so the outline follows rotation and scale. The first
    // corner is repeated to close the line, and the label relies on the top left being at index 3.
    const std::array corners{node.toWorld(high), node.toWorld({high.x, low.y}), node.toWorld(low),
                             node.toWorld({low.x, high.y}), node.toWorld(high)};
    canvas.addLine(corners, 1, kOutlineColour);
    auto* label = engine::Label::create(name, "", kNameFontSize);
    label->setColor(kNameColour);
    label->setAnchorPoint({0, 1});
    label->setPosition(corners[3]);
    canvas.addChild(label);
}

}  // namespace

engine::Ref<Node> loadSubject(const std::string& name, int frame, const Dressing& dressing) {
    if (name.ends_with(".png")) return engine::Sprite::create(name);
    const std::size_t slash = name.rfind('/');
    flash::FlashItem* document = flash::FlashItem::createItemFromApp(
        name.substr(0, slash), name.substr(slash + 1) + (name.ends_with(".fl") ? "" : ".fl"));
    if (document == nullptr) throw std::runtime_error("cannot load " + name);
    // Frames count from zero: 50 in a document of 10 frames becomes 9.
    document->gotoAndStop(std::min(frame, document->getTotalFrames() - 1));
    dress(*document, dressing);
    for (const std::string& entry : dressing.pictures) {
        const auto [part, file] = split(entry);
        putPictures(*document, part, file);
    }
    return document;
}

Node* outlineNames(Node& subject) {
    auto* canvas = engine::make<engine::DrawNode>();
    outline(subject, *canvas);
    return canvas;
}

}  // namespace preview
