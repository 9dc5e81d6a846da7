#pragma once

#include <vector>

#include "DataBase/Tutorial/TeachingServerHandleDlg.h"
#include "Server/Services/Service.h"

/// The player's progress in the tutorial.
///
/// Besides the one listener, which a scene switch clears, it has a list of listeners that stay.
class TeachingServerClass : public Service<TeachingServerClass, TeachingServerHandleDlg> {
public:
    /// Reports a step; 0 asks for the stored one.
    void send_TeachingState(int step);

    /// Ignores null, and a listener that is already in the list.
    void addTeachingDelegate(TeachingServerHandleDlg* listener);
    void removeTeachingDelegate(const TeachingServerHandleDlg* listener);

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    friend Service;
    TeachingServerClass();

    bool isListed(const TeachingServerHandleDlg* listener) const;

    std::vector<zqLib::ListenerRef<TeachingServerHandleDlg>> lasting_;
};
