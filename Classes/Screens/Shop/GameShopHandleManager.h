#pragma once

#include <vector>

#include "Server/Services/ItemServerClass.h"

/// Hears the replies that a `GameShopHandleManager` passes on.
class GameShopHandleDelegate : public zqLib::WeakListener {
public:
    virtual void rec_BuyItem(const GM_Store* /*reply*/) {}
    virtual void rec_SellItem(const GM_SellItem* /*reply*/) {}
};

/// Shares the item service's one listener among several, which hear each reply in the order they were added.
class GameShopHandleManager : public ItemServerHandleDelegate {
public:
    /// Ignores null, and a listener that it has already.
    void addGameShopDelegate(GameShopHandleDelegate* listener);
    void removeGameShopDelegate(const GameShopHandleDelegate* listener);
    /// Switching off leaves the service alone when another listener has taken over.
    void setEnableManager(bool enabled);

    void rec_BuyItem(const GM_Store* reply) override;
    void rec_SellItem(const GM_SellItem* reply) override;

private:
    using Listener = zqLib::ListenerRef<GameShopHandleDelegate>;

    template <class Reply>
    void tellAll(void (GameShopHandleDelegate::*receive)(const Reply*), const Reply* reply);

    std::vector<Listener> listeners_;
};
