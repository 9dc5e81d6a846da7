#pragma once

#include <string>
#include <vector>

#include "DataBase/GameDefine.h"
#include "DataBase/Tables/DataInfoInterface.h"

/// A row of a language table that is looked up by id. The row's tag is its number of text columns.
class LanguageTextInfo : public DataInfoInterface {
public:
    int getID() const override { return id_; }
    int readFromSream(zqLib::ZQDataInputStream* stream) override;

    /// Empty when the row has no column for the language.
    std::string getText(GameDefine::LANGUAGE_TYPE language = GameDefine::OnUseLanguage) const;

protected:
    /// Reads a row that starts with a key. Such a file has no ids, so the row takes the next of `counter`.
    std::string readKeyedRow(zqLib::ZQDataInputStream* stream, int& counter);

private:
    void readTexts(zqLib::ZQDataInputStream* stream);

    int id_ = 0;
    std::vector<std::string> texts_;  // by language
};

/// A stage's name, under a key such as "3_12".
class LanguageTrackNameInfo final : public LanguageTextInfo {
public:
    int readFromSream(zqLib::ZQDataInputStream* stream) override;

    static inline int LanguageTrackNameIDs = 0;
    std::string key;
};

/// A car part's name, under a key such as "car02_5".
class LanguageCarEquipNameInfo final : public LanguageTextInfo {
public:
    int readFromSream(zqLib::ZQDataInputStream* stream) override;

    static inline int LanguageCarEquipNameIDs = 0;
    std::string key;
};

/// The name or the description of a numbered thing, under a key such as "12_name" or "12_info".
class LanguageInfoWithType final : public LanguageTextInfo {
public:
    enum class Kind { None = -1, Name = 0, Description = 1 };

    int readFromSream(zqLib::ZQDataInputStream* stream) override;

    static inline int LanguageInfoWithTypeID = 0;
    Kind kind = Kind::None;
    int number = 0;
};
