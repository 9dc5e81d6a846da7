/*
 * Looks up both numbers of a complaint among the connection texts at the moment of showing, and
 * hands the results, message first and title second, to the engine's message box.
 */
#include "Toolkit/Boxes/ConnectionComplaint.h"

#include "DataBase/GameDefine.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/App/MessageBox.h"

void ConnectionComplaint::show() const {
    LanguageTextReader* texts = LanguageTextReader::share();
    engine::showMessageBox(texts->getConnectMsg(message), texts->getConnectMsg(title));
}

void ConnectionComplaint::show(const std::string& reason) const {
    LanguageTextReader* texts = LanguageTextReader::share();
    engine::showMessageBox(GameDefine::replaceString(texts->getConnectMsg(message), "<#reason>", reason),
                           texts->getConnectMsg(title));
}
