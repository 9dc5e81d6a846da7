#pragma once

#include "Game/GameScene/Effects/EffectBase.h"

// Plain patterns that no kind of piece has at present. What they remove gives the racer nothing.

/// The square of cells around the tapped one, clockwise, and that one last.
class EF_Delete3x3 : public EffectBase {
public:
    using EffectBase::EffectBase;

private:
    void launchEffect(float dt) override;
};

struct LineType {
    enum Type : int { Row = 0, Column = 1, Both = 2 };
};

/// The row or the column of the tapped cell, from there outwards.
class EF_DeleteLine : public EffectBase {
public:
    using EffectBase::EffectBase;

    LineType::Type getLineType() const { return lineType_; }
    void setLineType(LineType::Type type) { lineType_ = type; }

private:
    void launchEffect(float dt) override;

    LineType::Type lineType_ = LineType::Both;
};

/// Every piece of the effect's own kind that is in no link.
class EF_LinkDelTheSame : public EffectBase {
public:
    using EffectBase::EffectBase;

private:
    void launchEffect(float dt) override;
};
