#pragma once

#include <string>

#include "Engine/Widgets/EditBox.h"
#include "Toolkit/Popups/PopupTemplateIO.h"

/// What the forms of the log-in share: one document of the folder "update", hidden until the form is opened.
///
/// A form checks nothing. It reports its buttons to the log-in layer, which reads what was typed.
class AccountForm : public PopupTemplateIO {
public:
    /// Call it once the form has its parent.
    virtual void open();

    using SymbolActionListener::touchedEnd;
    void touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) final;

protected:
    /// Where the words on most buttons stand.
    static constexpr engine::Point kCaptionOffset{10, -10};

    explicit AccountForm(const std::string& file);

    virtual void onTap(const std::string& name) = 0;

    /// Lays an edit box over a text field of the symbol "inputs". Never null.
    engine::EditBox* addInput(const std::string& field,
                              engine::EditBox::InputMode mode = engine::EditBox::InputMode::Text);
    /// Writes an interface text into a text field of the symbol "labels".
    void setLabel(const std::string& field, int textID);
    /// Puts a word picture on a button.
    void setCaption(const std::string& button, const std::string& picture, engine::Point offset = {});
    /// For a button that needs no answer from the server.
    void selectAndClose(int selection);

    // Rows of the interface texts.
    static constexpr int kAccountText = 46;
    static constexpr int kPasswordText = 47;
};
