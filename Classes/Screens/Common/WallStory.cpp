/*
 * Wraps `CrossFacebook::PostMyWall`, filling in every argument but the caption and the
 * description; it returns nothing, so a caller learns no outcome from it.
 */
#include "Screens/Common/WallStory.h"

#include "BuildSettings.h"
#include "Engine/Base/Log.h"
#include "Platform/Social/CrossFacebook.h"

void postWallStory(const std::string& caption, const std::string& description) {
    engine::logInfo("分享出去");
    CrossFacebook::PostMyWall("【Quillfen】 เกมลับสมอง + แข่งรถที่น่ารักที่สุดในโลก",
                              std::string(settings::kPublisherSite) + "/quillfen/", caption, description,
                              settings::kSharePictureAddress);
}
