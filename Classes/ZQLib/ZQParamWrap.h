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

/// One number as an engine object. It copies and converts like the number itself.
template <class T>
class ZQNumber : public engine::Object {
public:
    ZQNumber(T number = 0) : value(number) {}

    operator T() const { return value; }

    T value;
};

}  // namespace zqLib
