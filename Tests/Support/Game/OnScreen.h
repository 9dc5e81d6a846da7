#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Node.h"

/// Finds what the player sees: the visible nodes of the overlay and the running scene, without those that a
/// menu scene's cover hides. Every list has the topmost first.
namespace support {

std::vector<engine::Node*> nodesOnScreen();

/// The symbols and text fields of that name. In "a/b", b lies anywhere below an a.
std::vector<engine::Node*> partsOnScreen(const std::string& path);

/// The texts of the text fields, labels and digit labels that are visible in the node, or on the screen.
std::vector<std::string> textsIn(engine::Node& node);
std::vector<std::string> textsOnScreen();

/// In world space. A symbol's art is centred on its origin.
engine::Point middleOf(engine::Node& part);

/// Whether the tutorial's hand points at a part of that name: its fingertip, where its sway rests, is on the
/// part or at the part's left edge (a hand points from the left), and on no other button of that document.
bool handPointsAt(const std::string& name);

}  // namespace support
