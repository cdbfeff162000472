#pragma once
#include <string>

namespace engine {

/// 64-bit FNV-1a of `text` as 16 hex digits: the same text gives the same name on every machine and
/// every run (file names of clips and of profiles' pictures).
std::string StableHash(const std::string& text);

}  // namespace engine
