#include "FrontEnd/Login/StoredAccounts.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Engine/Files/JsonDictionary.h"
#include "Engine/Files/KeyStore.h"
#include "Engine/Files/Settings.h"
#include "ZQLib/CommonFunc.h"
#include "flash/Save/IFStream.h"
#include "flash/Save/OFStream.h"

namespace storedAccounts {

namespace {

/// The quick account as it was stored, where the account that replaces it leaves it alone.
constexpr const char* kKeptQuickAccount = "quick-account";
/// What a quick account that the server no longer knew has added to the name of its kept file.
constexpr std::string_view kReplacedMark = "replaced";

std::string loginDataPath() {
    std::string path = engine::files::writableDirectory();
    CommonFunc::fileNameCat(path, LOGIN_DATA_FILENAME);
    return path;
}

/// After a failed save of the quick account.
UnsavedAccount whyUnsaved() {
    engine::logWarning("The quick account could not be saved");
    const auto failure = engine::files::lastSaveFailure();
    if (!failure) return {false, engine::Settings::shared().filePath(), "it cannot be sealed"};
    return {failure->isNoSpace(), failure->path, failure->error.message()};
}

/// Saves the account and its sealed password beside the settings, under a name that nothing else takes.
/// Gives the file, or nothing when it could not be saved.
std::optional<std::string> keepAside(const std::string& account, const std::string& sealed,
                                     std::string_view mark) {
    const std::string keptAs =
        engine::files::asideName(engine::files::writableDirectory() + kKeptQuickAccount, mark);
    const engine::JsonDictionary kept({{kQuickAccountKey, account}, {kQuickPasswordKey, sealed}});
    if (!engine::files::saveAtomically(keptAs, kept.toJson())) return std::nullopt;
    return keptAs;
}

}  // namespace

StoredAccount readQuickAccount() {
    engine::Settings& settings = engine::Settings::shared();
    const auto password = engine::keystore::reveal(settings.getString(kQuickPasswordKey));
    if (password) return {settings.getString(kQuickAccountKey), true, *password};
    // Nobody can type a quick account's password, so holding on to the account would bar the game for good.
    return {};
}

std::optional<UnreadableAccount> keepUnreadableQuickAccount() {
    using Cause = UnreadableAccount::Cause;
    engine::Settings& settings = engine::Settings::shared();
    const std::string account = settings.getString(kQuickAccountKey);
    const std::string sealed = settings.getString(kQuickPasswordKey);
    if (sealed.empty()) {
        // Whatever the settings held is gone with them.
        if (const std::string keptAs = settings.setAsideAs(); !keptAs.empty())
            return UnreadableAccount{Cause::DamagedSettings, {keptAs}, {}};
        if (const std::string inPlace = settings.unreadableInPlace(); !inPlace.empty())
            return UnreadableAccount{Cause::DamagedSettings, {}, {inPlace}};
        return std::nullopt;
    }
    if (engine::keystore::reveal(sealed)) return std::nullopt;

    // Once told, the same account is not kept a second time, and its key is already aside.
    static std::string toldOf;
    static UnreadableAccount told;
    if (toldOf == sealed) return told;

    UnreadableAccount unreadable{Cause::DamagedPassword, {}, {}};
    const auto keyState = engine::keystore::keyState();
    // The key may come back, and then it opens this again. It is kept first: if it cannot be, nothing moves.
    const auto keptAs = keepAside(account, sealed, engine::files::kDamagedMark);
    if (!keptAs) {
        if (keyState == engine::keystore::KeyState::Missing) unreadable.cause = Cause::MissingKey;
        if (keyState == engine::keystore::KeyState::Damaged) {
            unreadable.cause = Cause::DamagedKey;
            unreadable.leftInPlace.push_back(engine::keystore::keyPath());
        }
        unreadable.leftInPlace.push_back(engine::files::writableDirectory() + engine::Settings::kFileName);
        engine::logWarning("The quick account cannot be read, nor kept aside");
        return unreadable;
    }
    engine::logWarning("The quick account cannot be read; it was kept in %s", keptAs->c_str());

    if (keyState == engine::keystore::KeyState::Missing) {
        unreadable.cause = Cause::MissingKey;
    } else if (const auto keyKeptAs = engine::keystore::setAsideDamagedKey()) {
        unreadable.cause = Cause::DamagedKey;
        unreadable.keptAs.push_back(*keyKeptAs);
    }
    unreadable.keptAs.push_back(*keptAs);

    toldOf = sealed;
    told = unreadable;
    return unreadable;
}

std::optional<std::string> keepReplacedQuickAccount() {
    engine::Settings& settings = engine::Settings::shared();
    std::string sealed = settings.getString(kQuickPasswordKey);
    // An earlier version stored the password in the clear, and no kept file holds one so.
    if (!engine::keystore::isProtected(sealed)) {
        const auto protectedForm = engine::keystore::protect(sealed);
        if (!protectedForm) return std::nullopt;
        sealed = *protectedForm;
    }
    const auto keptAs = keepAside(settings.getString(kQuickAccountKey), sealed, kReplacedMark);
    if (keptAs)
        engine::logWarning("The server did not know the quick account; it was kept in %s", keptAs->c_str());
    else
        engine::logWarning("The server did not know the quick account, which cannot be kept aside");
    return keptAs;
}

void toldOfUnreadableQuickAccount() {
    engine::Settings::shared().forgetSetAside();
}

std::optional<UnsavedAccount> storeQuickAccount(const std::string& account, const std::string& password) {
    engine::Settings& settings = engine::Settings::shared();
    const StoredAccount stored = readQuickAccount();
    const bool isStored = !stored.account.empty() && stored.account == account;
    if (isStored && engine::keystore::isProtected(settings.getString(kQuickPasswordKey))) return std::nullopt;

    // Sealing may have to save a new key first, which fails as the settings would.
    const auto secret = engine::keystore::protect(isStored ? stored.password : password);
    if (!secret) return whyUnsaved();
    settings.setString(kQuickAccountKey, account);
    settings.setString(kQuickPasswordKey, *secret);
    if (!settings.flush()) return whyUnsaved();
    return std::nullopt;
}

std::optional<UnsavedAccount> storeQuickAccountAgain(const std::string& account,
                                                     const std::string& password) {
    if (auto unsaved = storeQuickAccount(account, password)) return unsaved;
    // What the last try set but could not save is still waiting in the settings.
    if (!engine::Settings::shared().flush()) return whyUnsaved();
    return std::nullopt;
}

bool isExistLoginData() {
    return engine::files::exists(loginDataPath());
}

StoredAccount readLoginData() {
    flash::IFStream in;
    if (!isExistLoginData() || !in.openFile(loginDataPath())) return {};
    StoredAccount member;
    if (!(in >> member.account >> member.remembersPassword >> member.password)) return {};
    member.password = engine::keystore::reveal(member.password).value_or("");
    return member;
}

void storeLoginData(const StoredAccount& member) {
    std::optional<std::string> secret;
    if (member.remembersPassword) secret = engine::keystore::protect(member.password);

    flash::OFStream out;
    out.openFile(loginDataPath());
    out << member.account << secret.has_value() << secret.value_or("");
    if (!out.closeFile()) engine::logWarning("The member account could not be saved");
}

}  // namespace storedAccounts
