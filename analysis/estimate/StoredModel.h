#pragma once

#include <span>
#include <string_view>

// The same-writer model exactly as stored in analysis/estimate/same-writer-model.txt, one line an
// item, built into the program at build time (the definition is generated from the file).
namespace quendry::stored {

std::span<const std::string_view> sameWriterModel();

} // namespace quendry::stored
