#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace JNILib {

/// A byte buffer that either was allocated by `newArray` or holds what came from the Java side.
///
/// `deleteArray` frees only the first kind; the second lasts as long as the object. Buffers may be made on
/// one thread and freed on another.
class CByteArray {
public:
    CByteArray() = default;
    explicit CByteArray(std::vector<std::uint8_t> fromJava);
    CByteArray(const CByteArray&) = delete;
    CByteArray& operator=(const CByteArray&) = delete;
    ~CByteArray() { deleteArray(); }

    void newArray(int size);
    void deleteArray();

    unsigned char* getData() const { return data_; }
    int getLength() const { return length_; }
    std::span<std::uint8_t> bytes() const { return {data_, static_cast<std::size_t>(length_)}; }

private:
    struct Allocations;
    /// Every buffer that `newArray` has made and that is not freed yet.
    static Allocations& vCreate();

    unsigned char* data_ = nullptr;
    int length_ = 0;
    std::vector<std::uint8_t> fromJava_;
};

}  // namespace JNILib
