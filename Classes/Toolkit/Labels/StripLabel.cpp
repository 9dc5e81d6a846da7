/*
 * Lays out a line of text as sprites cut from one strip picture. For each character show asks the
 * subclass's cellOf for a cell, takes a glyph of that cell from getSprByIndex and moves on by one
 * cell width. Glyphs are never removed here, only hidden, and serve again when their cell is next
 * needed.
 */
#include "Toolkit/Labels/StripLabel.h"

#include "Engine/Nodes/Sprite.h"
#include "Engine/Nodes/SpriteBatch.h"
#include "ZQLib/CommonFunc.h"

namespace {
enum SignCell { kSlashCell = 10, kTimesCell, kColonCell, kMinusCell };
}

StripLabel::StripLabel(const std::string& folder, const std::string& image, int cellCount) {
    std::string path = folder;
    CommonFunc::fileNameCat(path, image);
    batch_ = engine::SpriteBatch::create(path);
    addChild(batch_);
    // Without a texture or a cell count the cell size keeps its default, and getSprByIndex takes a
    // width of zero to mean that there are no cells.
    if (const engine::Texture* strip = batch_->getTexture(); strip && cellCount > 0)
        cellSize_ = {strip->size().width / static_cast<float>(cellCount), strip->size().height};

    Node::setAnchorPoint({0.5F, 0.5F});
    for (Node* node : {static_cast<Node*>(this), static_cast<Node*>(batch_)}) {
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
    }
}

engine::Sprite* StripLabel::getSprByIndex(int cell) {
    if (cellSize_.width <= 0) return nullptr;
    for (Node* glyph : batch_->getChildren()) {
        // The tag is the cell's number, and being hidden marks a glyph as free.
        if (glyph->isVisible() || glyph->getTag() != cell) continue;
        glyph->setVisible(true);
        glyph->setPosition(0, 0);
        return static_cast<engine::Sprite*>(glyph);
    }
    auto* glyph = engine::Sprite::create(batch_->getTexture(),
                                         {{static_cast<float>(cell) * cellSize_.width, 0}, cellSize_});
    batch_->addChild(glyph, 0, cell);
    return glyph;
}

void StripLabel::show(const std::string& text) {
    text_ = text;
    // Frees the glyphs of the last text first; one left visible would stay on show and could not
    // be used again.
    for (Node* glyph : batch_->getChildren())
        glyph->setVisible(false);

    float left = 0;
    for (const char character : text) {
        const std::optional<int> cell = cellOf(character);
        if (Node* glyph = cell ? getSprByIndex(*cell) : nullptr)
            glyph->setPosition(engine::Point(left, 0) + cellSize_.center());
        // A character without a glyph still takes up its width. With cells 10 wide, "1 2" puts
        // glyphs at 5 and 25 and makes the label 30 wide.
        left += cellSize_.width;
    }
    setContentSize({left, cellSize_.height});
}

NumberLabel* NumberLabel::create(const std::string& text, const std::string& folder, const std::string& image,
                                 int cellCount) {
    auto* label = engine::make<NumberLabel>(folder, image, cellCount);
    label->setNumber(text);
    return label;
}

std::optional<int> NumberLabel::cellOf(char character) const {
    switch (character) {
        case ' ': return std::nullopt;
        case '/': return kSlashCell;
        case 'X':
        case 'x': return kTimesCell;
        case ':':
        case '.': return kColonCell;
        case '-': return kMinusCell;
        // Any character not named above shows as the digit 0; only a space leaves a gap.
        default: return character >= '0' && character <= '9' ? character - '0' : 0;
    }
}

UserDefLabel* UserDefLabel::create(const std::string& characters, const std::string& folder,
                                   const std::string& image) {
    return engine::make<UserDefLabel>(characters, folder, image);
}

std::optional<int> UserDefLabel::cellOf(char character) const {
    // The first match counts, so a character repeated in the set never shows its later cells,
    // though they still count in the strip's width.
    const std::size_t place = characters_.find(character);
    if (place == std::string::npos) return std::nullopt;
    return static_cast<int>(place);
}
