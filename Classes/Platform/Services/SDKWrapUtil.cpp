/*
 * Hands ids and keys from the build settings to the service facades, which are function statics:
 * built on the first call and kept for the rest of the run.
 */
#include "Platform/Services/SDKWrapUtil.h"

#include "BuildSettings.h"
#include "Platform/Services/ServiceStarters.h"

void SDKWrapUtil::init() {
    // A second call reuses these objects but runs their `init` again.
    static PartyTracer installTracking;
    static TapjoyHelper offerWall;
    static HasoffersHelper conversionTracking;

    installTracking.init(settings::kInstallTrackingId, settings::kInstallTrackingKey);
    offerWall.init(settings::kOfferWallId, settings::kOfferWallKey);
    conversionTracking.init(settings::kConversionTrackingId, settings::kConversionTrackingKey);
}

void SDKWrapUtil::initInOnCreate() {
    static InmobiHepler advertising;
    advertising.init(settings::kAdvertisingKey);
}
