/*
 * Calls `setDirty` on a node's own class before a setter passes a new placement or visibility on
 * to `Base`. Since the mark comes first, `setDirty` still sees the old values and should only note
 * the change for later.
 */
#pragma once

#include "Engine/Base/Geometry.h"

namespace flash {

/// A node class `Base` that calls `Self::setDirty` whenever it is placed anew, shown or hidden.
template <class Self, class Base>
class MarksChanges : public Base {
public:
    using Base::Base;
    using Base::setPosition;

    // A value that the node already has moves nothing, and marks nothing either.
    void setPosition(engine::Point position) override {
        if (!engine::sameBits(position, Base::getPosition())) marked().Base::setPosition(position);
    }
    void setRotation(float degrees) override {
        if (!engine::sameBits(degrees, Base::getRotation())) marked().Base::setRotation(degrees);
    }
    void setScale(float scale) override {
        // Both axes are set, so one that differs is enough: a node scaled 2 by 1 still changes
        // when given 2.
        if (!engine::sameBits(scale, Base::getScaleX()) || !engine::sameBits(scale, Base::getScaleY()))
            marked().Base::setScale(scale);
    }
    void setScaleX(float scale) override {
        if (!engine::sameBits(scale, Base::getScaleX())) marked().Base::setScaleX(scale);
    }
    void setScaleY(float scale) override {
        if (!engine::sameBits(scale, Base::getScaleY())) marked().Base::setScaleY(scale);
    }
    void setSkewX(float degrees) override {
        if (!engine::sameBits(degrees, Base::getSkewX())) marked().Base::setSkewX(degrees);
    }
    void setSkewY(float degrees) override {
        if (!engine::sameBits(degrees, Base::getSkewY())) marked().Base::setSkewY(degrees);
    }
    // The anchor point and the content size are not compared, so each call marks the node, even
    // with an unchanged value.
    void setAnchorPoint(engine::Point anchor) override { marked().Base::setAnchorPoint(anchor); }
    void setContentSize(engine::Size size) override { marked().Base::setContentSize(size); }
    void setVisible(bool visible) override {
        if (visible != Base::isVisible()) marked().Base::setVisible(visible);
    }

private:
    // The cast requires `Self` to derive from this very instantiation. Callers name `Base::` on
    // the result, which bypasses the virtual call and keeps an override from calling itself.
    MarksChanges& marked() {
        static_cast<Self*>(this)->setDirty();
        return *this;
    }
};

}  // namespace flash
