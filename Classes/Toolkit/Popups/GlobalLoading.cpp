/*
 * Puts a busy layer into the overlay and finds it again through a weak reference, which `start`
 * sets unless one is shown and `stop` empties before removing the layer.
 */
#include "Toolkit/Popups/GlobalLoading.h"

#include "Toolkit/Boxes/Overlay.h"
#include "Toolkit/Popups/PopupLoading.h"

namespace {
engine::WeakRef<GlobalLoading> gLoading;
}

bool GlobalLoading::isShown() {
    return gLoading && Overlay::holds(gLoading);
}

void GlobalLoading::start() {
    if (isShown()) return;
    gLoading = engine::make<GlobalLoading>();
    Overlay::addBackdrop(gLoading);
}

void GlobalLoading::stop() {
    if (GlobalLoading* shown = std::exchange(gLoading, {})) shown->removeFromParent();
}

bool GlobalLoading::init() {
    PopupLoading::create(this)->start();
    return true;
}
