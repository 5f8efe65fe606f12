#pragma once
// How spline directions and source meshes read from and write to scene files, for the sources
// that declare fields of these types (the other spline enumerations name their values beside
// their declarations).
#include <string>

#include "engine/Reflect.h"
#include "spline/MeshData.h"
#include "spline/SplineDirection.h"

// A direction's values are the signs of the motion (1 and -1), so it cannot go through the
// enumeration codec, which numbers values from 0: it reads "Forward", "Backward", 1 or -1.
template <>
struct trackside::engine::Codec<trackside::spline::SplineDirection> {
    static std::string Name() { return "SplineDirection"; }
    static const ValueCodec& Get();
};

// A source mesh written inline: "positions" (required for a usable mesh), "normals", "uvs"
// and "indices" (three per triangle), each a list.
template <>
struct trackside::engine::Codec<trackside::spline::MeshData> {
    static std::string Name() { return "mesh"; }
    static const ValueCodec& Get();
};
