#include "Toolkit/Boxes/ConnectionComplaint.h"

#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/App/MessageBox.h"

void ConnectionComplaint::show() const {
    LanguageTextReader* texts = LanguageTextReader::share();
    engine::showMessageBox(texts->getConnectMsg(message), texts->getConnectMsg(title));
}
