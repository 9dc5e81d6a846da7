#pragma once

#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Object.h"

#include <algorithm>
#include <deque>
#include <functional>

namespace zqLib {

/// The order of a `ZQSortList`. By default it compares the values themselves.
template <class T>
class ZQCompareBase : public engine::Object {
public:
    virtual bool check_Less(T a, T b) const { return std::less<T>()(a, b); }
    virtual bool check_Equal(T a, T b) const { return a == b; }
    bool check_LessEqual(T a, T b) const { return check_Less(a, b) || check_Equal(a, b); }
};

enum class SortType { Ascending, Descending };

/// A list that stays in the order of a `ZQCompareBase`. Among equal elements the newest comes first.
template <class T, class Compare>
class ZQSortList : public engine::Object {
public:
    explicit ZQSortList(SortType sortType = SortType::Ascending) : sortType_(sortType) {}

    int size() const { return static_cast<int>(elements_.size()); }
    bool empty() const { return elements_.empty(); }
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }
    void clear() { elements_.clear(); }

    /// Gives the new element's position.
    int insert(T element) {
        const auto place = elements_.insert(firstNotBefore(element), std::move(element));
        return static_cast<int>(place - elements_.begin());
    }

    /// Whether the list has an element that compares equal.
    bool contains(const T& element) const {
        const auto place = firstNotBefore(element);
        return place != end() && compare_.check_Equal(*place, element);
    }

    /// A position outside the list is reported and gives an empty element.
    T operator[](int position) const {
        if (position >= 0 && position < size()) return elements_[position];
        ENGINE_ASSERT(false, engine::format("idx<%d> out of bounds<%d>", position, size() - 1));
        return {};
    }

    /// An empty list is reported and gives an empty element.
    T pop_front() {
        T first = (*this)[0];
        if (!empty()) elements_.pop_front();
        return first;
    }

    /// Moves an element whose key has changed no further than it must, and gives its new position.
    int updatePos(int position) {
        for (; position + 1 < size() && before(elements_[position + 1], elements_[position]); ++position)
            std::swap(elements_[position], elements_[position + 1]);
        for (; position > 0 && before(elements_[position], elements_[position - 1]); --position)
            std::swap(elements_[position], elements_[position - 1]);
        return position;
    }

private:
    bool before(const T& a, const T& b) const {
        return sortType_ == SortType::Ascending ? compare_.check_Less(a, b) : compare_.check_Less(b, a);
    }

    auto firstNotBefore(const T& element) const {
        return std::partition_point(begin(), end(), [&](const T& listed) { return before(listed, element); });
    }

    SortType sortType_;
    std::deque<T> elements_;
    Compare compare_;
};

}  // namespace zqLib
