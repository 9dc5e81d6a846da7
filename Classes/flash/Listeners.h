#pragma once

#include "Engine/Base/Geometry.h"

namespace engine {
class Node;
struct Touch;
}  // namespace engine

namespace flash {

class FlashItem;
class MySpriteBatchNode;
class MyTableView;
class SymbolItem;
class TextItem;

/// Hears of touches on a document's buttons, named symbols and named text fields; tell them apart by
/// `getName()`.
///
/// Every named part under the finger is reported, outermost first, and so is the document itself when no
/// button takes the end of a touch. The forms without a touch id come for the first finger only. Points
/// are in world space.
class SymbolActionListener {
public:
    virtual ~SymbolActionListener() = default;

    /// Asked last, with the pressed node: false leaves the touch to others.
    virtual bool touchedBegin(engine::Node*, const engine::Touch&) { return true; }

    virtual void touchedBegin(MySpriteBatchNode*) {}
    /// For a button with a release animation, this comes when the animation is over.
    virtual void touchedEnd(MySpriteBatchNode*, engine::Point) {}
    virtual void touchedMove(MySpriteBatchNode*, engine::Point) {}

    virtual void touchedBegin(TextItem*) {}
    virtual void touchedEnd(TextItem*, engine::Point) {}
    virtual void touchedMove(TextItem*, engine::Point) {}

    virtual void touchedBegin(MySpriteBatchNode*, engine::Point, int /*touchId*/) {}
    virtual void touchedEnd(MySpriteBatchNode*, engine::Point, int /*touchId*/) {}
    virtual void touchedMove(MySpriteBatchNode*, engine::Point, int /*touchId*/) {}

    virtual void touchedBegin(TextItem*, engine::Point, int /*touchId*/) {}
    virtual void touchedEnd(TextItem*, engine::Point, int /*touchId*/) {}
    virtual void touchedMove(TextItem*, engine::Point, int /*touchId*/) {}

    /// In every frame of a press, from the first, with the point at which it began.
    virtual void onLongPress(MySpriteBatchNode*, engine::Point, float /*secondsHeld*/) {}
};

/// Follows a timeline's playback. It must also be an `engine::Object`, which the timeline holds until the
/// last pass is over or the timeline leaves the scene.
class PlayListener {
public:
    virtual ~PlayListener() = default;

    virtual void playing(MySpriteBatchNode*) {}
    /// After each pass.
    virtual void end(MySpriteBatchNode*) {}
    /// After the last pass; never for a timeline of one frame.
    virtual void finalEnd(MySpriteBatchNode*) {}
};

/// Fills the cells of a table view. Cells are used again, so set everything that may differ between rows.
class CellUpdate {
public:
    virtual ~CellUpdate() = default;

    virtual void updateCell(MyTableView* table, SymbolItem* cell, int index) = 0;
};

/// Follows a document that is loaded with `FlashItem::createItemFromApping`.
class LoadListener {
public:
    virtual ~LoadListener() = default;

    virtual void loading() {}
    /// The document is autoreleased from here on.
    virtual void loaded(FlashItem* document) = 0;
};

}  // namespace flash
