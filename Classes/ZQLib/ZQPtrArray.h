#pragma once

#include "ZQLib/ZQPtr.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>

namespace zqLib {

/// A reference-counted array of fixed size that owns its elements.
template <class T>
class ZQArrayBase : public engine::Object {
public:
    /// An autoreleased array of `count` value-initialised elements.
    static ZQArrayBase* allocate(int count) {
        return NEW<ZQArrayBase>(count, count > 0 ? std::make_unique<T[]>(count) : nullptr);
    }

    /// An autoreleased array of the elements at `source`. Without `copy` it takes over that storage,
    /// which must come from `new[]`. A count of 0 or less gives an empty array and leaves `source` alone.
    static ZQArrayBase* allocate(int count, T* source, bool copy) {
        if (count > 0 && !copy) return NEW<ZQArrayBase>(count, std::unique_ptr<T[]>(source));
        ZQArrayBase* array = allocate(count);
        std::copy_n(source, array->count(), array->data());
        return array;
    }

    ZQArrayBase(int count, std::unique_ptr<T[]> elements)
        : count_(elements ? std::max(count, 0) : 0), elements_(std::move(elements)) {}

    int count() const { return count_; }
    T* data() const { return elements_.get(); }

    /// The index is not checked.
    T& at(int index) {
        lastIndex_ = index;
        return elements_[index];
    }

    /// The index of the latest access by index.
    int getIdx() const { return lastIndex_; }

private:
    int lastIndex_ = 0;
    int count_;
    std::unique_ptr<T[]> elements_;
};

/// Holds an array; copies share it. A holder without an array has size 0 and is an empty range.
template <class T>
class ZQPtrArray : public ZQPtr<ZQArrayBase<T>> {
public:
    using ZQPtr<ZQArrayBase<T>>::ZQPtr;

    static ZQArrayBase<T>* allocate(int count) { return ZQArrayBase<T>::allocate(count); }

    /// A new array with a copy of the values.
    template <class Range = std::initializer_list<T>>
    static ZQPtrArray copyOf(const Range& values) {
        ZQPtrArray array = allocate(static_cast<int>(std::size(values)));
        std::copy(std::begin(values), std::end(values), array.begin());
        return array;
    }

    /// The index is not checked.
    template <std::integral Index>
    T& operator[](Index index) const {
        return this->get()->at(static_cast<int>(index));
    }

    int size() const { return this->get() ? this->get()->count() : 0; }
    bool empty() const { return size() == 0; }
    T* data() const { return this->get() ? this->get()->data() : nullptr; }
    T* begin() const { return data(); }
    T* end() const { return data() + size(); }
};

}  // namespace zqLib
