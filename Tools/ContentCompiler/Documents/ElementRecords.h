#pragma once

#include "Tools/ContentCompiler/Documents/Model.h"
#include "Tools/ContentCompiler/Driver/BinaryWriter.h"

// The records of a document file that describe one element of a key frame.
namespace content::records {

void writeShape(BinaryWriter& out, const Shape& shape, Vec at);
/// A shape that draws nothing and only lays a box of that size from `at`.
void writeBox(BinaryWriter& out, Vec at, Vec size);
void writeTextField(BinaryWriter& out, const TextField& field, const Pose& pose);

/// A library bitmap of the given size in pixels, laid over `box` of the part's own space.
void writeBitmap(BinaryWriter& out, std::size_t libraryIndex, Vec pixels, const Box& box, const Pose& pose);

void writeInstance(BinaryWriter& out, std::size_t libraryIndex, const Instance& instance, Vec size,
                   const Pose& pose, bool isColoured);

/// The tracks that lead through one pose for each frame. Empty when the poses are all the same.
std::string tweenRecord(const std::vector<Pose>& poses);

/// A string in which "*" stands for the empty text.
void writeName(BinaryWriter& out, const std::string& name);

}  // namespace content::records
