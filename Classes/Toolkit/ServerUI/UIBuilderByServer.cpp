/*
 * Turns the server's choice of positions and functions into named symbols, and touches on those
 * symbols into callbacks. The XML entries are indexed by id, and `createByUIData` picks one and
 * pairs each position with a symbol name. A touched symbol then leads by its name to a function
 * id, and from there to the registered callback. The index points into the loaded document, so the
 * two must be replaced together.
 */
#include "Toolkit/ServerUI/UIBuilderByServer.h"

#include <tinyxml2.h>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "flash/MySpriteBatchNode.h"

namespace {

std::string orEmpty(const char* text) {
    return text ? text : "";
}

}  // namespace

UIBuilderByServer::UIBuilderByServer() {
    getGameXmlDoc("ui_flash_info.xml");
}

UIBuilderByServer::~UIBuilderByServer() = default;

tinyxml2::XMLDocument* UIBuilderByServer::getGameXmlDoc(const char* file) {
    if (orEmpty(file).empty()) return description_.get();
    const std::string path = engine::files::fullPath(file);
    // The index is emptied first, as its pointers die with the old document.
    entries_.clear();
    description_ = std::make_unique<tinyxml2::XMLDocument>();
    // The package has no such file: it comes with a resource update, when there is a pop-up to describe.
    if (!engine::files::exists(path) || description_->LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) {
        engine::logWarning("Cannot read the pop-up descriptions in %s", path.c_str());
        return description_.get();
    }
    const tinyxml2::XMLElement* root = description_->FirstChildElement("flash");
    // A repeated id keeps its last entry, and an entry without a readable id is filed under 0.
    for (const auto* entry = root ? root->FirstChildElement("data") : nullptr; entry;
         entry = entry->NextSiblingElement())
        entries_[entry->IntAttribute("id")] = entry;
    return description_.get();
}

const tinyxml2::XMLElement* UIBuilderByServer::getFlashXmlElementByID(int id) const {
    const auto entry = entries_.find(id);
    return entry == entries_.end() ? nullptr : entry->second;
}

const char* UIBuilderByServer::getFlashAttrValueByID(int id, const char* name) const {
    const tinyxml2::XMLElement* entry = getFlashXmlElementByID(id);
    return entry && name ? entry->Attribute(name) : "";
}

int UIBuilderByServer::getFlashIntAttrValueByID(int id, const char* name) const {
    const tinyxml2::XMLElement* entry = getFlashXmlElementByID(id);
    return entry && name ? entry->IntAttribute(name) : 0;
}

const char* UIBuilderByServer::getFlashElementName(int id, int position) const {
    // Position 2 looks up "f2". The key is a temporary, but the result never points into it.
    return getFlashAttrValueByID(id, ("f" + std::to_string(position)).c_str());
}

void UIBuilderByServer::createByUIData(int id, const FunctionsByPosition& functions) {
    currentID_ = id;
    instances_.clear();
    if (orEmpty(getFlashName()).empty() || orEmpty(getFlashPath()).empty()) return;
    // With the header's sample entry, mapping position 2 to function 7 gives the symbol "right"
    // function 7. A position without a name gets an empty one, which no touch can match.
    for (const auto& [position, functionID] : functions)
        instances_.emplace_back(
            zqLib::NEW<UIDataInstance>(orEmpty(getFlashElementName(id, position)), position, functionID));
}

int UIBuilderByServer::createUIByData(int id, const FunctionsByPosition& functions, UIByServerDraw* drawer) {
    createByUIData(id, functions);
    return drawer ? drawer->draw(orEmpty(getFlashPath()), orEmpty(getFlashName()), instances_) : 0;
}

void UIBuilderByServer::registerFunction(int functionID, PopupFunc* callback) {
    if (callback) callbacks_[functionID] = callback;
}

int UIBuilderByServer::getFunctionIDBySymbolName(const std::string& name) const {
    // Instances follow ascending positions, so a name used twice yields the function of the lowest
    // position.
    for (const UIDataInstance* instance : instances_) {
        if (instance->symbolName == name) return instance->functionID;
    }
    return kNoFunction;
}

bool UIBuilderByServer::isUISymbolTouchedEnd(flash::MySpriteBatchNode* symbol) {
    if (!symbol || symbol->getName().empty()) return false;
    const int functionID = getFunctionIDBySymbolName(symbol->getName());
    const auto callback = callbacks_.find(functionID);
    // A function id of -1 counts as none, even if a callback is registered under it.
    if (functionID == kNoFunction || callback == callbacks_.end()) return false;
    callback->second->exeFunc(symbol);
    return true;
}
