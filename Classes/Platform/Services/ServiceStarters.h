#pragma once

#include <jni.h>

#include <string>

#include "Engine/Base/Object.h"

// Each outside service has a facade and the class that makes its Java calls. A service that is missing on the
// Java side is not started, and the game goes on without it.

/// The Java calls of install tracking.
class PartyAndroidHelper {
public:
    /// Keeps the application's context for the rest of the run.
    static void setContext(jobject context);

    void trackStart(int applicationID, const std::string& key);
    void trackEvent(int eventID);
    void trackPayment(const std::string& item, float price, const std::string& currency, int count);

private:
    static inline jobject context_ = nullptr;
};

/// Install tracking.
class PartyTracer : public engine::Object {
public:
    /// False when there is no context to start it with.
    bool init(int applicationID, const std::string& key);

private:
    PartyAndroidHelper helper_;
};

class Tap_Tool_Android : public engine::Object {
public:
    void init(const std::string& applicationID, const std::string& secretKey);
};

/// The offer wall.
class TapjoyHelper : public engine::Object {
public:
    void init(const std::string& applicationID, const std::string& secretKey) {
        tool_.init(applicationID, secretKey);
    }

private:
    Tap_Tool_Android tool_;
};

class Hasoffers_Android : public engine::Object {
public:
    void init(const std::string& advertiserID, const std::string& key);
};

/// Conversion tracking.
class HasoffersHelper : public engine::Object {
public:
    void init(const std::string& advertiserID, const std::string& key) { tool_.init(advertiserID, key); }

private:
    Hasoffers_Android tool_;
};

class Inmobi_Android : public engine::Object {
public:
    void init(const std::string& key);
};

/// Advertising.
class InmobiHepler : public engine::Object {
public:
    void init(const std::string& key) { tool_.init(key); }

private:
    Inmobi_Android tool_;
};
