#pragma once

#include <cstdint>
#include <vector>

#include "Screens/Common/PlayerListPopup.h"
#include "Server/Services/MailServerClass.h"

/// The mailbox.
///
/// Taking a mail adds its reward to the player's record at once, and asks the server to delete the mail,
/// which is how the server pays it. The mailbox closes only when every such request has been answered.
class PopupMail : public PlayerListPopup, public MailServerHandleDlg {
public:
    /// The opener stays locked until the mailbox closes.
    static PopupMail* create(Node* parent, LockClass* opener, MailServerClass* service);

    PopupMail(LockClass* opener, MailServerClass* service);

    void rec_GetMailList(const std::vector<MailData>& mails) override;
    void rec_DeleteMailByID(const std::vector<std::int64_t>& mailIDs) override;

    /// Null when there is no such row.
    const MailData* getMailDataAtIndex(int index) const;
    /// Empties the list on screen. No reward is applied, and the server keeps the mails.
    void removeAllMail();

private:
    void open() override;
    void onTap(flash::MySpriteBatchNode& part) override;
    int rowCount() const override { return static_cast<int>(mails_.size()); }
    Row rowAt(int index) const override;
    void onRowButton(int index) override;

    void initMailTable() { showRows(); }
    void receive(const std::vector<std::int64_t>& mailIDs);
    /// Also applies its reward.
    void removeMail(std::int64_t mailID);
    void sendDeleteMail(const std::vector<std::int64_t>& mailIDs);

    MailServerClass* service_;
    std::vector<MailData> mails_;
    std::vector<std::int64_t> unansweredIDs_;
    bool isListShown_ = false;
    bool isCloseRequested_ = false;
};
