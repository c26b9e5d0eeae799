/*
 * Runs runCommandLine end to end with string streams standing in for standard input, output and
 * error, and a fresh temporary folder passed as the last argument, where the texts and Dct.txt
 * live. SetUp writes the word list and three texts, each test calls run with an argument vector,
 * and the checks read the returned status constant and what reached m_out or m_err. The tests
 * cover the plain two-line compare report, reading a dash from the given input, the exit statuses
 * with their messages, help and version, and the JSON report's keys, refusal and UTF-8 strings.
 */
#include "cli/CommandLine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quendry::cli {
namespace {

namespace fs = std::filesystem;

class CommandLineTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep folders of parallel processes and of different
        // tests apart; SetUp creates the folder and TearDown removes it with everything written
        // into it.
        m_folder = fs::temp_directory_path()
            / ("quendry-cli-test-" + std::to_string(::getpid()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
        // The exit-status cases show Dct.txt is looked for in this folder unless --data names
        // another, where a folder without it is a ReadError naming Dct.txt.
        write("Dct.txt", "#the#cat#sat#on#mat#and#dog#ran#away#from#home#a#big#red#ball#he#she#it#was#");
        write("first.txt", "The cat sat on the mat, and the dog ran away from home.\n");
        // second.txt starts with the UTF-8 mark and ends in CR LF, so compare must read a marked,
        // Windows-style file; small.txt is the text the refusal cases expect to be too small.
        write("second.txt", "\xEF\xBB\xBFShe sat on a big red ball; the cat ran away from the dog.\r\n");
        write("small.txt", "The cat sat on it.");
    }
    void TearDown() override { fs::remove_all(m_folder); }

    void write(const std::string& name, const std::string& content)
    {
        // Binary mode writes the bytes exactly, with no newline translation; the temporary stream
        // is flushed and closed at the end of the statement, before any run reads the file.
        std::ofstream(m_folder / name, std::ios::binary) << content;
    }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    int run(std::vector<std::string> arguments, const std::string& input = {})
    {
        std::istringstream in(input);
        // Both output streams are emptied before each call, so a test that runs twice checks only
        // the second run's output.
        m_out.str({});
        m_err.str({});
        return runCommandLine(arguments, in, m_out, m_err, m_folder);
    }

    fs::path m_folder;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

// The percentage alone on the first line; the same-writer estimate beside it on the next, here
// "cannot tell", as the texts are far too short for it.
TEST_F(CommandLineTest, printsThePercentageThenTheEstimate)
{
    EXPECT_EQ(run({"compare", path("first.txt"), path("second.txt")}), Success) << m_err.str();
    const std::string out = m_out.str();
    const std::size_t firstLineEnd = out.find('\n');
    ASSERT_NE(firstLineEnd, std::string::npos) << out;
    // The percentage line must end in '%' right before its newline, and the estimate line must
    // follow it directly.
    EXPECT_EQ(out[firstLineEnd - 1], '%') << out;
    EXPECT_TRUE(out.substr(firstLineEnd + 1).starts_with("Same-writer estimate: cannot tell (")) << out;
}

TEST_F(CommandLineTest, readsStandardInputForADash)
{
    // The raw bytes, mark and CR LF included, are fed as standard input, so the dash path must
    // give output identical to naming the file.
    std::ifstream file(path("second.txt"), std::ios::binary);
    std::string second{std::istreambuf_iterator<char>(file), {}};
    ASSERT_EQ(run({"compare", path("first.txt"), path("second.txt")}), Success);
    const std::string fromFile = m_out.str();
    EXPECT_EQ(run({"compare", path("first.txt"), "-"}, second), Success);
    EXPECT_EQ(m_out.str(), fromFile);
}

TEST_F(CommandLineTest, exitStatuses)
{
    // Each row gives the arguments, the expected status and a piece of text the error stream must
    // contain; missing paths, a folder or an unknown --data folder give ReadError, bad arguments
    // UsageError.
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* stderrHas;
    } cases[] = {
        {{"compare", path("small.txt"), path("second.txt")}, Refused, "The first text is too small to be analyzed.\n"},
        {{"compare", path("first.txt"), path("small.txt")}, Refused, "The second text is too small to be analyzed.\n"},
        {{"compare", path("missing.txt"), path("second.txt")}, ReadError, "missing.txt"},
        {{"compare", path("first.txt"), m_folder.string()}, ReadError, "folder"},
        {{"compare", path("first.txt"), path("second.txt"), "--data", path("nowhere")}, ReadError, "Dct.txt"},
        // Named from the root with a slash: a path on every system (on Windows, of the current drive),
        // never an option.
        {{"compare", "/nowhere/first.txt", path("second.txt")}, ReadError, "/nowhere/first.txt"},
        {{"compare", path("first.txt"), path("second.txt"), "--data", "/nowhere"}, ReadError, "Dct.txt"},
        {{"compare", path("first.txt")}, UsageError, "two texts"},
        {{"compare", "-", "-"}, UsageError, "standard input"},
        {{"compare", "--frobnicate", path("first.txt"), path("second.txt")}, UsageError, "--frobnicate"},
        {{"compare", path("first.txt"), path("second.txt"), "--data"}, UsageError, "--data"},
        {{"translate"}, UsageError, "translate"},
        {{}, UsageError, "--help"},
    };
    for (const auto& c : cases) {
        // The expected piece is also printed when the status check fails, to show which row broke.
        EXPECT_EQ(run(c.arguments), c.status) << c.stderrHas;
        EXPECT_NE(m_err.str().find(c.stderrHas), std::string::npos) << m_err.str();
    }
}

TEST_F(CommandLineTest, helpAndVersion)
{
    EXPECT_EQ(run({"--help"}), Success);
    EXPECT_NE(m_out.str().find("compare"), std::string::npos);
    // Help asked for after a command name also succeeds.
    EXPECT_EQ(run({"compare", "--help"}), Success);
    EXPECT_EQ(run({"--version"}), Success);
    EXPECT_TRUE(m_out.str().starts_with("quendry-cli ")) << m_out.str();
}

TEST_F(CommandLineTest, jsonHoldsEveryTermAndEveryKeptValue)
{
    ASSERT_EQ(run({"compare", "--json", path("first.txt"), path("second.txt")}), Success) << m_err.str();
    const auto json = nlohmann::ordered_json::parse(m_out.str());
    EXPECT_EQ(json["percent"].get<int>(), static_cast<int>(std::ceil(json["score"].get<double>())));
    // ordered_json keeps the report's key order, so the first and last of the 26 terms can be
    // checked by position.
    ASSERT_EQ(json["terms"].size(), 26u);
    EXPECT_EQ(json["terms"].begin().key(), "sharedSymbolRunPoints");
    EXPECT_EQ((--json["terms"].end()).key(), "phraseRatePoints");
    // Both sides must hold these 28 keys, no more, in exactly this order.
    const std::vector<std::string> keys = {"okCount", "emoticonCount", "sentenceCount", "wordCount", "commaCount",
        "periodCount", "spaceCommaCount", "spacePeriodCount", "commaSpaceCount", "periodSpaceCount", "specialChars",
        "lowercaseIFlag", "questionMarkCount", "spaceQuestionCount", "questionSpaceCount", "otherSymbolCount",
        "semicolonCount", "exclamationCount", "colonCount", "letterCount", "wordTokenCount", "symbolRuns",
        "symbolRunCounts", "capsWords", "capsWordCounts", "unknownWords", "phraseCount", "lowercaseSentenceStarts"};
    for (const char* side : {"first", "second"}) {
        std::vector<std::string> found;
        for (const auto& item : json[side].items())
            found.push_back(item.key());
        EXPECT_EQ(found, keys) << side;
    }
    // first.txt holds 13 words: The, cat, sat, on, the, mat, and, the, dog, ran, away, from, home.
    EXPECT_EQ(json["first"]["wordCount"].get<int>(), 13);
    EXPECT_EQ(json["second"]["semicolonCount"].get<int>(), 1);
    EXPECT_TRUE(json["sharedUnknownWords"].is_array());
}

TEST_F(CommandLineTest, jsonRefusal)
{
    // A refusal in JSON mode still writes a JSON object to standard output, with the message under
    // "refused" and without the newline the plain message ends in.
    EXPECT_EQ(run({"compare", "--json", path("small.txt"), path("second.txt")}), Refused);
    EXPECT_EQ(nlohmann::json::parse(m_out.str())["refused"], "The first text is too small to be analyzed.");
}

TEST_F(CommandLineTest, jsonStringsAreUtf8)
{
    // The accented letter and the section sign are written as lone high bytes, which are not valid
    // UTF-8.
    write("accents.txt", "The caf\xE9 sat on the mat and the dog ran \xA7 away.");
    ASSERT_EQ(run({"compare", "--json", path("accents.txt"), path("first.txt")}), Success) << m_err.str();
    const auto json = nlohmann::json::parse(m_out.str());
    // Only the section sign is listed, and it comes back as its two-byte UTF-8 form, so the JSON
    // parses.
    EXPECT_EQ(json["first"]["specialChars"], nlohmann::json::array({"\xC2\xA7"}));
}

} // namespace
} // namespace quendry::cli
