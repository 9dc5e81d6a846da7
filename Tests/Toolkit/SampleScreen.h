#pragma once

#include "Tests/Support/Game/GameTest.h"
#include "Toolkit/Lock/LockClass.h"
#include "Toolkit/Scenes/HideCoverLayer.h"
#include "flash/FlashItem.h"

/// A menu scene with the buttons "yes" and "no", here renamed "left" and "right", that notes its taps.
class SampleScreen : public HideCoverLayer, public LockClass {
public:
    SampleScreen() : document(flash::FlashItem::createItemFromApp("load", "iq_inadequate.fl")) {
        document->findSymbol("no")->setName("left");
        document->findSymbol("yes")->setName("right");
        document->gotoAndStop(document->getTotalFrames() - 1);
        document->setPosition(getContentSize().center());
        addChild(document);
        document->setSymbolActionListener(this);
        addLockSymbleItemAction(document, this);
    }

    using HideCoverLayer::touchedEnd;
    void touchedEnd(flash::MySpriteBatchNode* symbol, engine::Point /*point*/) override {
        if (symbol->isButton()) taps.push_back(symbol->getName());
    }

    flash::FlashItem* document;
    std::vector<std::string> taps;
};

class SampleScreenTest : public support::GameTest {
protected:
    /// Whether a real tap on the button reaches the screen.
    bool reaches(const std::string& button) {
        screen->taps.clear();
        tap(button);
        return screen->taps == std::vector{button};
    }

    engine::Ref<SampleScreen> screen = show(engine::make<SampleScreen>());
};
