#include "Server/Records/Wire.h"

#include "ZQLib/Stream/WireHelpers.h"

void Wire::refuse() {
    if (source_) source_->fail();
}

void Wire::field(bool& value) {
    if (source_)
        value = source_->getBool();
    else
        target_->putBoolean(value);
}

void Wire::field(std::int8_t& value) {
    as<std::uint8_t>(value);
}

void Wire::field(std::uint8_t& value) {
    if (source_)
        value = source_->get();
    else
        target_->put(value);
}

void Wire::field(std::int16_t& value) {
    if (source_)
        value = source_->getShort();
    else
        target_->putShort(value);
}

void Wire::field(std::int32_t& value) {
    if (source_)
        value = source_->getInt();
    else
        target_->putInt(value);
}

void Wire::field(std::int64_t& value) {
    if (source_)
        value = source_->getLong();
    else
        target_->putLong(value);
}

void Wire::field(float& value) {
    if (source_)
        value = source_->getFloat();
    else
        target_->putFloat(value);
}

void Wire::field(std::string& value) {
    if (source_)
        value = source_->getString();
    else
        target_->putString(value);
}

void Wire::field(zqLib::ZQPtrArray<unsigned char>& value) {
    if (source_)
        value = zqLib::ByteArrayByByteBuffer(source_);
    else
        target_->putBytes(value);
}
