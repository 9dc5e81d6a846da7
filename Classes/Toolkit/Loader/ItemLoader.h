#pragma once

#include <vector>

#include "Engine/Scene/Node.h"

/// One end of two-way links, which go when either end is destroyed.
class CoexistItem {
public:
    CoexistItem() = default;
    CoexistItem(const CoexistItem&) = delete;
    CoexistItem& operator=(const CoexistItem&) = delete;
    virtual ~CoexistItem() { clearAllCoexistItems(); }

    void addCoexistItem(CoexistItem* other);
    void removeCoexistItem(CoexistItem* other);
    void clearAllCoexistItems();

protected:
    /// In the order of linking.
    const std::vector<CoexistItem*>& coexistItems() const { return linked_; }

private:
    std::vector<CoexistItem*> linked_;
};

/// Something costly to build, such as a list's row. Linking it with an `ItemLoader` queues it.
class BaseLoadItem : public CoexistItem {
public:
    virtual void exeLoad() {}
    /// After it has left the queue; it may delete itself here.
    virtual void endLoad() {}
};

/// Builds the items linked with it one at a time, for as long as it is on the scene.
class ItemLoader : public engine::Node, public CoexistItem {
public:
    /// Joins the parent, if there is one.
    static ItemLoader* create(Node* parent);

    /// Builds the item now, out of turn.
    void exeAssignItem(BaseLoadItem* item);
    int getLoadItemCount() const { return static_cast<int>(coexistItems().size()); }
    /// Null when there is none.
    BaseLoadItem* getLoadItemAtIndex(int index) const;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    /// The seconds between two items. With 0 the whole queue is built at once, last item first.
    float interval = 0.1F;

private:
    void exeLoader();
};
