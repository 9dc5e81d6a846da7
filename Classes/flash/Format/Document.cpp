#include "flash/Format/Document.h"

#include <optional>

#include "Engine/Base/Log.h"
#include "ZQLib/Stream/ZQDataInputStream.h"
#include "flash/Format/DocumentReader.h"

namespace flash {

namespace {

constexpr float kMaxFrameRate = 1000;

Document current;
bool loaded = false;

std::optional<Document> readSettings(const std::string& path) {
    zqLib::ZQDataInputStream stream;
    if (!stream.openFileByAp(path)) return std::nullopt;

    Document settings;
    settings.firstValue = stream.readInt();
    settings.secondValue = stream.readInt();
    settings.frameRate = stream.readFloat();
    for (float& byte : settings.bytes)
        byte = stream.readByte();
    settings.dataVersion = stream.readUTF();
    const bool usable = settings.frameRate >= 1 && settings.frameRate <= kMaxFrameRate;
    if (stream.failed() || !usable) return std::nullopt;
    return settings;
}

}  // namespace

const Document& Document::getDocument(const char* folder, bool reload) {
    if (loaded && !reload) return current;

    if (auto settings = readSettings(withSlash(folder ? folder : "") + "document.set")) {
        current = std::move(*settings);
        loaded = true;
    } else {
        ENGINE_ASSERT(false, "Document read error");
    }
    return current;
}

int Document::wholeFrameRate() {
    return static_cast<int>(current.frameRate);
}

float Document::getFrameTime(int frame) {
    return static_cast<float>(frame) / static_cast<float>(wholeFrameRate());
}

}  // namespace flash
