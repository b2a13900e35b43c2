#pragma once

#include <memory>
#include <string>

#include "runtime/display/Image.h"

namespace rt {

// Writes the picture as a PNG. The file appears whole or not at all: the bytes go to a temporary
// beside it which is renamed over the path once complete. On failure returns false and, when
// `error` is given, says why (naming the path).
bool writePng(const Image& image, const std::string& path, std::string* error);

// Reads a PNG into premultiplied ARGB32 whatever its stored format. On failure returns null and,
// when `error` is given, says why (naming the path).
std::shared_ptr<const Image> readPng(const std::string& path, std::string* error);

}  // namespace rt
