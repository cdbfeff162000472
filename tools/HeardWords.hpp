#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace tools {

/// The words of a line or of what the recogniser heard, as the speech check compares them: lower case,
/// punctuation dropped ("Tom's" keeps its apostrophe), numbers in words ("100" -> "one hundred") and
/// British spellings in the recogniser's American ones ("colour" -> "color"), so that only a word
/// heard as another counts as wrong.
std::vector<std::string> HeardWords(const std::string& text);

/// How many words were heard wrong: the fewest words to change, drop or add to turn `said` into
/// `heard` (the word error count).
std::size_t WordErrors(const std::vector<std::string>& said, const std::vector<std::string>& heard);

/// A negative the player must hear: "not", "never" and every "n't" ("can't", "shouldn't").
bool IsNegative(const std::string& word);

/// Whether every negative of `said` is in `heard`, as often as it is said.
bool NegativesHeard(const std::vector<std::string>& said, const std::vector<std::string>& heard);

}  // namespace tools
