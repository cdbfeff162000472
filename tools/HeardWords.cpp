/*
 * Turns text into comparable words and measures how far two word lists differ. HeardWords cuts the
 * text into lower-case words and passes each through Add, which spells out numbers and swaps
 * British spellings. Both lists must go through it before WordErrors or NegativesHeard compares
 * them, since those match words exactly.
 */
#include "tools/HeardWords.hpp"

#include <algorithm>
#include <cctype>
#include <map>

namespace tools {

namespace {

/// The British spellings of the content that the recogniser writes the American way.
const std::map<std::string, std::string>& American() {
    static const std::map<std::string, std::string> spellings{
        {"colour", "color"},         {"colours", "colors"},   {"favourite", "favorite"},
        {"favourites", "favorites"}, {"recognise", "recognize"}, {"practise", "practice"},
        {"neighbour", "neighbor"},   {"neighbours", "neighbors"}, {"centre", "center"},
        {"theatre", "theater"},      {"grey", "gray"},        {"jewellery", "jewelry"},
        {"travelling", "traveling"}, {"organise", "organize"}, {"mum", "mom"}, {"mums", "moms"},
    };
    return spellings;
}

const char* const kOnes[] = {"zero",    "one",     "two",       "three",    "four",     "five",    "six",
                             "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
                             "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit; the first two stay blank because NumberWords takes numbers below 20
// from kOnes.
const char* const kTens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

/// A number below a million in words, as a voice says it ("one hundred and five" loses its "and":
/// the recogniser rarely writes it).
void NumberWords(unsigned long number, std::vector<std::string>& words) {
    // Each branch says its leading part and recurses on a non-zero rest: 12345 gives twelve
    // thousand three hundred forty five, and 2000 stops after two thousand.
    if (number >= 1000) {
        NumberWords(number / 1000, words);
        words.emplace_back("thousand");
        if (number % 1000 != 0) NumberWords(number % 1000, words);
        return;
    }
    if (number >= 100) {
        words.emplace_back(kOnes[number / 100]);
        words.emplace_back("hundred");
        if (number % 100 != 0) NumberWords(number % 100, words);
        return;
    }
    if (number >= 20) {
        words.emplace_back(kTens[number / 10]);
        if (number % 10 != 0) words.emplace_back(kOnes[number % 10]);
        return;
    }
    words.emplace_back(kOnes[number]);
}

void Add(std::string word, std::vector<std::string>& words) {
    while (!word.empty() && word.front() == '\'') word.erase(word.begin());
    while (!word.empty() && word.back() == '\'') word.pop_back();
    if (word.empty()) return;
    if (std::all_of(word.begin(), word.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        // Six digits keep the number below a million, the limit of NumberWords; a longer run stays
        // as digits.
        if (word.size() <= 6) return NumberWords(std::stoul(word), words);
    }
    const auto american = American().find(word);
    words.push_back(american == American().end() ? word : american->second);
}

}  // namespace

std::vector<std::string> HeardWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        // The recogniser marks a second pronunciation as "word(2)" and its silences and noises
        // as "<sil>" and "[NOISE]": none of them is a word.
        if (c == '(' || c == '<' || c == '[') {
            const char close = c == '(' ? ')' : c == '<' ? '>' : ']';
            const auto end = text.find(close, i);
            // An unclosed bracket drops the rest of the text. The word so far is not ended here,
            // so "read(2)" still yields "read" at the next separator.
            i = end == std::string::npos ? text.size() : end;
            continue;
        }
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '\'') {
            word += c;
        } else {
            Add(std::move(word), words);
            word.clear();
        }
    }
    Add(std::move(word), words);
    return words;
}

std::size_t WordErrors(const std::vector<std::string>& said, const std::vector<std::string>& heard) {
    // One row of the edit-distance table: row[j] is the cost of turning the said words so far into
    // the first j heard words. For "not here" heard as "here" the row goes 0 1, then 1 1, then 2
    // 1, so the result is 1.
    std::vector<std::size_t> row(heard.size() + 1);
    for (std::size_t j = 0; j <= heard.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= said.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= heard.size(); ++j) {
            const std::size_t above = row[j];
            // The choices are to drop the said word, add the heard one, or match or change it;
            // diagonal keeps the previous row's entry at j - 1, already overwritten in row.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (said[i - 1] == heard[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[heard.size()];
}

bool IsNegative(const std::string& word) {
    return word == "not" || word == "never" || (word.size() > 3 && word.compare(word.size() - 3, 3, "n't") == 0);
}

bool NegativesHeard(const std::vector<std::string>& said, const std::vector<std::string>& heard) {
    return std::all_of(said.begin(), said.end(), [&](const std::string& word) {
        // A negative said twice must be heard twice, and in the same form: "can't" heard as "not"
        // fails.
        return !IsNegative(word) || std::count(heard.begin(), heard.end(), word) >= std::count(said.begin(), said.end(), word);
    });
}

}  // namespace tools
