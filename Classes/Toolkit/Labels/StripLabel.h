#pragma once

#include <optional>
#include <string>

#include "Engine/Scene/Node.h"

namespace engine {
class Sprite;
class SpriteBatch;
}  // namespace engine

/// A line of glyphs cut from a picture of equal cells, anchored at its middle. Its colour and opacity reach
/// the glyphs.
class StripLabel : public engine::Node {
public:
    /// What was last set.
    const std::string& getString() const { return text_; }
    /// A glyph of that cell that is not in use, or else a new one; null for a strip without cells.
    engine::Sprite* getSprByIndex(int cell);

protected:
    StripLabel(const std::string& folder, const std::string& image, int cellCount);

    void show(const std::string& text);
    engine::Size cellSize() const { return cellSize_; }

private:
    /// Nothing for a character that leaves its place empty.
    virtual std::optional<int> cellOf(char character) const = 0;

    engine::SpriteBatch* batch_;
    engine::Size cellSize_;
    std::string text_;
};

/// A number from a strip whose cells are the ten digits and then, as far as it has them, "/", "x", ":" (which
/// also stands for ".") and "-".
class NumberLabel : public StripLabel {
public:
    static NumberLabel* create(const std::string& text, const std::string& folder, const std::string& image,
                               int cellCount);

    NumberLabel(const std::string& folder, const std::string& image, int cellCount)
        : StripLabel(folder, image, cellCount) {}

    void setNumber(const std::string& text) { show(text); }
    /// Of one cell.
    engine::Size getNumberSize() const { return cellSize(); }

private:
    std::optional<int> cellOf(char character) const override;
};

/// A text from a strip with one cell for each character of a given set.
class UserDefLabel : public StripLabel {
public:
    static UserDefLabel* create(const std::string& characters, const std::string& folder,
                                const std::string& image);

    UserDefLabel(const std::string& characters, const std::string& folder, const std::string& image)
        : StripLabel(folder, image, static_cast<int>(characters.size())), characters_(characters) {}

    void setString(const std::string& text) { show(text); }

private:
    std::optional<int> cellOf(char character) const override;

    std::string characters_;
};
