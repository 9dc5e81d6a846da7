/*
 * Plans one job for each YAML source and, when a job runs, turns the sections of that source into
 * package files. compileSource takes the sections out of the file first, then passes their entries
 * through forEachOutput, which expands repeats and settles the names, to a lambda or writer for
 * that kind of output. All sections of one source share a Library and a PartBuilder. Documents are
 * written one by one, or gathered and written together at the end when the source names an atlas.
 */
#include "Tools/ContentCompiler/Documents/Documents.h"

#include <set>
#include <utility>

#include "Tools/ContentCompiler/Documents/BitmapFont.h"
#include "Tools/ContentCompiler/Documents/DocumentWriter.h"
#include "Tools/ContentCompiler/Documents/Emitter.h"
#include "Tools/ContentCompiler/Documents/Sprite.h"
#include "Tools/ContentCompiler/Driver/Files.h"
#include "Tools/ContentCompiler/Driver/Job.h"
#include "Tools/ContentCompiler/Source/Expression.h"

namespace content {

namespace {

const std::string kDocuments = "documents/";

/// The game reads this folder whichever language the package was built in.
const std::string kWordFolder = "image/word_th/";

/// Calls `make` for every entry of a section, and for every copy of an entry that repeats.
void forEachOutput(const Value& section, const std::function<void(const std::string&, Fields&)>& make) {
    // Names are compared after interpolation, so a repeat whose name does not use its variable is
    // caught at its second copy. The set lasts for one call, so it covers one section only.
    std::set<std::string> names;
    for (const auto& [name, source] : section.entries()) {
        Fields repeats(source);
        for (const Copy& copy : takeCopies(repeats)) {
            // Each copy needs Fields of its own, because make takes keys out of them and the scope
            // differs from copy to copy.
            Fields fields = repeats;
            fields.setScope(copy.scope);
            const std::string output = interpolate(name, copy.scope, source.where());
            if (!names.insert(output).second) source.fail("the name \"" + output + "\" is repeated");
            make(output, fields);
        }
    }
}

void compileSource(JobContext& context, const std::string& path) {
    Library library(context, path);
    PartBuilder builder(library);
    Fields& file = library.file();
    const Value single = file.take("document");
    const Value documents = file.take("documents");
    const Value pictures = file.take("pictures");
    const Value words = file.take("words");
    const Value emitters = file.take("emitters");
    const Value fonts = file.take("fonts");
    const Value atlas = file.take("atlas");
    file.finish();

    // These two carry results from the document lambda to the write after the loop. The folder
    // depends on the path alone, so each document of a source sets the same one.
    std::string folder;
    std::vector<NamedDocument> sharing;
    const auto document = [&](const std::string& name, Fields& item) {
        const std::string sourceFolder = folderOf(path);
        if (!sourceFolder.starts_with(kDocuments))
            item.map().fail("a document belongs in documents/<folder>/");
        // Deeper folders only keep the sources tidy.
        const std::string below = sourceFolder.substr(kDocuments.size());
        // For documents/menu/extra/a.yaml the folder is menu. Without a further slash, find gives
        // npos and substr keeps the whole rest.
        folder = below.substr(0, below.find('/'));
        sharing.push_back({name, builder.buildRoot(item)});
        // Without an atlas the list holds just this document. The exchange leaves it empty, so the
        // next document starts afresh and the shared write below finds nothing to do.
        if (!atlas) writeDocuments(context, folder, name, std::exchange(sharing, {}));
        for (const Value& emitter : builder.takeEmitters()) {
            for (const char* ending : {".plist", ".png"})
                context.copy("particle/" + emitter.text() + ending,
                             folder + "/particles/" + emitter.text() + ending, emitter.where());
        }
    };
    const auto picture = [&](const std::string& name, Fields& item) {
        context.write(name + ".png", flatten(builder.buildRoot(item)).png());
    };

    // A single document takes its name from the source file. It runs through the same lambda as
    // the list, so it joins the atlas too.
    if (single) {
        Fields item(single);
        document(stemOf(path), item);
    }
    forEachOutput(documents, document);
    // This has to wait until the single document and the list are both through, since the atlas
    // covers them together.
    if (!sharing.empty()) writeDocuments(context, folder, atlas.text(), std::move(sharing));
    forEachOutput(pictures, picture);
    forEachOutput(words, [&](const std::string& name, Fields& item) { picture(kWordFolder + name, item); });
    forEachOutput(emitters,
                  [&](const std::string& name, Fields& item) { writeEmitter(library, builder, name, item); });
    forEachOutput(fonts,
                  [&](const std::string& name, Fields& item) { writeBitmapFont(library, name, item); });
}

}  // namespace

void planDocuments(Plan& plan) {
    for (const char* folder : {"documents", "pictures"}) {
        for (const std::string& path : plan.list(folder, ".yaml"))
            plan.add({path, {"Source", "Art", "Documents"}, [path](JobContext& context) {
                          compileSource(context, path);
                      }});
    }
}

}  // namespace content
