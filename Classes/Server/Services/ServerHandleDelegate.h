#pragma once

/// Hears the versions of every packet that reaches a service.
class ServerHandleDelegate {
public:
    virtual ~ServerHandleDelegate() = default;

    /// On the title, where only the game version counts, the data version is empty.
    virtual void rec_verErr(const char* /*gameVersion*/, const char* /*dataVersion*/) {}
};
