#pragma once

#include <vector>

#include "Tools/ContentCompiler/Documents/Model.h"

namespace content {

/// Changes a pose by the keys at, x, y, scale, rotate, skew, alpha and tint, where they are given.
void takePose(const Library& library, Fields& fields, Pose& pose);

/// Bakes eased keys into one change of pose for each frame, from frame 0 to the last key.
///
/// The source is a map from frames to poses, the name of a motion, {use: name, parameter: value}, or a list
/// of these to be played together.
std::vector<Pose> bakeMotion(const Library& library, const Value& source);

/// The frames through which straight lines stay within `tolerance` of the samples and climb no more than
/// `longestStep`. The first and the last frame are always among them.
std::vector<std::size_t> keyFramesOf(const std::vector<std::vector<double>>& samples, double tolerance,
                                     double longestStep);

}  // namespace content
