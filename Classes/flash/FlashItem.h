#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Input/Touch.h"
#include "flash/SymbolItem.h"

class b2World;

namespace flash {

class BodySymbol;
class ComboImage;
class MyParallax;
struct Document;

/// An animation document: the root of the node tree that a ".fl" file describes.
///
/// A new document rests on frame 0, while the movie clips in it play. Its symbols run on a scheduler of its
/// own (`getScheduler`), whose time scale therefore speeds the whole document up. A file that is missing or
/// damaged is logged as an error, and gives a document with whatever could be read.
class FlashItem : public MySpriteBatchNode, public Element, public engine::TouchListener {
public:
    /// Loads the file `name` of a package folder such as "gui". Autoreleased, and never null.
    static FlashItem* createItemFromApp(const std::string& folder, const std::string& name);
    /// The same from a folder of the writable directory.
    static FlashItem* createItemFromWp(const std::string& folder, const std::string& name);
    /// Loads the atlases now and the rest in a later frame, once every atlas has its texture; the listener
    /// hears of each frame's step. The caller owns the document until it is handed to `loaded`; its size
    /// and node list are set just after that call.
    static FlashItem* createItemFromApping(const std::string& folder, const std::string& name,
                                           LoadListener* listener);
    /// Stops the steps of `createItemFromApping`.
    void cancelLoad();

    FlashItem(std::string folder, const std::string& name);
    FlashItem(const FlashItem& other);
    ~FlashItem() override;

    /// An autoreleased copy; no file is read.
    FlashItem* copy() const;

    // Files.
    static const char* getVersion() { return "1.89"; }
    /// Reports data that is of a later generation than the program.
    static void versionCheck(const Document& settings);
    const std::string& getFolder() const { return folder_; }
    const std::string& getDocumentName() const { return documentName_; }
    std::string getResPath(const std::string& file) const { return getResPath("", file); }
    std::string getResPath(const std::string& subFolder, const std::string& file) const;
    ComboImage* loadImage(const std::string& name);
    /// The texture of the named atlas; null for `kNoBatch`.
    engine::Texture* batchTexture(const std::string& name);
    /// Those of the atlases loaded so far.
    std::vector<engine::Texture*> atlasTextures() const;
    void setAliasTexParameters();
    void setAntiAliasTexParameters();

    // Parts. A path is a symbol's name, or its parent symbol's name, "/" and its own.
    /// Null when there is none, and that is remembered too.
    SymbolItem* findSymbol(const std::string& path);
    SymbolItem* findSymbolWidthVisible(const std::string& path);
    std::vector<SymbolItem*> findSymbols(const std::string& path);
    /// The timelines, then the text fields, then the bitmaps, then whatever was added later.
    std::vector<Node*> getAllNode() override;
    void buildAllNode();
    /// Sets the content size to that of the box around the children.
    void analySize();
    /// Walks the tree breadth first, and counts its nodes.
    int test();

    bool isTouchSymbol(engine::Point point, const std::string& name);
    bool isTouchTextItem(engine::Point point, const std::string& name);
    /// Adds copies beside the symbol. With `centre` they are numbered, and laid out with it in a row.
    void copySymbolItem(const std::string& name, int count, bool centre);
    /// Takes the symbol out of the document, and gives it autoreleased.
    SymbolItem* getSymbolItemWithNoParent(const std::string& name);
    void setOnlySymbolShow(const std::string& name);

