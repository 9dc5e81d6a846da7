/*
 * Manages byte buffers in a list shared by all objects and guarded by a mutex.
 */
#include "Platform/JNI/CByteArray.h"

#include <algorithm>
#include <list>
#include <mutex>

namespace JNILib {

struct CByteArray::Allocations {
    std::mutex mutex;
    std::list<std::vector<std::uint8_t>> buffers;
};

CByteArray::Allocations& CByteArray::vCreate() {
    static auto* allocations = new Allocations;  // other threads may still use it while the process ends
    return *allocations;
}

CByteArray::CByteArray(std::vector<std::uint8_t> fromJava) : fromJava_(std::move(fromJava)) {
    data_ = fromJava_.data();
    length_ = static_cast<int>(fromJava_.size());
}

void CByteArray::newArray(int size) {
    deleteArray();
    // `deleteArray` leaves data from Java in place, so the pointer is cleared here. A negative
    // size counts as 0.
    data_ = nullptr;
    length_ = std::max(size, 0);
    if (length_ == 0) return;

    const std::scoped_lock lock(vCreate().mutex);
    data_ = vCreate().buffers.emplace_back(static_cast<std::size_t>(length_)).data();
}

void CByteArray::deleteArray() {
    const std::scoped_lock lock(vCreate().mutex);
    // Finds the buffer by its address. Data from Java is not in the list, so nothing is removed
    // and the fields stay.
    if (vCreate().buffers.remove_if([this](const auto& buffer) { return buffer.data() == data_; }) == 0)
        return;
    data_ = nullptr;
    length_ = 0;
}

}  // namespace JNILib
