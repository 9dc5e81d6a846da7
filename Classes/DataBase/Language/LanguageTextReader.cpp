/*
 * Loads the language tables and answers text look-ups from them. Loading goes through loadTable,
 * which records each table so that clearAll can empty it later. Look-ups then take one of three
 * ways: by row id, by a key built from numbers, or by kind and number. A row that cannot be found
 * ends in missingText, which logs it and supplies the empty result.
 */
#include "DataBase/Language/LanguageTextReader.h"

#include "Engine/Base/Log.h"

namespace {

using Kind = LanguageInfoWithType::Kind;

// Rows get this as their tag and so hold columns 0 and 1, Traditional Chinese and Thai. Asking for
// English, column 2, gives an empty text with no log entry, because the row itself exists.
constexpr int kLanguageColumns = 2;
constexpr const char* kInfoFile = "w_info";
constexpr const char* kUiFile = "w_ui";
constexpr const char* kConnectionFile = "w_connection";

std::string missingText(const DataTableBaseClass& table, const std::string& key) {
    const std::string& name = table.getTableName();
    engine::logError("Missing text %s in %s", key.c_str(),
                     name.empty() ? "a table not loaded yet" : name.c_str());
    return {};
}

// Scans the rows one by one, because their ids are only running numbers and say nothing about the
// key. If a key occurs twice, the first row in table order wins.
template <class Row>
std::string textByKey(const DataTableTemplate<Row>& table, const std::string& key,
                      GameDefine::LANGUAGE_TYPE language) {
    for (const auto& [id, row] : table) {
        if (row.key == key) return row.getText(language);
    }
    return missingText(table, key);
}

bool isCarPart(int type) {
    return type >= GameDefine::ItemTire && type <= GameDefine::ItemHead;
}

}  // namespace

LanguageTextReader* LanguageTextReader::share() {
    // Allocated once and never deleted, so the reader stays usable even while other static objects
    // are destroyed at exit.
    static auto* const reader = new LanguageTextReader;
    return reader;
}

void LanguageTextReader::readAll() {
    // Keyed rows take new ids on each reading, so rows left from an earlier load would not be
    // replaced by id.
    clearAll();
    load(info_, kInfoFile);
    load(messages_, "w_message");
    load(trackNames_, "w_track_name");
    load(countries_, "w_country");
    load(carNames_, "w_car");
    load(npcs_, "w_npc");
    load(teaching_, "w_teaching");
    load(specials_, "w_special");
    load(tips_, "w_tip");
    load(connection_, kConnectionFile);
    load(everyDay_, "w_everydayreward");
    // The array index is the part type, from 0 to 2, while the file number is one higher: ItemTire
    // is 0 and reads "w_carinfo_1".
    load(carInfo_[GameDefine::ItemTire], "w_carinfo_1");
    load(carInfo_[GameDefine::ItemBody], "w_carinfo_2");
    load(carInfo_[GameDefine::ItemHead], "w_carinfo_3");
    load(conditions_, "w_condition");
    load(ui_, kUiFile);
    load(treasures_, "w_treasureinfo");
    load(parts_, "w_partinfo");
}

void LanguageTextReader::clearAll() {
    for (DataTableBaseClass* table : loadedTables_)
        table->clearMapDatas();
    loadedTables_.clear();
}

// Only the address of the table is kept, so a table passed in from outside must stay alive until
// the next clearAll has run.
void LanguageTextReader::loadTable(DataTableBaseClass& table, int columnCount, const std::string& path) {
    table.readFromStorage(columnCount, path);
    // A table whose file is missing is tried at every look-up, and must not pile up here.
    std::erase(loadedTables_, &table);
    loadedTables_.push_back(&table);
}

void LanguageTextReader::load(DataTableBaseClass& table, const std::string& name) {
    loadTable(table, kLanguageColumns, "data/language/" + name);
}

const LanguageTextReader::TextTable& LanguageTextReader::loadedIfEmpty(TextTable& table,
                                                                       const std::string& name) {
    // Once the table has rows, whether from here or from readAll, no file is read again.
    if (table.empty()) load(table, name);
    return table;
}

