#pragma once

#include <string>
#include <vector>

#include "Engine/Base/Object.h"

namespace flash {

class FlashItem;

/// Documents read ahead of need, for effects that read a fresh document each time they play.
///
/// A kept document has been read but has never been on the scene, so it is the document that reading the file
/// would give at the moment it is taken; `FlashItem::createItemFromApp` takes one when it can. Reading and
/// letting go are left to `tend`, which a caller spreads over frames. Kept documents also keep their pictures
/// loaded.
class DocumentStock {
public:
    static DocumentStock& shared();

    /// When the documents that were taken are read again.
    enum class Refill {
        Promptly,
        /// Once every document of the file that was taken has been let go. For an effect that many play
        /// at once for a short while, whose frames are the heaviest: its reads wait for lighter ones.
        OnceLetGo,
    };

    /// From now on, keeps `count` read but unused documents of the file in the package folder ready.
    void keep(const std::string& folder, const std::string& file, int count,
              Refill refill = Refill::Promptly);
    /// A kept document of that folder and file, named as they were to `keep`, autoreleased; null when none
    /// is ready. The folder was looked up when the document was read, so a take asks nothing of the disk.
    FlashItem* take(const std::string& folder, const std::string& file);
    /// Keeps no more from now on; `tend` lets the kept documents go.
    void keepNone();
    /// Reads up to `reads` of the documents that are lacking, and lets go of up to `releases` of those no
    /// longer wanted. True while there is more to do.
    ///
    /// Reads nothing in a call that follows a take: an effect takes its documents over a few frames, which
    /// are busy enough without a read, so the reads wait for the first call after one without takes.
    bool tend(int reads, int releases);
    /// Keeps no more, and lets every kept document go at once.
    void clear();

    int readyCount(const std::string& folder, const std::string& file) const;

private:
    struct Kept {
        std::string folder;      // as the caller names it, with a slash
        std::string folderPath;  // as the search paths gave it
        std::string file;
        int count = 0;
        std::vector<engine::Ref<FlashItem>> ready;
        Refill refill = Refill::Promptly;
        std::vector<engine::WeakRef<FlashItem>> taken;  // those still alive, for `Refill::OnceLetGo`
    };

    template <class Self>
    static auto* find(Self& self, const std::string& folder, const std::string& file);

    std::vector<Kept> kept_;
    bool tookSinceTending_ = false;
};

}  // namespace flash
