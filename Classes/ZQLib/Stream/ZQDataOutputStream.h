#pragma once

#include "ZQLib/Stream/ZQDataInputStream.h"

#include <cstdio>
#include <memory>
#include <string>

namespace zqLib {

/// Writes a file that `ZQDataInputStream` reads. A write that fails sets a failure that stays until the
/// next file is opened.
class ZQDataOutputStream : public engine::Object {
public:
    using CodeType = ZQDataInputStream::CodeType;

    /// Replaces any old content.
    bool openFile(const std::string& path);
    /// True when everything was written.
    bool closeFile();
    bool failed() const { return failed_; }

    void setCodeType(CodeType codeType) { codeType_ = codeType; }

    void write(const unsigned char* bytes, int count);
    void writeChar(char value);
    void writeByte(unsigned char value);
    void writeBoolean(bool value);
    void writeShort(short value);
    void writeInt(int value);
    void writeFloat(float value);
    /// Refuses a text of more than 32767 bytes, whose length the file cannot hold.
    void writeUTF(const std::string& text);

private:
    template <class Number>
    void writeNumber(Number value);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, &std::fclose};
    CodeType codeType_ = CodeType::BigEndian;
    bool failed_ = false;
};

}  // namespace zqLib
