#pragma once

#include "Screens/Capsule/PopupTurnEgg3.h"

/// One egg of the carousel. Its document's own timeline brings out the egg's name while it stands in front.
class PopupTurnEgg3::Egg : public engine::Object {
public:
    enum Place { Front = 0, Right = 1, Left = 2 };

    /// Joins the pop-up, at the place that has the number of its part type.
    Egg(engine::Node& popup, int partType);

    flash::FlashItem* getDocument() const { return document_; }
    int getPartType() const { return partType_; }
    int getPlace() const { return place_; }
    bool isMoving() const { return place_ != target_; }
    /// Stands there at once.
    void setPostionAtIndex(int place);
    /// Glides there. The places wrap around.
    void setToPosIndex(int place);
    void left() { setToPosIndex(place_ + 1); }
    void right() { setToPosIndex(place_ - 1); }

    /// The listener hears the end of the last round of shaking, and of the opening.
    void shake(int rounds, flash::PlayListener* listener);
    void open(flash::PlayListener* listener);
    /// Puts the card inside.
    void setItem(engine::Node* card);
    bool isShake(const flash::MySpriteBatchNode* timeline) const { return timeline == whole_; }
    /// Whole, still and empty again. The listener is the one that it may be shaking for.
    void reset(flash::PlayListener* listener);

private:
    void setData(engine::Node& popup, flash::FlashItem* document, int place);
    void arrive();

    flash::FlashItem* document_ = nullptr;
    flash::MySpriteBatchNode* whole_ = nullptr;
    flash::MySpriteBatchNode* bursting_ = nullptr;
    int partType_;
    int place_ = Front;
    int target_ = Front;
};
