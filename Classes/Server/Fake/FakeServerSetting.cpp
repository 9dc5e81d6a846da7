/*
 * Prepares the fake server before its thread runs: tables are loaded first, then the store is
 * filled, then the handlers are built. Each handler's constructor subscribes it to its packet
 * types, so the singleton calls are made for that effect alone.
 */
#include "Server/Fake/FakeServerSetting.h"

#include "DataBase/DataBase.h"
#include "Server/Fake/FKServerClass.h"
#include "Server/Fake/Handlers/FKHandlers.h"
#include "ZQLib/OtherUtil/Singleton.h"

GameFKServerInit::GameFKServerInit() {
    DataBase::share()->init();

    FKServerDBCenter* store = FKServerDBCenter::shared();
    store->initStoragePath();
    store->readRecordNewStatistics();
    store->readVirtualTutorail();
    store->createFKData();

    FKConnectClientClass::singleton();
    FKLoginClientClass::singleton();
    FKPlayerRaceClientClass::singleton();
    FKPlayerDressClientClass::singleton();
    FKPlayerClientClass::singleton();
    FKBattleClientClass::singleton();
    FKItemClientClass::singleton();
    FKFriendClientClass::singleton();
    FKDailyClientClass::singleton();
    FKTeachingClientClass::singleton();
    FKBusinessClientClass::singleton();
}

FakeServerSetting* FakeServerSetting::singleton(bool destroy) {
    static FakeServerSetting* instance = nullptr;
    return zqLib::findOrDestroy(instance, destroy);
}

void FakeServerSetting::init() {
    // The temporary is built for its constructor's work. The flag stays set after close(), so a
    // later start() only restarts the thread.
    if (!std::exchange(isBuilt_, true)) GameFKServerInit();
}

void FakeServerSetting::start() {
    init();
    FKServerClass::singleton()->start();
}

void FakeServerSetting::close() {
    FKServerClass::singleton()->close();
}
