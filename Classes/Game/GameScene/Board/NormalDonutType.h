#pragma once

/// The kinds of piece. The numbers are also row ids of the table of specials, so kinds travel as plain ints.
struct NormalDonutType {
    enum Type : int {
        None = -1,

        Speed = 1,
        Turbo = 2,
        Turn = 3,
        Fuel = 4,

        Lightning = 11,
        FuelTank = 12,
        Arrow = 13,
        Shield = 14,
        IcePop = 15,
        StarShower = 16,
        Bomb = 17,
        Tornado = 18,
        Bear = 19,
        PaintPot = 20,
        Cross = 21,
    };

    static constexpr int kNormalKinds = 4;
    /// Fewer pieces than this give nothing.
    static constexpr int kShortestLink = 3;
};

/// What sets an effect off. A thrown piece borrows the values: `ByLink` in flight, `ByTap` once it is down.
struct EffectLaunchType {
    enum Type : int { None = 0, ByLink = 1, ByTap = 2 };
};

/// So many pieces of one kind.
struct DonutCount {
    int kind = NormalDonutType::None;
    int count = 0;

    bool operator==(const DonutCount&) const = default;
};
