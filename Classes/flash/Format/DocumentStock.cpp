/*
 * Holds one entry for each folder and file, with a wanted count and the documents that are ready.
 * `keep` and `keepNone` set the count, `take` hands a document out, and repeated calls of `tend`
 * read or release a few at a time until the two numbers agree. An entry leaves the list in `tend`
 * once nothing is wanted and nothing is ready.
 */
#include "flash/Format/DocumentStock.h"

#include <algorithm>
#include <utility>

#include "Engine/Files/Files.h"
#include "flash/FlashItem.h"
#include "flash/Format/DocumentReader.h"

namespace flash {

// One body serves const and mutable callers. The pointer leads into `kept_`, so it holds only
// until an entry is added or erased.
template <class Self>
auto* DocumentStock::find(Self& self, const std::string& folder, const std::string& file) {
    const std::string withItsSlash = withSlash(folder);
    const auto found = std::ranges::find_if(
        self.kept_, [&](const Kept& kept) { return kept.folder == withItsSlash && kept.file == file; });
    return found == self.kept_.end() ? nullptr : &*found;
}

DocumentStock& DocumentStock::shared() {
    // Never destroyed: documents must not be freed after the engine that they use.
    static auto* const stock = new DocumentStock;
    return *stock;
}

void DocumentStock::keep(const std::string& folder, const std::string& file, int count, Refill refill) {
    if (Kept* known = find(*this, folder, file)) {
        // A smaller count does not lower an earlier one: 3 and then 2 leaves 3. The newest refill
        // rule does replace the old one.
        known->count = std::max(known->count, count);
        known->refill = refill;
        return;
    }
    kept_.push_back({.folder = withSlash(folder),
                     .folderPath = withSlash(engine::files::fullPath(folder)),
                     .file = file,
                     .count = count,
                     .ready = {},
                     .refill = refill});
}

FlashItem* DocumentStock::take(const std::string& folder, const std::string& file) {
    Kept* found = find(*this, folder, file);
    if (!found || found->ready.empty()) return nullptr;
    auto& ready = found->ready;
    FlashItem* document = ready.back().get();
    // Retained before `pop_back` drops the stock's own reference, which may be the last.
    document->retain();
    document->autorelease();
    ready.pop_back();
    tookSinceTending_ = true;
    if (found->refill == Refill::OnceLetGo) found->taken.emplace_back(document);
    return document;
}

void DocumentStock::keepNone() {
    for (Kept& kept : kept_)
        kept.count = 0;
}

bool DocumentStock::tend(int reads, int releases) {
    bool isDone = true;
    if (std::exchange(tookSinceTending_, false)) reads = 0;
    for (Kept& kept : kept_) {
        for (; std::ssize(kept.ready) > kept.count && releases > 0; --releases)
            kept.ready.pop_back();
        std::erase_if(kept.taken, [](const engine::WeakRef<FlashItem>& document) { return !document; });
        const bool mayRead = kept.taken.empty();
        for (; mayRead && std::ssize(kept.ready) < kept.count && reads > 0; --reads)
            kept.ready.push_back(engine::Ref<FlashItem>::adopt(new FlashItem(kept.folderPath, kept.file)));
        // An entry that waits for its taken documents is still short of its count, so the result
        // stays true meanwhile.
        isDone = isDone && std::ssize(kept.ready) == kept.count;
    }
    std::erase_if(kept_, [](const Kept& kept) { return kept.count == 0 && kept.ready.empty(); });
    return !isDone;
}

void DocumentStock::clear() {
    kept_.clear();
}

int DocumentStock::readyCount(const std::string& folder, const std::string& file) const {
    const Kept* found = find(*this, folder, file);
    return found ? static_cast<int>(found->ready.size()) : 0;
}

}  // namespace flash
