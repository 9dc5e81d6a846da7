#pragma once

#include "Toolkit/Popups/PopupTemplateIO.h"

/// The offer of a pack of keys. Its host keeps one, hidden, and opens it whenever it is needed.
///
/// It only reports the choice. On `Buy` the host checks the money, sends the purchase, and calls
/// `rec_updateKey` with the reply; when no purchase is sent, `closeLoading` makes the offer usable again.
class PopupKeyShop : public PopupTemplateIO {
public:
    enum Selection : int { Buy = 0, Cancel = 1 };

    static constexpr int kKeys = 5;
    static constexpr int kPrice = 10;  ///< in P-coins

    PopupKeyShop();

    void open();
    /// Closes the offer with `Buy`.
    virtual void rec_updateKey(int keys);

    void onEnter() override;
    using PopupTemplateIO::touchedEnd;
    void touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) override;
};
