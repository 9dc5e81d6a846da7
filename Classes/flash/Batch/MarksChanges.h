#pragma once

#include "Engine/Base/Geometry.h"

namespace flash {

/// A node class `Base` that calls `Self::setDirty` whenever it is placed anew, shown or hidden.
template <class Self, class Base>
class MarksChanges : public Base {
public:
    using Base::Base;
    using Base::setPosition;

    void setPosition(engine::Point position) override { marked().Base::setPosition(position); }
    void setRotation(float degrees) override { marked().Base::setRotation(degrees); }
    void setScale(float scale) override { marked().Base::setScale(scale); }
    void setScaleX(float scale) override { marked().Base::setScaleX(scale); }
    void setScaleY(float scale) override { marked().Base::setScaleY(scale); }
    void setSkewX(float degrees) override { marked().Base::setSkewX(degrees); }
    void setSkewY(float degrees) override { marked().Base::setSkewY(degrees); }
    void setAnchorPoint(engine::Point anchor) override { marked().Base::setAnchorPoint(anchor); }
    void setContentSize(engine::Size size) override { marked().Base::setContentSize(size); }
    void setVisible(bool visible) override {
        if (visible != Base::isVisible()) marked().Base::setVisible(visible);
    }

private:
    MarksChanges& marked() {
        static_cast<Self*>(this)->setDirty();
        return *this;
    }
};

}  // namespace flash
