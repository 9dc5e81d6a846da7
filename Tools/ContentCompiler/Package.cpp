/*
 * Fills the plan by letting each kind of content add its jobs, and makes the property list itself.
 * That job asks its context for the version, so a new version makes it run again.
 */
#include "Tools/ContentCompiler/Package.h"

#include "Tools/ContentCompiler/Documents/Documents.h"
#include "Tools/ContentCompiler/Driver/Job.h"
#include "Tools/ContentCompiler/Sound/Sounds.h"
#include "Tools/ContentCompiler/Tables/Tables.h"
#include "Tools/ContentCompiler/Tables/Texts.h"

namespace content {

namespace {

void writeInfo(JobContext& context) {
    context.write("Info.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>CFBundleName</key><string>Quillfen</string>
  <key>CFBundleShortVersionString</key><string>)" +
                                    context.version() + R"(</string>
</dict>
</plist>
)");
}

}  // namespace

void planPackage(Plan& plan) {
    planDocuments(plan);
    // The folder "." covers the whole code folder.
    plan.add({"Info.plist", {"."}, writeInfo});
    planTexts(plan);
    planTables(plan);
    planSounds(plan);
}

}  // namespace content
