/*
 * Passes each reply of the item service on to a list of listeners. `setEnableManager` makes the
 * manager the service's delegate or withdraws it, and the `rec_` methods hand their reply to
 * `tellAll` with the matching listener method.
 */
#include "Screens/Shop/GameShopHandleManager.h"

#include <algorithm>

void GameShopHandleManager::addGameShopDelegate(GameShopHandleDelegate* listener) {
    if (listener && std::ranges::count(listeners_, listener, &Listener::get) == 0)
        listeners_.emplace_back(listener);
}

void GameShopHandleManager::removeGameShopDelegate(const GameShopHandleDelegate* listener) {
    // Entries are compared by address, so a null argument would drop those whose listener is gone.
    std::erase_if(listeners_, [&](const Listener& entry) { return entry.get() == listener; });
}

void GameShopHandleManager::setEnableManager(bool enabled) {
    if (enabled) {
        ItemServerClass::singleton()->setDelegate(this);
    } else {
        ItemServerClass::singleton()->removeDelegate(this);
    }
}

template <class Reply>
void GameShopHandleManager::tellAll(void (GameShopHandleDelegate::*receive)(const Reply*),
                                    const Reply* reply) {
    // A copy, since a listener may leave when it hears the reply.
    for (const Listener& entry : std::vector(listeners_)) {
        // An entry whose listener is gone gives null and is skipped. One removed during this loop
        // is still in the copy, and hears the reply if it still exists.
        if (GameShopHandleDelegate* listener = entry.get()) (listener->*receive)(reply);
    }
}

void GameShopHandleManager::rec_BuyItem(const GM_Store* reply) {
    tellAll(&GameShopHandleDelegate::rec_BuyItem, reply);
}

void GameShopHandleManager::rec_SellItem(const GM_SellItem* reply) {
    tellAll(&GameShopHandleDelegate::rec_SellItem, reply);
}
