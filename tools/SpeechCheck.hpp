#pragma once
#include <string>
#include <vector>

#include "engine/resource/Resources.hpp"
#include "tools/SpeechFigures.hpp"

namespace tools {

/// Every spoken line of every content file of the data folder, with what the recogniser heard of its
/// clip (Hear, keeping what it heard in `cache`). A line spoken by two files counts in each.
std::vector<LineHeard> HearContent(const engine::Resources& data, const std::string& cache);

/// The speech check: hears the data folder's spoken lines, prints each file's share of words heard
/// wrong beside its recorded figure, every line whose negative was not heard and the fastest lines,
/// then holds the run against the figures recorded in `figures` (RatchetProblems, printed on stderr).
/// With `record` it writes this run's figures there instead. With `everyLine` it prints what was heard
/// of every line. Returns whether the run passed.
bool SpeechCheck(const engine::Resources& data, const std::string& cache, const std::string& figures, bool record,
                 bool everyLine);

}  // namespace tools
