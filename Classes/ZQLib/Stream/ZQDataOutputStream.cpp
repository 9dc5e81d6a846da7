/*
 * Writes numbers and texts straight to a C file, in the form that an input stream without
 * scrambling reads. Values pass through write, which records a failure instead of returning it, so
 * open the file, write everything and judge by the result of closeFile.
 */
#include "ZQLib/Stream/ZQDataOutputStream.h"

#include "Engine/Base/Log.h"
#include "ZQLib/Stream/ByteOrder.h"

#include <limits>
#include <utility>

namespace zqLib {

bool ZQDataOutputStream::openFile(const std::string& path) {
    closeFile();
    file_.reset(std::fopen(path.c_str(), "wb"));
    failed_ = !file_;
    return !failed_;
}

bool ZQDataOutputStream::closeFile() {
    // Closing flushes what is still buffered, so a full disk may show only here. The handle is
    // released first, or the smart pointer would close it again.
    if (file_ && std::fclose(file_.release()) != 0) failed_ = true;
    return !failed_;
}

void ZQDataOutputStream::write(const unsigned char* bytes, int count) {
    // The bytes go out as one item, so a result of 1 means that all were written. A count of 0 is
    // skipped because fwrite would return 0 for it.
    if (count > 0 && (!file_ || std::fwrite(bytes, count, 1, file_.get()) != 1)) failed_ = true;
}

template <class Number>
void ZQDataOutputStream::writeNumber(Number value) {
    const auto order = codeType_ == CodeType::BigEndian ? std::endian::big : std::endian::native;
    write(toBytes(value, order).data(), sizeof(Number));
}

void ZQDataOutputStream::writeChar(char value) {
    writeNumber(value);
}
void ZQDataOutputStream::writeByte(unsigned char value) {
    writeNumber(value);
}
void ZQDataOutputStream::writeBoolean(bool value) {
    writeByte(value ? 1 : 0);
}
void ZQDataOutputStream::writeShort(short value) {
    writeNumber(value);
}
void ZQDataOutputStream::writeInt(int value) {
    writeNumber(value);
}
void ZQDataOutputStream::writeFloat(float value) {
    writeNumber(value);
}

void ZQDataOutputStream::writeUTF(const std::string& text) {
    // Checked before the length goes out, so a refused text adds nothing to the file.
    if (std::cmp_greater(text.size(), std::numeric_limits<short>::max())) {
        ENGINE_ASSERT(false, "text too long for a data file !!!");
        failed_ = true;
        return;
    }
    const auto length = static_cast<short>(text.size());
    writeShort(length);
    write(reinterpret_cast<const unsigned char*>(text.data()), length);
}

}  // namespace zqLib
