#pragma once

#include "ZQLib/ZQPtrArray.h"

#include <compare>
#include <concepts>
#include <string>

namespace zqLib {

template <class T>
concept TextOrNumber = std::is_arithmetic_v<T> || std::convertible_to<const T&, std::string>;

/// A byte string that is also an engine object, so that holders, arrays and events can carry it.
///
/// It works as a plain value too, and converts to and from `std::string`. Whole numbers turn into
/// their decimal text, floating-point numbers into a text with six decimals.
class ZQString : public engine::Object {
public:
    ZQString() = default;
    ZQString(const char* text) : text_(text ? text : "") {}
    ZQString(std::string text) : text_(std::move(text)) {}
    explicit ZQString(int number) : text_(std::to_string(number)) {}
    explicit ZQString(long long number) : text_(std::to_string(number)) {}
    explicit ZQString(double number);

    template <TextOrNumber Value>
    ZQString& assign(const Value& value) {
        text_ = ZQString(value).text_;
        return *this;
    }

    template <TextOrNumber Value>
    ZQString& append(const Value& value) {
        text_ += ZQString(value).text_;
        return *this;
    }

    template <TextOrNumber Value>
    ZQString& operator=(const Value& value) {
        return assign(value);
    }
    template <TextOrNumber Value>
    ZQString& operator+=(const Value& value) {
        return append(value);
    }
    template <TextOrNumber Value>
    ZQString operator+(const Value& value) const {
        return ZQString(*this).append(value);
    }

    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }
    const char* c_str() const { return text_.c_str(); }
    bool empty() const { return text_.empty(); }
    int length() const { return static_cast<int>(text_.size()); }
    int size() const { return length(); }
    std::size_t capacity() const { return text_.capacity(); }
    std::size_t max_size() const { return text_.max_size(); }

    /// Throws `std::out_of_range` at or past the length.
    char at(int index) const { return text_.at(index); }

    /// A copy of the bytes, without a terminator.
    ZQPtrArray<unsigned char> getBytes() const;

    /// These read the leading number and give 0 when there is none.
    int intValue() const;
    short shortValue() const { return static_cast<short>(intValue()); }
    unsigned char byteValue() const { return static_cast<unsigned char>(intValue()); }
    unsigned char charValue() const { return byteValue(); }
    long long longValue() const;
    double doubleValue() const;
    float floatValue() const { return static_cast<float>(doubleValue()); }

    /// The position of the first occurrence, or -1.
    int find(const ZQString& what) const;
    /// The same as `find`: a position, not a truth value.
    int contains(const ZQString& what) const { return find(what); }

    /// These three throw `std::out_of_range` when `start` lies past the length.
    ZQString substring(int start, int count) const;
    void erase(int start, int count);
    ZQString& replace(int start, int count, const ZQString& text);

    /// Removes the last byte, if there is one.
    void pop();

    /// Replaces the first occurrence only.
    ZQString& findReplace(const ZQString& what, const ZQString& with);

    /// A copy without the spaces and control bytes at either end.
    ZQString trim() const;

    /// The non-empty tokens between any of the delimiter bytes; no array at all when there is none.
    /// The flag has no effect.
    ZQPtrArray<ZQString> split(const char* delimiters, bool = false) const;

    friend bool operator==(const ZQString& a, const ZQString& b) { return a.text_ == b.text_; }
    friend bool operator==(const ZQString& a, const std::string& b) { return a.text_ == b; }
    friend bool operator==(const ZQString& a, const char* b) { return a.text_ == b; }
    friend std::strong_ordering operator<=>(const ZQString& a, const ZQString& b) {
        return a.text_ <=> b.text_;
    }
    friend std::strong_ordering operator<=>(const ZQString& a, const char* b) { return a.text_ <=> b; }

private:
    std::string text_;
};

/// Joins values into one comma-separated text.
class ZQCombineString : public engine::Object {
public:
    void addString(const char* text) { add(text); }
    void addInt(int number) { add(ZQString(number)); }
    void addShort(short number) { addInt(number); }
    void addChar(char number) { addInt(number); }
    void addFloat(float number) { addDouble(number); }
    void addDouble(double number) { add(ZQString(number)); }

    ZQString getCombineString() const { return combined_; }

private:
    void add(const ZQString& value);

    ZQString combined_;
    bool first_ = true;
};

}  // namespace zqLib
