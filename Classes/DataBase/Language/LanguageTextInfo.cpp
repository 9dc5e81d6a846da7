/*
 * Reads the rows of language tables and picks a text by language. Rows either start with their own
 * id or with a key, in which case they take a running id; both then read as many texts as the
 * row's tag says, so the tag must be set before reading.
 */
#include "DataBase/Language/LanguageTextInfo.h"

#include "DataBase/Tables/Cells.h"

int LanguageTextInfo::readFromSream(zqLib::ZQDataInputStream* stream) {
    cells::readAll(stream, id_);
    readTexts(stream);
    return 1;
}

std::string LanguageTextInfo::readKeyedRow(zqLib::ZQDataInputStream* stream, int& counter) {
    // The counter is a static shared by all rows of one class, so ids run on when a table is read
    // again.
    id_ = counter++;
    std::string key = stream->readUTF();
    readTexts(stream);
    return key;
}

void LanguageTextInfo::readTexts(zqLib::ZQDataInputStream* stream) {
    texts_.clear();
    for (int column = 0; column < getTag(); ++column)
        texts_.push_back(stream->readUTF());
}

std::string LanguageTextInfo::getText(GameDefine::LANGUAGE_TYPE language) const {
    // A negative value would become a huge unsigned one, so the single comparison below covers
    // both ends.
    const auto column = static_cast<std::size_t>(language);
    return column < texts_.size() ? texts_[column] : "";
}

int LanguageTrackNameInfo::readFromSream(zqLib::ZQDataInputStream* stream) {
    key = readKeyedRow(stream, LanguageTrackNameIDs);
    return 1;
}

int LanguageCarEquipNameInfo::readFromSream(zqLib::ZQDataInputStream* stream) {
    key = readKeyedRow(stream, LanguageCarEquipNameIDs);
    return 1;
}

int LanguageInfoWithType::readFromSream(zqLib::ZQDataInputStream* stream) {
    std::string key = readKeyedRow(stream, LanguageInfoWithTypeID);
    // Spaces go first, so "12 _name" still ends in "_name" and gives Kind::Name with number 12.
    std::erase(key, ' ');
    kind = key.ends_with("_name") ? Kind::Name : key.ends_with("_info") ? Kind::Description : Kind::None;
    number = kind == Kind::None ? 0 : cells::leadingInteger(key);
    return 1;
}
