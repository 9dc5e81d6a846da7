/*
 * Turns a number or a picture name, together with a language, into a text or a sprite. Texts come
 * from the shared LanguageTextReader, while word pictures lie in one folder per language and go
 * through the shared texture cache.
 */
#include "DataBase/GameDefine.h"

#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Render/TextureCache.h"

namespace {

std::string folderWordOf(GameDefine::LANGUAGE_TYPE language) {
    switch (language) {
        case GameDefine::LANGUAGE_TYPE::TraditionalChinese: return "tw";
        case GameDefine::LANGUAGE_TYPE::Thai: return "th";
        case GameDefine::LANGUAGE_TYPE::English: return "en";
    }
    return {};
}

}  // namespace

std::string GameDefine::getInfoStr(int id, LANGUAGE_TYPE language) {
    return LanguageTextReader::share()->getInfo(id, language);
}

std::string GameDefine::getMessageStr(int type, LANGUAGE_TYPE language) {
    return LanguageTextReader::share()->getMessage(type, language);
}

std::string GameDefine::getWordPath(const std::string& name, LANGUAGE_TYPE language) {
    // For Thai, "title/a.png" becomes "image/word_th/title/a.png".
    return "image/word_" + folderWordOf(language) + '/' + name;
}

engine::Sprite* GameDefine::getWordSprite(const std::string& name, LANGUAGE_TYPE language) {
    engine::Texture* picture = engine::TextureCache::shared().load(getWordPath(name, language));
    return picture ? engine::Sprite::create(picture) : nullptr;
}

std::string GameDefine::replaceString(std::string text, const std::string& pattern,
                                      const std::string& replacement) {
    const std::size_t at = text.find(pattern);
    // The check is needed because replacing at npos would throw std::out_of_range. An empty
    // pattern is found at 0, so the replacement then goes in front of the text.
    if (at != std::string::npos) text.replace(at, pattern.size(), replacement);
    return text;
}
