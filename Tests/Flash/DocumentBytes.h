/*
 * Builds document files in memory, as strings of bytes, for tests to load. Small writers for
 * numbers and text are joined into records for elements, key frames, layers, timelines and library
 * items, and document() puts the whole together. Records carry no field names or total length, so
 * the order of the parts and the width of each number are the format: a change here must match
 * what the reader expects. Library indices count from 0 in the order of the list given to
 * document().
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "flash/Color/FColor.h"

/// The records of a document file. These share no code with the content compiler, on purpose.
namespace flash::bytes {

using Bytes = std::string;
using List = std::vector<Bytes>;

inline Bytes i8(int value) {
    // Keeps the low 8 bits. The braces make a string of one character, also for 0.
    return {static_cast<char>(value)};
}
inline Bytes i16(int value) {
    // The high byte comes first, and negative numbers are in two's complement: -200 becomes FF 38.
    return i8(value >> 8) + i8(value);
}
inline Bytes i32(int value) {
    return i16(value >> 16) + i16(value);
}
inline Bytes text(const std::string& value) {
    // The length counts bytes, not characters, and has 16 bits: "Hi" becomes 00 02 48 69.
    return i16(static_cast<int>(value.size())) + value;
}
inline Bytes rgba(engine::ColorAlpha c) {
    return i8(c.r) + i8(c.g) + i8(c.b) + i8(c.a);
}

template <class... Numbers>
Bytes f32(Numbers... values) {
    // Writes the bit pattern of each value as a float, high byte first, in the order of the
    // arguments: 1 becomes 3F 80 00 00.
    return (i32(std::bit_cast<std::int32_t>(static_cast<float>(values))) + ...);
}

inline Bytes joined(const List& records) {
    Bytes all;
    for (const Bytes& record : records)
        all += record;
    return all;
}

inline Bytes counted(const List& records) {
    // The count has 32 bits; an empty list is four zero bytes.
    return i32(static_cast<int>(records.size())) + joined(records);
}

inline Bytes placement(engine::Point at, engine::Size size = {}) {
    // The size goes before the position, against the order of the parameters.
    return f32(size.width, size.height, at.x, at.y, 0, 0) + i8(1) + f32(0, 1, 1);
}

// Elements.

inline Bytes solid(engine::ColorAlpha color) {
    return i8(1) + rgba(color);
}

/// A polygon that covers the rectangle.
inline Bytes box(const engine::Rect& r, const Bytes& fill = solid({})) {
    // The file has y with the opposite sign: a corner at (0, 100) is written as (0, -100).
    const auto corner = [](float x, float y) { return i8(0) + f32(x, -y); };
    return i8(0) + f32(0, 0, r.size.width, r.size.height) + i8(2) + i32(1) + i8(1) +
           counted({corner(r.minX(), r.minY()), corner(r.maxX(), r.minY()), corner(r.maxX(), r.maxY()),
                    corner(r.minX(), r.maxY())}) +
           fill;
}

inline Bytes bitmap(int libraryIndex, engine::Point at = {}) {
    // Begins just like an instance, with a 2, the index and the placement, but ends there. The
    // record's start does not tell the two apart.
    return i8(2) + i32(libraryIndex) + placement(at, {100, 100});
}

inline Bytes textField(const std::string& name, engine::Point at, const std::string& shown = "Hi",
                       int kind = 1, const std::string& font = "Quicksand") {
    return i8(1) + placement(at, {100, 50}) + i8(kind) + text(name) + text(font) + text(shown) + i32(32) +
           rgba({255, 255, 255, 255}) + i8(3);
}

struct Instance {
    std::string name = "*";
    engine::Point at;
    engine::Size size{100, 100};
    Bytes classRecord = i8(0);
    int blendMode = 0;
    int colorMode = 0;
    FColor color;
    List data;
};

inline Bytes instance(int libraryIndex, const Instance& i = {}) {
    Bytes color;
    // Alpha goes first. A multiplier is a percentage in one byte, an offset has two bytes and may
    // be negative.
    for (const FColor::Channel channel : {i.color.alpha, i.color.red, i.color.green, i.color.blue})
        color += i8(channel.multiplier) + i16(channel.offset);
    // The data has a 16-bit count, so counted() would not fit here.
    return i8(2) + i32(libraryIndex) + placement(i.at, i.size) + i.classRecord + text(i.name) +
           i8(i.blendMode) + i8(i.colorMode) + color + i16(static_cast<int>(i.data.size())) + joined(i.data);
}

// Timelines.

struct Tracks {
    List move, rotation, skew, scale;
    Bytes color = i8(0);
};

inline Bytes tween(const Tracks& t) {
    // A track without entries still writes its count of zero, so the later ones stay in place.
    return counted(t.move) + counted(t.rotation) + counted(t.skew) + counted(t.scale) + t.color;
}

struct Extras {
    // An empty string means that the key frame has none: key() then writes a flag of 0 and no
    // record.
    Bytes tween, sound, script;
};

inline Bytes sound(const std::string& name, int loop = 0) {
    return text(name) + i8(0) + i8(loop) + i8(0);
}

inline Bytes key(int start, int frames, const List& elements = {}, const Extras& extras = {}) {
    // The script follows its flag directly, but the flag for the tween stands before the start and
    // length, and its record comes last, after the sound.
    return text("*") + i8(!extras.script.empty()) + extras.script + counted(elements) +
           i8(!extras.tween.empty()) + i32(start) + i32(frames) + i8(0) + i8(!extras.sound.empty()) +
           extras.sound + extras.tween;
}

inline constexpr int kMask = 3;
inline constexpr int kMasked = 4;

inline Bytes layer(const List& keys, int type = 0, const std::string& name = "layer") {
    return text(name) + i8(type) + i32(0) + counted(keys);
}

inline Bytes timeline(int frames, const List& layers) {
    // The number of frames stands between the count of layers and the layers, which rules out
    // counted().
    return i32(static_cast<int>(layers.size())) + i32(frames) + joined(layers);
}

/// A timeline that shows the same elements throughout.
inline Bytes still(const List& elements, int frames = 1) {
    return timeline(frames, {layer({key(0, frames, elements)})});
}

// The library and the file.

inline Bytes atlasPicture(int rectangle = 0, const std::string& atlas = "atlas") {
    return i8(0) + text(atlas) + i32(rectangle);
}

inline Bytes clip(const Bytes& frames, int kind = 2, const std::string& batch = "null") {
    return i8(kind) + f32(100, 100) + text(batch) + i32(0) + frames;
}

/// A clip that is a white square of 100 units.
inline Bytes square(int frames = 1) {
    return clip(still({box({0, 0, 100, 100})}, frames));
}

/// A button whose hit area is a square of 100 units.
inline Bytes button(const List& pressed = {}) {
    // The three keys cover four frames: 0 and 1 are empty, 2 has the pressed look, 3 the hit area.
    return clip(timeline(4, {layer({key(0, 2), key(2, 1, pressed), key(3, 1, {box({0, 0, 100, 100})})})}), 1);
}

inline Bytes document(const List& library, const Bytes& frames, const std::string& batch = "null") {
    return i32(0) + text("test") + text(batch) + i32(0) + counted(library) + frames + i32(1234567890);
}

}  // namespace flash::bytes
