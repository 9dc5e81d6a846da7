#pragma once

#include "Engine/Base/Object.h"

#include <utility>

namespace zqLib {

/// Lets a value travel where only engine objects can go, such as an event's parameter list.
template <class T>
class ZQParamWrap : public engine::Object {
public:
    explicit ZQParamWrap(T wrapped) : value(std::move(wrapped)) {}

    T value;
};

/// One number as an engine object, so that a record can hold it boxed. It copies, assigns and converts
/// like the number itself, and clears the number when it goes.
template <class T>
class ZQNumber : public engine::Object {
public:
    ZQNumber(T number = 0) : value(number) {}
    ZQNumber(const ZQNumber&) = default;
    ZQNumber& operator=(const ZQNumber&) = default;
    ZQNumber& operator=(T number) {
        value = number;
        return *this;
    }
    ~ZQNumber() override { value = 0; }

    operator T() const { return value; }

    T value;
};

}  // namespace zqLib
