// Kept apart from the rest of BaseServerHandle, which need not know its subclasses.

#include "Server/Services/BattleServerClass.h"
#include "Server/Services/BusinessServerClass.h"
#include "Server/Services/FriendServerClass.h"
#include "Server/Services/ItemServerClass.h"
#include "Server/Services/LoginSHandleClass.h"
#include "Server/Services/MailServerClass.h"
#include "Server/Services/PlayerDressServerClass.h"
#include "Server/Services/PlayerRaceServerClass.h"
#include "Server/Services/PlayerServerClass.h"
#include "Server/Services/TeachingServerClass.h"
#include "Server/Services/TreasureServerClass.h"
#include "Server/Services/TurnEggServerClass.h"

// Takes the single listener away from eleven services. `singleton` builds a service that does not
// exist yet, so all eleven exist afterwards. The list is written by hand: a new service keeps its
// listener through a reset until it gets a line here.
void BaseServerHandle::resetAllServerHandleDelegate() {
    LoginSHandleClass::singleton()->setDelegate(nullptr);
    PlayerDressServerClass::singleton()->setDelegate(nullptr);
    PlayerRaceServerClass::singleton()->setDelegate(nullptr);
    PlayerServerClass::singleton()->setDelegate(nullptr);
    BattleServerClass::singleton()->setDelegate(nullptr);
    ItemServerClass::singleton()->setDelegate(nullptr);
    FriendServerClass::singleton()->setDelegate(nullptr);
    TurnEggServerClass::singleton()->setDelegate(nullptr);
    MailServerClass::singleton()->setDelegate(nullptr);
    // Only the single listener goes. Those added with `addTeachingDelegate` are in a list of their
    // own and still hear replies.
    TeachingServerClass::singleton()->setDelegate(nullptr);
    TreasureServerClass::singleton()->setDelegate(nullptr);
    BusinessServerClass::forgetUnansweredPurchases();
}
