#pragma once

#include "Server/Messages/TypedMessage.h"
#include "Server/Records/GameSetData.h"

#include <cstdint>
#include <map>
#include <string>

/// The texts of the two daily notifications.
class GM_getMessage : public TypedMessage<packet_type::kGetMessage> {
public:
    std::string message;  ///< reply: both texts, joined by a comma

private:
    void layoutFields(Wire& wire) override;
};

/// The server's setting lists. Only the reply has fields.
class GM_GameSet : public TypedMessage<packet_type::kGameSet> {
public:
    GameSetLists gameSetLists;
    float gameSetValue = 0;  ///< the money rate
    std::string gameSetText;

private:
    void layoutFields(Wire& wire) override;
};

/// Reports that an activity advert was shown.
class GM_ADshow : public TypedMessage<packet_type::kADshow> {
public:
    int adID = 0;
    std::int64_t adValue = 0;

private:
    void layoutFields(Wire& wire) override;
};

/// The values of a pop-up that the server describes.
class GM_UIBuilder : public TypedMessage<packet_type::kUIBuilder, Route::FakeServer> {
public:
    std::int16_t uiID = 0;
    std::map<std::int16_t, std::int16_t> uiValues;  ///< reply

private:
    void layoutFields(Wire& wire) override;
};
