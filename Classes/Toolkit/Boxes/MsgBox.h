#pragma once

#include <string>

#include "Toolkit/Boxes/DocumentBox.h"
#include "ZQLib/ZQPtr.h"

/// Hears the answer to a `MsgBox`.
class MsgBoxDelegate {
public:
    virtual ~MsgBoxDelegate() = default;

    virtual void actionWhenClick(bool yes) = 0;
};

/// The connection box: a text, and the buttons "connection" (yes) and "sign_in" (no).
///
/// It is centred on its position, and closes with its answer. It also listens for touches itself, after
/// everything else, and hands them to its document; a shell that takes every touch first leaves it none. A
/// delegate that is an engine object is held until the box leaves the scene; any other must outlive the box.
class MsgBox : public DocumentBox {
public:
    /// Joins the parent, if there is one. The title is only kept: a word picture stands in its place.
    MsgBox(std::string title, std::string text, MsgBoxDelegate* delegate, Node* parent = nullptr);

    const std::string& getTitle() const { return title_; }

    /// Each takes the name of a word picture; "" gives the usual one, as entering the scene does.
    void setTitle(const std::string& picture);
    void setLeftBtn(const std::string& picture);
    void setRightBtn(const std::string& picture);

    void close();

    using DocumentBox::touchedBegin;
    void touchedBegin(flash::MySpriteBatchNode* symbol) override;
    using DocumentBox::touchedEnd;
    /// Any touch that ends on the box also ends the box's own place among the touch listeners.
    void touchedEnd(flash::MySpriteBatchNode* symbol, engine::Point point) override;
    void onEnter() override;
    void cleanup() override;

private:
    void node_enter();
    void setImpToPos(const std::string& symbolName, const std::string& picture, int tag);

    zqLib::ZQPPtr<MsgBoxDelegate> delegate_;
    engine::WeakRef<flash::MySpriteBatchNode> touched_;  // between a touch's start and its end
    std::string title_;
    std::string text_;
};
