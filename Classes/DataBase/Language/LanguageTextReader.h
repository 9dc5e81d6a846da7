#pragma once

#include <array>
#include <string>
#include <vector>

#include "DataBase/GameDefine.h"
#include "DataBase/Language/LanguageTextInfo.h"
#include "DataBase/Tables/DataTableTemplate.h"

/// Every text that the player reads, from the tables under "data/language/".
///
/// A text that is not there is "", and a missing row is logged as an error. `getInfo`, `getUI` and
/// `getConnectMsg` load their own table, since the screens before the log-in need them; all others need
/// `readAll`, which `DataBase::init` calls.
class LanguageTextReader {
public:
    using Language = GameDefine::LANGUAGE_TYPE;
    using TextTable = DataTableTemplate<LanguageTextInfo>;
    using TypedTable = DataTableTemplate<LanguageInfoWithType>;

    static LanguageTextReader* share();

    void readAll();
    void clearAll();
    void loadTable(DataTableBaseClass& table, int columnCount, const std::string& path);

    std::string getInfo(int id, Language language = kInUse);
    std::string getUI(int id, Language language = kInUse);
    std::string getConnectMsg(int id, Language language = kInUse);

    std::string getMessage(int type, Language language = kInUse) const;
    std::string getCountyName(int id, Language language = kInUse) const;
    std::string getNPCName(int id, Language language = kInUse) const;
    std::string getTeachText(int id, Language language = kInUse) const;
    std::string getTip(int id, Language language = kInUse) const;
    std::string getEveryDayMsg(int id, Language language = kInUse) const;
    std::string getConditionMsg(int code, Language language = kInUse) const;
    std::string getPart(int id, Language language = kInUse) const;
    std::string getTrackName(int country, int point, Language language = kInUse) const;
    std::string getCarEquipName(int type, int uid, Language language = kInUse) const;
    std::string getCarEquipInfoText(int type, int uid, Language language = kInUse) const;
    std::string getSpecialName(int id, Language language = kInUse) const;
    std::string getSpecialInfo(int id, Language language = kInUse) const;
    std::string getTreasureName(int id, Language language = kInUse) const;
    std::string getTreasureInfo(int id, Language language = kInUse) const;

    /// For the screens that pick a tip by its position.
    const TextTable& getTipTable() const { return tips_; }

    static std::string getByBaseTable(const TextTable& table, int id, Language language);
    static std::string getByTypeTable(const TypedTable& table, LanguageInfoWithType::Kind kind, int number,
                                      Language language);

private:
    static constexpr Language kInUse = GameDefine::OnUseLanguage;

    LanguageTextReader() = default;

    void load(DataTableBaseClass& table, const std::string& name);
    const TextTable& loadedIfEmpty(TextTable& table, const std::string& name);

    std::vector<DataTableBaseClass*> loadedTables_;
    TextTable info_, messages_, countries_, npcs_, teaching_, tips_, connection_, everyDay_, conditions_, ui_,
        parts_;
    std::array<TextTable, 3> carInfo_;  // by part type
    DataTableTemplate<LanguageTrackNameInfo> trackNames_;
    DataTableTemplate<LanguageCarEquipNameInfo> carNames_;
    TypedTable specials_, treasures_;
};
