/*
 * Plans one job for each score and each recipe file. A score is performed, made into a loop of its
 * written length, brought to a common loudness and encoded.
 */
#include "Tools/ContentCompiler/Sound/Sounds.h"

#include "Tools/ContentCompiler/Driver/Files.h"
#include "Tools/ContentCompiler/Driver/Job.h"
#include "Tools/ContentCompiler/Sound/Effects.h"
#include "Tools/ContentCompiler/Sound/Studio.h"

namespace content {
namespace {

void compileTune(JobContext& context, const std::string& source) {
    const Studio studio({source});
    auto [tune, seconds] = studio.perform(context.read(source));
    tune.makeLoop(seconds);
    // Measured after makeLoop, so the loudness is that of the samples that get encoded.
    tune.master(tune.averageLoudness(), kLoudness);
    context.write("sound/" + stemOf(source) + ".mp3", studio.encodeMp3(tune));
}

}  // namespace

void planSounds(Plan& plan) {
    for (const auto& source : plan.list("sound/tunes", ".abc"))
        plan.add({source, {"Sound"}, [source](JobContext& context) { compileTune(context, source); }});
    for (const auto& source : plan.list("sound/effects", ".yaml"))
        plan.add({source, {"Sound"}, [source](JobContext& context) { compileEffects(context, source); }});
}

}  // namespace content
