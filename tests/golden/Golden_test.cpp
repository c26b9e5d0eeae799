// Whole comparisons whose terms and percentage were worked out by hand from the rules; each
// case folder explains its working in working.md.
#include "analysis/run/Analyzer.h"
#include "reference/TwoTextComparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace quendry {
namespace {

// Each case is a subfolder here holding first.txt, second.txt and expected.txt.
const std::filesystem::path goldenFolder = QUENDRY_GOLDEN_DIR;

std::vector<std::string> caseNames()
{
    std::vector<std::string> names;
    // Only subfolders that have an expected.txt become cases, so a folder still being written up
    // is passed over.
    for (const auto& entry : std::filesystem::directory_iterator(goldenFolder)) {
        if (entry.is_directory() && std::filesystem::exists(entry.path() / "expected.txt"))
            names.push_back(entry.path().filename().string());
    }
    // Sorted, so the cases run in the same order whatever order the directory gives.
    std::sort(names.begin(), names.end());
    return names;
}

std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // EXPECT rather than ASSERT: a file that cannot be opened is recorded as a failure and read as
    // empty text.
    EXPECT_TRUE(file) << "cannot open " << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// "percent N" and one "termName value" line per non-zero term; '#' starts a comment line.
struct Expected {
    // Stays -1 when the file has no "percent" line.
    int percent = -1;
    std::map<std::string, double> terms;
};

Expected readExpected(const std::filesystem::path& path)
{
    Expected expected;
    std::istringstream lines(readBytes(path));
    std::string line;
    while (std::getline(lines, line)) {
        // A line holding only "\r" is a blank line in a file with Windows line ends.
        if (line.empty() || line[0] == '#' || line == "\r")
            continue;
        std::istringstream fields(line);
        std::string name;
        double value = 0;
        fields >> name >> value;
        if (name == "percent")
            expected.percent = static_cast<int>(value);
        else
            expected.terms[name] = value;
    }
    return expected;
}

const Dictionary& shippedDictionary()
{
    // Static, so the dictionary file is read once for all the cases.
    static const Dictionary dictionary = Dictionary::fromFile(QUENDRY_DICTIONARY);
    return dictionary;
}

class GoldenTest : public testing::TestWithParam<std::string> { };

TEST_P(GoldenTest, matchesTheHandWorking)
{
    const std::filesystem::path folder = goldenFolder / GetParam();
    ASSERT_FALSE(shippedDictionary().empty()) << "cannot read " << QUENDRY_DICTIONARY;
    const Expected expected = readExpected(folder / "expected.txt");
    // Each term in expected.txt must exist in the table. A misspelt name would otherwise be passed
    // over by the term loop below and never checked.
    for (const auto& [name, value] : expected.terms) {
        EXPECT_TRUE(std::any_of(
            termTable().begin(), termTable().end(), [&](const TermInfo& term) { return term.name == name; }))
            << "expected.txt names no term: " << name;
    }

    const std::string first = readBytes(folder / "first.txt");
    const std::string second = readBytes(folder / "second.txt");
    // One analyzer serves every case; only the texts change.
    static const Analyzer analyzer;
    const ComparisonOutcome outcome
        = analyzer.compare(analyzer.profile(first, shippedDictionary()), analyzer.profile(second, shippedDictionary()));
    // The direct two-text path must agree to the last field.
    EXPECT_TRUE(outcome == compareTexts(first, second, ReferenceData(builtInReferenceLists()), shippedDictionary()));
    const auto* comparison = std::get_if<Comparison>(&outcome);
    ASSERT_NE(comparison, nullptr) << "refused: " << std::get<Refusal>(outcome).message();

    for (const TermInfo& term : termTable()) {
        const auto found = expected.terms.find(std::string(term.name));
        // A term that expected.txt leaves out must be exactly zero.
        const double wanted = found == expected.terms.end() ? 0.0 : found->second;
        EXPECT_DOUBLE_EQ(term.valueIn(comparison->terms), wanted) << term.name;
    }
    // The percent must match as well, so a file with no percent line (-1) fails here.
    EXPECT_EQ(comparison->percent, expected.percent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoldenTest, testing::ValuesIn(caseNames()), [](const testing::TestParamInfo<std::string>& info) {
        std::string name = info.param;
        // Google Test allows only letters, digits and underscores in parameter names, so the
        // dashes in folder names are replaced.
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
} // namespace quendry
