#include "flash/Tween/TweenTracks.h"

#include <cmath>
#include <vector>

#include "Engine/Scene/Node.h"
#include "flash/Format/DocumentReader.h"

namespace flash {

using engine::Node;
using engine::Point;

namespace {

/// Sequences nest one level for each key.
constexpr int kMaxKeys = 2048;
constexpr int kSmallestKeyRecord = 5;

enum class ColorTrack { None = 0, Brightness = 1, Tint = 2, Transform = 3, Alpha = 4 };

/// `readKey` gets the key's duration and whether it is the first.
template <class ReadKey>
Tween readTrack(DocumentReader& reader, ReadKey readKey) {
    std::vector<Tween> keys;
    for (int left = reader.readCount(kSmallestKeyRecord, kMaxKeys); left > 0; --left)
        keys.push_back(readKey(reader.readReal(), keys.empty()));
    return MySequence::actionsWithArray(keys);
}

Tween readMoves(DocumentReader& reader, Point origin) {
    return readTrack(reader, [&](float duration, bool) {
        const bool straight = reader.readBoolean();
        const Point first = origin + reader.readFlippedPoint();
        if (straight) return MyMoveTo::create(duration, first);
        const Point second = origin + reader.readFlippedPoint();
        return MyBezierTo::create(duration, first, second, origin + reader.readFlippedPoint());
    });
}

Tween readRotations(DocumentReader& reader, Node& node) {
    return readTrack(reader, [&](float duration, bool first) {
        const float angle = reader.readReal();
        if (first) node.setRotation(angle);
        // The extra turn is the one that the tween folds away.
        const float extraTurn = std::abs(angle) >= 360 ? std::copysign(360.0F, angle) : 0;
        return RotationTween::create(duration, angle + extraTurn);
    });
}

Tween readPairs(DocumentReader& reader, Node& node, PairTween::Property property) {
    const float ySign = property == PairTween::Property::Skew ? -1 : 1;
    return readTrack(reader, [&](float duration, bool first) {
        Point value = PairTween::get(node, property);
        if (reader.readBoolean()) value.x = reader.readReal();
        if (reader.readBoolean()) value.y = ySign * reader.readReal();
        if (first) PairTween::set(node, property, value);
        return PairTween::create(duration, property, value);
    });
}

FColor readColorKey(DocumentReader& reader, ColorTrack track) {
    switch (track) {
        case ColorTrack::Brightness: return FColor::tint(reader.readChar(), engine::kWhite);
        case ColorTrack::Tint: {
            const int percent = reader.readInt();
            return FColor::tint(percent, reader.readColor().rgb());
        }
        case ColorTrack::Transform: return FColor::read(reader);
        default: return {.alpha = {reader.readChar(), 0}};
    }
}

Tween readColors(DocumentReader& reader) {
    const auto track = static_cast<ColorTrack>(reader.readChar());
    if (track == ColorTrack::None) return nullptr;
    if (track > ColorTrack::Alpha) reader.reject("a colour track has an unknown mode");
    return readTrack(reader, [&](float duration, bool) {
        return MyColorTo::create(duration, readColorKey(reader, track));
    });
}

}  // namespace

Tween readTween(DocumentReader& reader, Node& node) {
    std::vector<Tween> tracks{readMoves(reader, node.getPosition()), readRotations(reader, node),
                              readPairs(reader, node, PairTween::Property::Skew),
                              readPairs(reader, node, PairTween::Property::Scale), readColors(reader)};
    std::erase_if(tracks, [](const Tween& track) { return !track; });
    return reader.failed() ? nullptr : MySpawn::create(tracks);
}

}  // namespace flash