    // Touches.
    /// The listener is held until the document leaves the scene; null ends the routing. Entering the scene
    /// resets the terms to priority 0 with swallowing, so set others after the document has entered.
    virtual void setSymbolActionListener(SymbolActionListener* listener, int priority = 0,
                                         bool swallows = true);
    SymbolActionListener* getSymbolActionListener() const { return listener_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    // Tables.
    /// Lays a table view over the symbol `container`, with its lower left corner at the symbol's position.
    /// Its cells are copies of the symbol `cellTemplate`, which is hidden. Null when either is missing.
    MyTableView* initTable(const std::string& container, const std::string& cellTemplate, int count,
                           CellUpdate* cellUpdate, engine::TableViewDelegate* delegate,
                           engine::ScrollDirection direction, DragType dragType, int touchPriority = -1);
    /// Null until `initTable`. Without a name, the first table that is visible, else the first.
    MyTableView* getTable(const std::string& container = {});
    SymbolItem* getSymbolItemTable(const std::string& container = {});
    void removeTable(const std::string& container);

    // Physics.
    /// Builds the bodies and then the joints of the document's symbols.
    std::vector<BodySymbol*> initWorld(b2World& world);
    /// Steps the world, and moves the nodes of its bodies along.
    void runBox2d(float step, b2World& world);
    /// The nodes of the bodies that touch the symbol's.
    std::vector<Node*> isColideWithObstacle(SymbolItem* symbol);

    FlashItem* getFlashItem() override { return this; }
    /// Stops the main timeline only.
    void stop() override;
    /// Also switches the document's tables.
    void setEnable(bool enabled, std::uint8_t level = engine::kOpaque) override;
    /// A document mirrors its child timelines, and not itself.
    void setMirrorX(bool mirrored) override;
    void setMirrorY(bool mirrored) override;

    using MySpriteBatchNode::init;
    using MySpriteBatchNode::setPosition;
    void setPosition(engine::Point position) override;
    void setRotation(float degrees) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(engine::Renderer& renderer) override;

protected:
    bool isDocument() const override { return true; }

private:
    friend class BodySymbol;
    friend class MySpriteBatchNode;

    struct Press {
        engine::Ref<Node> node;
        engine::Point start;
        float seconds = 0;
    };

    FlashItem();

    void openFile(std::string folder, const std::string& name, DocumentReader& reader);
    /// One frame's step of a load that waits for its atlases.
    void loading(std::shared_ptr<DocumentReader>& reader, LoadListener* listener);
    /// What follows the atlases: the library, the batch and the main timeline, shown at frame 0.
    void readContents(DocumentReader& reader);
    void readLibraryItem(DocumentReader& reader);

    void listNode(Node* node);
    void unlistNode(const Node* node);
    std::vector<SymbolItem*> searchPath(const std::string& path) const;
    const std::vector<engine::Ref<SymbolItem>>& cachedSymbols(const std::string& path);

    bool takesTouches() const;
    bool touchBNode(Node& node, const engine::Touch& touch);
    bool touchENode(Node& node, const engine::Touch& touch);
    template <class Part>
    void press(Part* part, const engine::Touch& touch);
    template <class Part>
    void reportMove(Part* part, const engine::Touch& touch);
    template <class Part>
    void reportEnd(Part* part, const engine::Touch& touch);
    void setPressedNode(Node* node);
    /// A long press is told of in every update.
    bool updatesNothingMore() const override { return !listener_ || !(rootPressed_ || press_.node); }
    Node* pressedNode() { return rootPressed_ ? this : press_.node.get(); }

    void setUpParallax();
    void moveBodiesAlong();

    static constexpr int kWaitingForImages = -2;
    static constexpr int kReadingOn = -1;

    std::string folder_;
    std::string documentName_;
    int loadState_ = kReadingOn;
    std::vector<engine::Ref<ComboImage>> images_;

    std::vector<engine::Ref<Node>> allNodes_;
    bool hasAllNodes_ = false;
    std::unordered_map<std::string, std::vector<engine::Ref<SymbolItem>>> symbolsByPath_;
    std::vector<engine::Ref<SymbolItem>> tables_;  // the containers

    zqLib::ZQPPtr<SymbolActionListener> listener_;
    Press press_;
    bool rootPressed_ = false;  // apart from `press_`, since a node must not hold itself

    engine::Ref<engine::Scheduler> drivingScheduler_;  // ticks the document's own while it is on the scene
    std::unique_ptr<MyParallax> parallax_;
    std::vector<engine::Ref<BodySymbol>> bodies_;
    bool hasWorld_ = false;
};

}  // namespace flash
