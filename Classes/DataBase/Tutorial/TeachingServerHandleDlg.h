#pragma once

#include <vector>

#include "ZQLib/WeakListener.h"

class BaseItemSendData;

/// Receives the replies of the tutorial service.
class TeachingServerHandleDlg : public zqLib::WeakListener {
public:
    /// The step that the server has on record, and the items that it granted for it.
    virtual void rec_Teaching(int /*step*/, const std::vector<BaseItemSendData>& /*items*/) {}
};
