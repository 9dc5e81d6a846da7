#pragma once

#include "ZQLib/Stream/ZQByteBuffer.h"
#include "ZQLib/Stream/ZQDynamicByteBufferWriter.h"
#include "ZQLib/ZQParamWrap.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Wire;

template <class T>
concept HasLayout = requires(T& value, Wire& wire) {
    value.layout(wire);
};

/// Carries fields in one direction: out of a received buffer, or into an outgoing packet.
///
/// A record or message names its fields once, in a `layout(Wire&)` that serves both directions, so
/// reader and writer cannot drift apart. A field's C++ type is its width on the wire. Writing never
/// changes a field. Reading past the end gives zeros and leaves the buffer `failed()`.
class Wire {
public:
    explicit Wire(zqLib::ZQByteBuffer& source) : source_(&source) {}
    explicit Wire(zqLib::ZQDynamicByteBufferWriter& target) : target_(&target) {}

    template <HasLayout T>
    static void write(const T& value, zqLib::ZQDynamicByteBufferWriter& target) {
        Wire wire(target);
        const_cast<T&>(value).layout(wire);
    }

    template <HasLayout T>
    static bool read(T& value, zqLib::ZQByteBuffer& source) {
        Wire wire(source);
        value.layout(wire);
        return wire.hasRead();
    }

    /// The bytes that `layout` writes, for a value that travels inside a byte array.
    template <class Layout>
    static zqLib::ZQPtrArray<unsigned char> pack(Layout layout) {
        zqLib::ZQDynamicByteBufferWriter target;
        Wire wire(target);
        layout(wire);
        return zqLib::ZQPtrArray<unsigned char>::copyOf(target.getByteBuffer()->bytes());
    }

    /// The inverse of `pack`. False when the bytes run out.
    template <class Layout>
    static bool unpack(const zqLib::ZQPtrArray<unsigned char>& bytes, Layout layout) {
        zqLib::ZQByteBuffer source(bytes.data(), bytes.size());
        Wire wire(source);
        layout(wire);
        return wire.hasRead();
    }

    [[nodiscard]] bool isReading() const { return source_ != nullptr; }

    /// Whether this is a read in which every field so far was there.
    [[nodiscard]] bool hasRead() const { return source_ && !source_->failed(); }

    /// Marks what is being read as malformed.
    void refuse();

    template <class... Fields>
    void operator()(Fields&... fields) {
        (field(fields), ...);
    }

    /// A field that is wider on the wire than in memory. Reading narrows it as a cast does.
    template <class OnWire, class T>
    void as(T& value) {
        auto wide = static_cast<OnWire>(value);
        field(wide);
        if (isReading()) value = static_cast<T>(wide);
    }

    /// Lists and maps follow their count, which is 16 or 32 bits wide. Reading replaces what they held,
    /// and a key that occurs twice keeps its first value.
    template <class T>
    void list16(std::vector<T>& items) {
        list<std::int16_t>(items);
    }
    template <class T>
    void list32(std::vector<T>& items) {
        list<std::int32_t>(items);
    }
    template <class Key, class Value>
    void map16(std::map<Key, Value>& entries) {
        map<std::int16_t>(entries);
    }
    template <class Key, class Value>
    void map32(std::map<Key, Value>& entries) {
        map<std::int32_t>(entries);
    }

    /// Two lists that travel as one list of pairs. A missing second value is written as 0.
    template <class First, class Second>
    void pairedLists16(std::vector<First>& firsts, std::vector<Second>& seconds) {
        std::vector<std::pair<First, Second>> pairs;
        for (std::size_t i = 0; i < firsts.size(); ++i)
            pairs.emplace_back(firsts[i], i < seconds.size() ? seconds[i] : Second{});
        list16(pairs);
        if (!isReading()) return;
        firsts.clear();
        seconds.clear();
        for (const auto& [first, second] : pairs) {
            firsts.push_back(first);
            seconds.push_back(second);
        }
    }

private:
    void field(bool& value);
    void field(std::int8_t& value);
    void field(std::uint8_t& value);
    void field(std::int16_t& value);
    void field(std::int32_t& value);
    void field(std::int64_t& value);
    void field(float& value);
    void field(std::string& value);
    void field(zqLib::ZQPtrArray<unsigned char>& value);

    /// A boxed number travels as the number it holds.
    template <class T>
    void field(zqLib::ZQNumber<T>& number) {
        field(number.value);
    }

    template <HasLayout T>
    void field(T& record) {
        record.layout(*this);
    }

    template <class First, class Second>
    void field(std::pair<First, Second>& pair) {
        (*this)(pair.first, pair.second);
    }

    /// A flag, and the value when there is one.
    template <class T>
    void field(std::optional<T>& value) {
        bool present = value.has_value();
        field(present);
        if (isReading()) value = present ? std::make_optional<T>() : std::nullopt;
        if (value) field(*value);
    }

    template <class Count, class T>
    void list(std::vector<T>& items) {
        // A list that outgrows its count is cut short, since a wrapped count would garble all that follows.
        auto count =
            static_cast<Count>(std::min<std::size_t>(items.size(), std::numeric_limits<Count>::max()));
        field(count);
        if (!isReading()) {
            for (Count i = 0; i < count; ++i)
                field(items[i]);
            return;
        }
        // The count comes from outside, so the list grows only as its elements really arrive.
        items.clear();
        for (int left = source_->checkCount(count); left > 0 && hasRead(); --left)
            field(items.emplace_back());
    }

    template <class Count, class Key, class Value>
    void map(std::map<Key, Value>& entries) {
        std::vector<std::pair<Key, Value>> pairs(entries.begin(), entries.end());
        list<Count>(pairs);
        if (isReading()) entries = {pairs.begin(), pairs.end()};
    }

    zqLib::ZQByteBuffer* source_ = nullptr;
    zqLib::ZQDynamicByteBufferWriter* target_ = nullptr;
};
