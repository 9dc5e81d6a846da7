#pragma once

#include "Engine/Base/Object.h"

#include <string>
#include <vector>

namespace zqLib {

/// Reads a whole data file into memory and hands out its numbers and strings in order.
///
/// A read that would pass the end moves nothing, gives 0 or the empty text, and sets a failure that
/// stays until the next file is opened. So read a whole record, then test `failed()`.
class ZQDataInputStream : public engine::Object {
public:
    enum class CodeType { Native = 0, BigEndian = 1 };
    enum class DecodeType { None = -1, Scrambled = 0 };

    explicit ZQDataInputStream(DecodeType decodeType = DecodeType::None) : decodeType_(decodeType) {}

    /// Looks along the engine's search paths and in the package.
    bool openFileByAp(const std::string& path);
    /// Looks in the writable folder.
    bool openFileByWp(const std::string& path);
    bool openFile(const std::string& path, bool writableFirst = false);
    /// Reads from bytes that are already in memory.
    void openBytes(std::vector<unsigned char> bytes);
    void closeFile();
    static bool isFileExist(const std::string& path);

    bool failed() const { return failed_; }
    /// For readers that meet a value they cannot accept.
    void fail() { failed_ = true; }

    void setCodeType(CodeType codeType) { codeType_ = codeType; }
    int fileLength() const { return static_cast<int>(data_.size()); }
    const unsigned char* getDataBytes() const { return data_.data(); }
    int getPosition() const { return position_; }
    int unread() const { return fileLength() - position_; }
    /// Goes back to the start, without a failure.
    void reset();
    /// `origin` is `SEEK_SET` or `SEEK_CUR`.
    void skip(int count, int origin);

    void read(unsigned char* out, int count);
    signed char readByte();
    unsigned char readChar();
    /// True for any byte but 0.
    bool readBoolean();
    short readShort();
    int readInt();
    float readFloat(bool peek = false);
    /// An int16 length and the bytes. The text ends at the first NUL among them.
    std::string readUTF();

    /// Checks the count of a list whose elements take at least `elementSize` bytes each. A negative
    /// count gives 0; one that the unread bytes cannot hold gives 0 and fails.
    int checkCount(int count, int elementSize = 1);

private:
    template <class Number>
    Number readNumber();

    std::vector<unsigned char> data_;
    int position_ = 0;
    CodeType codeType_ = CodeType::BigEndian;
    DecodeType decodeType_;
    bool failed_ = false;
};

}  // namespace zqLib
