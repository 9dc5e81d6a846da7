#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Toolkit/Popups/PopupDelegates.h"

namespace flash {
class MySpriteBatchNode;
}
namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

/// A symbol of a server-built pop-up, and the function that the server gave it.
class UIDataInstance : public engine::Object {
public:
    UIDataInstance(std::string symbolName, int position, int functionID)
        : symbolName(std::move(symbolName)), position(position), functionID(functionID) {}

    std::string symbolName;
    int position;
    int functionID;
};

/// Draws a server-built pop-up.
class UIByServerDraw {
public:
    virtual ~UIByServerDraw() = default;
    virtual int draw(const std::string& folder, const std::string& document,
                     const std::vector<zqLib::ZQPtr<UIDataInstance>>& instances) = 0;
};

/// Prepares a pop-up whose buttons the server chooses, and routes their touches to callbacks.
///
/// "ui_flash_info.xml" lists the documents by id, with the names of their symbols by position:
///
///     <flash><data id="3" path="gui" name="offer.fl" frame_count="2" f1="left" f2="right"/></flash>
///
/// The server then maps positions to function ids. Texts that are returned last until the next file is
/// loaded.
class UIBuilderByServer : public engine::Object {
public:
    using FunctionsByPosition = std::map<std::int16_t, std::int16_t>;

    static constexpr int kNoFunction = -1;

    UIBuilderByServer();
    ~UIBuilderByServer() override;

    /// Loads another description; without a name it only gives the current one. A file that is missing or
    /// malformed has no entries.
    tinyxml2::XMLDocument* getGameXmlDoc(const char* file);

    const tinyxml2::XMLElement* getFlashXmlElementByID(int id) const;
    /// "" without a name or an entry, but null when the entry lacks the attribute.
    const char* getFlashAttrValueByID(int id, const char* name) const;
    int getFlashIntAttrValueByID(int id, const char* name) const;
    int getFlashFrameCount(int id) const { return getFlashIntAttrValueByID(id, "frame_count"); }
    const char* getFlashElementName(int id, int position) const;
    const char* getFlashPathByID(int id) const { return getFlashAttrValueByID(id, "path"); }
    const char* getFlashNameByID(int id) const { return getFlashAttrValueByID(id, "name"); }
    const char* getFlashPath() const { return getFlashPathByID(currentID_); }
    const char* getFlashName() const { return getFlashNameByID(currentID_); }

    /// Makes the entry the current one. One that does not name its document has no instances.
    void createByUIData(int id, const FunctionsByPosition& functions);
    /// Then has it drawn, and gives the drawer's result; 0 without a drawer.
    int createUIByData(int id, const FunctionsByPosition& functions, UIByServerDraw* drawer);

    void registerFunction(int functionID, PopupFunc* callback);
    int getFunctionIDBySymbolName(const std::string& name) const;
    /// Runs the symbol's callback; false when it has none.
    bool isUISymbolTouchedEnd(flash::MySpriteBatchNode* symbol);

private:
    int currentID_ = 0;
    std::unique_ptr<tinyxml2::XMLDocument> description_;
    std::map<int, const tinyxml2::XMLElement*> entries_;
    std::vector<zqLib::ZQPtr<UIDataInstance>> instances_;
    std::map<int, zqLib::ZQPtr<PopupFunc>> callbacks_;
};
