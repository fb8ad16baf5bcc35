#pragma once

#include <string>

#include "Picture.h"
#include "Tables.h"

namespace packer {

// The pictures the game reads as PNG files, each drawn from an SVG and
// optionally mirrored, from the manifest's folder.
BundleFiles readSplashManifest(const std::string& path);

Picture mirrored(const Picture& picture);
Bytes encodePng(const Picture& picture, const std::string& file);

} // namespace packer