std::string LanguageTextReader::getByBaseTable(const TextTable& table, int id, Language language) {
    // An unknown id gives a null row, which is logged. A known row without the wanted column gives
    // an empty text silently.
    const LanguageTextInfo* row = table.getInfo(id);
    return row ? row->getText(language) : missingText(table, std::to_string(id));
}

std::string LanguageTextReader::getByTypeTable(const TypedTable& table, Kind kind, int number,
                                               Language language) {
    for (const auto& [id, row] : table) {
        // Both parts must match, since the name and the description of thing 12 are two separate
        // rows, "12_name" and "12_info".
        if (row.kind == kind && row.number == number) return row.getText(language);
    }
    return missingText(table, std::to_string(number) + (kind == Kind::Name ? "_name" : "_info"));
}

std::string LanguageTextReader::getTrackName(int country, int point, Language language) const {
    // Country 3 and point 12 look for the key "3_12".
    return textByKey(trackNames_, std::to_string(country) + '_' + std::to_string(point), language);
}

std::string LanguageTextReader::getCarEquipName(int type, int uid, Language language) const {
    // Keys count part types from 1, so type 1 with uid 5 looks for "car02_5". Any other type gets
    // no prefix and looks for the bare "5".
    const std::string prefix = isCarPart(type) ? "car0" + std::to_string(type + 1) + '_' : "";
    return textByKey(carNames_, prefix + std::to_string(uid), language);
}

std::string LanguageTextReader::getCarEquipInfoText(int type, int uid, Language language) const {
    // The check also guards the array index, as carInfo_ has entries for types 0 to 2 only. Other
    // types give an empty text without a log entry.
    return isCarPart(type) ? getByBaseTable(carInfo_[type], uid, language) : "";
}

// Not const, unlike the look-ups from getMessage on, because it may have to fill its table first.
std::string LanguageTextReader::getInfo(int id, Language language) {
    return getByBaseTable(loadedIfEmpty(info_, kInfoFile), id, language);
}

std::string LanguageTextReader::getUI(int id, Language language) {
    return getByBaseTable(loadedIfEmpty(ui_, kUiFile), id, language);
}

std::string LanguageTextReader::getConnectMsg(int id, Language language) {
    return getByBaseTable(loadedIfEmpty(connection_, kConnectionFile), id, language);
}

// Uses the table as it stands: before readAll has run, each call logs a missing text and returns
// an empty one.
std::string LanguageTextReader::getMessage(int type, Language language) const {
    return getByBaseTable(messages_, type, language);
}

std::string LanguageTextReader::getCountyName(int id, Language language) const {
    return getByBaseTable(countries_, id, language);
}

std::string LanguageTextReader::getNPCName(int id, Language language) const {
    return getByBaseTable(npcs_, id, language);
}

std::string LanguageTextReader::getTeachText(int id, Language language) const {
    return getByBaseTable(teaching_, id, language);
}

std::string LanguageTextReader::getTip(int id, Language language) const {
    return getByBaseTable(tips_, id, language);
}

std::string LanguageTextReader::getEveryDayMsg(int id, Language language) const {
    return getByBaseTable(everyDay_, id, language);
}

std::string LanguageTextReader::getConditionMsg(int code, Language language) const {
    return getByBaseTable(conditions_, code, language);
}

std::string LanguageTextReader::getPart(int id, Language language) const {
    return getByBaseTable(parts_, id, language);
}

std::string LanguageTextReader::getSpecialName(int id, Language language) const {
    return getByTypeTable(specials_, Kind::Name, id, language);
}

std::string LanguageTextReader::getSpecialInfo(int id, Language language) const {
    return getByTypeTable(specials_, Kind::Description, id, language);
}

std::string LanguageTextReader::getTreasureName(int id, Language language) const {
    return getByTypeTable(treasures_, Kind::Name, id, language);
}

std::string LanguageTextReader::getTreasureInfo(int id, Language language) const {
    return getByTypeTable(treasures_, Kind::Description, id, language);
}
