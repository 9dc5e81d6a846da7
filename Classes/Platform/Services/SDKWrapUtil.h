#pragma once

/// Starts the outside services with the ids and keys of the build settings.
class SDKWrapUtil {
public:
    /// Install tracking, the offer wall and conversion tracking.
    static void init();
    /// Advertising.
    static void initInOnCreate();
};
