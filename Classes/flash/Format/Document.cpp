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

    // The first answer is final, a failed one too: otherwise every later folder would try its own file,
    // and whichever happened to be read first would set the frame rate of documents already playing.
    // A file that fails keeps the usual frame rate, since a rate of 0 would stall every timeline.
    loaded = true;
    if (auto settings = readSettings(withSlash(folder ? folder : "") + "document.set")) {
        current = std::move(*settings);
    } else {
        current = Document{};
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
