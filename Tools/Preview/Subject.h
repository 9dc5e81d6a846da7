#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Node.h"

namespace preview {

/// What a screen would do to a document before the player sees it. Each entry is "part=value".
struct Dressing {
    std::vector<std::string> frames;
    std::vector<std::string> texts;
    std::vector<std::string> pictures;
    std::vector<std::string> tables;  ///< container=template
};

/// Loads "folder/name" as a document stopped at the frame (or at its last one), or "folder/name.png" as a
/// sprite.
engine::Ref<engine::Node> loadSubject(const std::string& name, int frame, const Dressing& dressing);

/// A node, for world space, that frames and names every visible named part of the subject.
engine::Node* outlineNames(engine::Node& subject);

}  // namespace preview
