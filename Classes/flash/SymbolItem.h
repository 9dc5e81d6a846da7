#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Widgets/TableView.h"
#include "flash/MySpriteBatchNode.h"
#include "flash/Timeline/Element.h"

namespace flash {

class TweenAction;

/// How a table view comes to rest.
enum class DragType { Pager = 0, FreeList = 1 };

/// A value that the document's author has attached to a symbol; `type` says which member holds it.
struct MySetdata {
    enum class Type { Text = 0, Number = 1, Flag = 2, Texts = 3 };

    Type type = Type::Text;
    std::string text;
    float number = 0;
    bool flag = false;
    std::vector<std::string> texts;
};

/// A button or movie clip that is placed in a document.
///
/// A movie clip plays without end from the start; a button rests on frame 0. A symbol can also stand in for
/// a table view, for which it then provides the cells (see `FlashItem::initTable`).
class SymbolItem : public MySpriteBatchNode,
                   public Element,
                   public PlayListener,
                   public engine::TableViewDataSource {
public:
    enum class Kind { Button = 1, MovieClip = 2 };

    // The frames of a button.
    static constexpr int kRestFrame = 0;
    static constexpr int kPressedFrame = 2;
    static constexpr int kHitFrame = 3;

    /// Reads a symbol of the library, of which the instances are copies.
    SymbolItem(FlashItem& document, Kind kind, DocumentReader& reader);
    SymbolItem(const SymbolItem& other);
    ~SymbolItem() override;

    /// An autoreleased copy of the same class, without a parent.
    virtual SymbolItem* copy() const;

    using MySpriteBatchNode::init;
    /// Reads what sets an instance apart: its name, blend mode, colour transform and custom data.
    void init(DocumentReader& reader) override;

    Kind getKind() const { return kind_; }
    bool isButton() const override { return kind_ == Kind::Button; }

    FlashItem* getFlashItem() override;
    /// The symbol runs on that document's scheduler from then on.
    void setFlashItem(FlashItem* document);
    /// The nearest document among the ancestors.
    FlashItem* findFlashItem() const;

    /// Empty text for a key that the symbol lacks.
    const MySetdata& getMySet(const std::string& key) const;
    void logMySetName() const;

    /// The product of the scales of the node and all its ancestors.
    static float getWorldScale(const Node* node) { return getWorldScaleX(node); }
    static float getWorldScaleX(const Node* node);
    static float getWorldScaleY(const Node* node);
    /// The first shape of the document's layer "path", or null.
    Shape* getPath();
    /// The points of a grid over the symbol, row by row.
    std::vector<engine::Point> getStorage(int columns, int rows) const;

    // The motion tween.
    void initAction(DocumentReader& reader);
    bool hasTween() const { return tween_ != nullptr; }
    void updateInstanceAction(int frame);
    bool isInFrameRange(int frame) const;
    /// Takes a copy of the other's tween, and its timing if that differs.
    void setAction(const SymbolItem& other);
    /// Shares the other's tween.
    void replaceAnimation(const SymbolItem& other);

    // As a button. The document calls these.
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    using MySpriteBatchNode::onTouchEnded;
    bool onTouchEnded(const engine::Touch& touch, SymbolActionListener* listener);
    /// False from a release until its animation is over.
    bool isReady() const { return ready_; }
    /// The release animation is over.
    void end(MySpriteBatchNode* animation) override;

    // As the container of a table view.
    void initTable(SymbolItem* cellTemplate, int count, CellUpdate* cellUpdate,
                   engine::TableViewDelegate* delegate, engine::ScrollDirection direction, DragType dragType,
                   int touchPriority);
    /// Null unless the symbol is a container.
    MyTableView* getTableView() const { return table_; }
    void removeTableView();
    void setTableViewDelegate(engine::TableViewDelegate* delegate);

    /// These three change the count and nothing else.
    void addNumberOfCellsInTableView(int cells) { updateNumberOfCellsInTableView(cellCount_ + cells); }
    void subNumberOfCellsInTableView(int cells) { updateNumberOfCellsInTableView(cellCount_ - cells); }
    void updateNumberOfCellsInTableView(int count) { cellCount_ = count > 0 ? count : 0; }
    /// These three also reload the view; the cells in sight stay where they are.
    void addCell(int cells) { updateCellBy(cellCount_ + cells); }
    void removeCell(int cells) { updateCellBy(cellCount_ - cells); }
    /// False when the table has that many cells already.
    bool updateCellBy(int count);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    int numberOfCellsInTableView(engine::TableView*) override { return cellCount_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    /// A table is updated along with its symbol.
    bool updatesNothingMore() const override { return !table_; }
    void onVisibilityChanged() override { keyFrameOutdated(); }

    /// What `copy` does, for any class of symbol.
    template <class Symbol>
    static Symbol* copyOf(const Symbol& symbol) {
        auto* copy = new Symbol(symbol);
        copy->autorelease();
        return copy;
    }

private:
    /// What the tween last set, at what progress: the timeline shows each of its frames in two or three
    /// updates, and setting the same again would change nothing.
    struct TweenShown {
        float progress = 0;
        engine::Point position;
        float scaleX = 0, scaleY = 0, skewX = 0, skewY = 0, rotation = 0;
        FColor color;

        static TweenShown of(const SymbolItem& symbol, float progress);
        /// Whether the symbol still shows what the tween set at that progress, to the bit.
        bool isShownBy(const SymbolItem& symbol, float progress) const;
    };

    void initMydata(DocumentReader& reader);
    void setTween(TweenAction* tween);
    bool answersTo(const engine::Touch& touch) const;
    void reportRelease(SymbolActionListener* listener);

    Kind kind_;
    engine::WeakRef<FlashItem> document_;
    engine::Ref<TweenAction> tween_;
    std::optional<TweenShown> tweenShown_;  // empty until the tween has set something, and after it restarts
    std::shared_ptr<const std::map<std::string, MySetdata>> customData_;  // shared by copies; null for none

    bool ready_ = true;
    engine::Point releasePoint_;

    engine::WeakRef<MyTableView> table_;        // held by the symbol's parent
    engine::WeakRef<SymbolItem> cellTemplate_;  // held by the document
    int cellCount_ = 0;
};

}  // namespace flash
