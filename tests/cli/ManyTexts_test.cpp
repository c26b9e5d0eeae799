/*
 * Runs the command-line entry point `runCommandLine` in-process on small texts written into a
 * fresh temporary folder, and checks the compare, rank, matrix and evaluate subcommands. Each
 * check looks at the exit status, standard output and standard error. Before each test the fixture
 * writes a '#'-framed word list and four sample texts; after the test it deletes the folder. `run`
 * empties both capture streams first, so every assertion sees only the latest command's output.
 * Expected percentages are never hard-coded. `comparePercent` asks the compare subcommand for
 * them, so the tests check that the subcommands agree on ordering and formatting rather than on
 * particular scores.
 */
#include "cli/CommandLine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quendry::cli {
namespace {

namespace fs = std::filesystem;

// The three longer texts end in CRLF. `smallText` is the one the tools refuse as "too small" in
// several tests below.
const std::string catText = "The cat sat on the mat, and the dog ran away from home.\r\n";
const std::string ballText = "She sat on a big red ball; the cat ran away from the dog.\r\n";
const std::string dogText = "The dog sat on the big red mat. He ran away from the cat.\r\n";
const std::string smallText = "The cat sat on it.";

class ManyTextsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Joining the process id and the current test's name keeps tests in different processes,
        // and successive tests, from sharing files.
        m_folder = fs::temp_directory_path()
            / ("quendry-many-test-" + std::to_string(::getpid()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
        // Every word of the four texts appears in this list in lower case, each framed by '#'. The
        // file sits in the folder that `run` hands to `runCommandLine` as its last argument.
        write("Dct.txt", "#the#cat#sat#on#mat#and#dog#ran#away#from#home#a#big#red#ball#he#she#it#was#");
        write("cat.txt", catText);
        write("ball.txt", ballText);
        write("dog.txt", dogText);
        write("small.txt", smallText);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Creating the parent folders first lets names such as "pan/P1/known01.txt" be written
    // directly. Binary mode keeps CRLF bytes as they are.
    void write(const std::string& name, const std::string& content)
    {
        fs::create_directories((m_folder / name).parent_path());
        std::ofstream(m_folder / name, std::ios::binary) << content;
    }
    // Reads in binary so line endings compare byte for byte. A file that cannot be opened yields
    // an empty string.
    std::string read(const std::string& name) const
    {
        std::ifstream file(m_folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // Commands get absolute paths and echo them back, so expected output is built with `path()`
    // rather than bare names.
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    // `input` becomes standard input. The returned status is compared with `Success`,
    // `UsageError`, `ReadError` or `Refused`.
    int run(std::vector<std::string> arguments, const std::string& input = {})
    {
        std::istringstream in(input);
        m_out.str({});
        m_err.str({});
        return runCommandLine(arguments, in, m_out, m_err, m_folder);
    }

    // The percentage `compare` gives for the pair.
    std::string comparePercent(const std::string& first, const std::string& second)
    {
        // `EXPECT` rather than `ASSERT`, since gtest's `ASSERT` macros need a void function. A
        // failed compare still returns whatever its output holds.
        EXPECT_EQ(run({"compare", path(first), path(second)}), Success) << m_err.str();
        std::string percent = m_out.str();
        // Keeps the text before the first '%': output "42% …" gives "42". With no '%' at all,
        // `find` returns npos and the whole output is returned.
        return percent.substr(0, percent.find('%'));
    }

    // `getline` drops each '\n', and a final newline adds no empty line.
    std::vector<std::string> outLines() const
    {
        std::vector<std::string> lines;
        std::istringstream stream(m_out.str());
        for (std::string line; std::getline(stream, line);)
            lines.push_back(line);
        return lines;
    }

    fs::path m_folder;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

TEST_F(ManyTextsTest, everySubcommandHasItsHelp)
{
    for (const char* command : {"compare", "rank", "matrix", "evaluate"}) {
        EXPECT_EQ(run({command, "--help"}), Success) << command;
        EXPECT_NE(m_out.str().find(std::string("Usage: quendry-cli ") + command), std::string::npos) << m_out.str();
    }
    EXPECT_EQ(run({"--help"}), Success);
    // `m_out` now holds only the top-level help, because `run` cleared it; each subcommand must be
    // named there.
    for (const char* command : {"compare", "rank", "matrix", "evaluate"})
        EXPECT_NE(m_out.str().find(command), std::string::npos) << command;
}

TEST_F(ManyTextsTest, usageErrors)
{
    const struct {
        std::vector<std::string> arguments;
        const char* stderrHas;
    } cases[] = {
        {{"rank", path("cat.txt")}, "candidates"},
        {{"rank", path("cat.txt"), "--samples", path("x"), path("dog.txt")}, "--samples"},
        {{"rank", path("cat.txt"), "--top", "0", path("dog.txt")}, "--top"},
        {{"rank", path("cat.txt"), "--json", "--csv", path("dog.txt")}, "--json"},
        {{"rank", path("cat.txt"), "-"}, "standard input"},
        {{"matrix", path("cat.txt")}, "two texts"},
        {{"matrix", path("cat.txt"), path("dog.txt"), "-j", "0"}, "-j"},
        {{"evaluate"}, "--pan"},
        {{"evaluate", "--pan", path("a"), "--pairs", path("b")}, "--pan"},
        {{"compare", "--chunks", "x", path("cat.txt"), path("dog.txt")}, "--chunks"},
    };
    // Every malformed command must give `UsageError`, name the offending option or problem on
    // stderr, and print nothing on stdout.
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.arguments), UsageError) << c.stderrHas;
        EXPECT_NE(m_err.str().find(c.stderrHas), std::string::npos) << m_err.str();
        EXPECT_EQ(m_out.str(), "");
    }
}

// Texts this short get no same-writer estimate ("cannot tell"), so the rules' score orders them.
TEST_F(ManyTextsTest, rankOrdersByScoreThenByNameWithRefusalsLast)
{
    // Two candidates with the same text tie; the name decides, ignoring case.
    write("Zed.txt", ballText);
    write("apple.txt", ballText);
    // cat.txt is what the other four are compared with; a lone path fails with the "candidates"
    // usage error above. So four output lines are expected, one per candidate.
    ASSERT_EQ(
        run({"rank", path("cat.txt"), path("small.txt"), path("Zed.txt"), path("dog.txt"), path("apple.txt")}), Success)
        << m_err.str();
    const auto lines = outLines();
    ASSERT_EQ(lines.size(), 4u) << m_out.str();
    const std::string ball = comparePercent("cat.txt", "ball.txt");
    const std::string dog = comparePercent("cat.txt", "dog.txt");
    ASSERT_NE(ball, dog) << "the fixture needs two different percentages";
    // The order is derived rather than fixed. If ball's percentage is higher, apple.txt and
    // Zed.txt (both ball text) lead, with apple first because the tie ignores case. Plain byte
    // order would put 'Z' before 'a'.
    const bool ballFirst = std::stoi(ball) > std::stoi(dog);
    std::vector<std::string> expectedOrder = ballFirst
        ? std::vector<std::string>{path("apple.txt"), path("Zed.txt"), path("dog.txt")}
        : std::vector<std::string>{path("dog.txt"), path("apple.txt"), path("Zed.txt")};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NE(lines[i].find(expectedOrder[i]), std::string::npos) << lines[i];
        const std::string expectedPercent = expectedOrder[i] == path("dog.txt") ? dog : ball;
        // Each scored line carries the percentage, then two spaces, "cannot tell" and two more
        // spaces.
        EXPECT_NE(lines[i].find(expectedPercent + "%  cannot tell  "), std::string::npos) << lines[i];
    }
    // small.txt is refused, and refusals are listed after every scored candidate.
    EXPECT_NE(lines[3].find(path("small.txt")), std::string::npos);
    EXPECT_NE(lines[3].find("refused: The second text is too small to be analyzed."), std::string::npos) << lines[3];

    // With `--top 1` and `--csv` only the header and the best candidate remain; the estimate and
    // refusal columns are empty.
    ASSERT_EQ(
        run({"rank", "--top", "1", "--csv", path("cat.txt"), path("small.txt"), path("dog.txt"), path("ball.txt")}),
        Success);
    EXPECT_EQ(m_out.str(),
        "rank,name,percent,estimate,refusal\n1,"
            + (ballFirst ? path("ball.txt") + "," + ball : path("dog.txt") + "," + dog) + ",,\n");
}

TEST_F(ManyTextsTest, rankJsonHasTheTermsOfEveryCandidate)
{
    // Each candidate is one JSON line. The scored dog.txt comes first; the refused small.txt comes
    // second and has no rank.
    ASSERT_EQ(run({"rank", "--json", path("cat.txt"), path("dog.txt"), path("small.txt")}), Success) << m_err.str();
    const auto lines = outLines();
    ASSERT_EQ(lines.size(), 2u);
    const auto scored = nlohmann::ordered_json::parse(lines[0]);
    EXPECT_EQ(scored["rank"], 1);
    EXPECT_EQ(scored["name"], path("dog.txt"));
    EXPECT_EQ(std::to_string(scored["percent"].get<int>()), comparePercent("cat.txt", "dog.txt"));
    EXPECT_EQ(scored["terms"].size(), 26u);
    const auto refused = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(refused["refused"], "The second text is too small to be analyzed.");
    EXPECT_FALSE(refused.contains("rank"));
}

TEST_F(ManyTextsTest, rankReadsASampleFolderAsTheSampleListShowsIt)
{
    // An RTF sample whose text is dogText's sentences; the paragraph marks stand in for its CRLF.
    write("Template/memo 3.tqd",
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 The dog sat on the big red mat.\\par He ran away "
        "from the cat.\\par}");
    write("Template/Notes.TQD", ballText);
    write("Template/.hidden.tqd", ballText);
    write("Template/readme.txt", ballText);
    fs::create_directories(m_folder / "Template" / "folder.tqd");
    // Only .tqd entries count, in any letter case (Notes.TQD). The hidden file and readme.txt are
    // left out silently; only the folder named folder.tqd is reported on stderr.
    ASSERT_EQ(run({"rank", "--csv", path("cat.txt"), "--samples", path("Template")}), Success) << m_err.str();
    // Left out as the window leaves it out, and named.
    EXPECT_EQ(m_err.str(),
        (fs::path(path("Template")) / "folder.tqd").string() + ": not a regular file (a folder, a FIFO or a device), so it is not ranked\n");
    const auto lines = outLines();
    ASSERT_EQ(lines.size(), 3u) << m_out.str();
    // The rich text sample compares as its text does.
    const std::string memo = comparePercent("cat.txt", "dog.txt");
    const std::string notes = comparePercent("cat.txt", "ball.txt");
    // `>=` because a tie is broken by name ignoring case, and "memo 3" sorts before "Notes.TQD".
    const bool memoFirst = std::stoi(memo) >= std::stoi(notes);
    // `substr(1)` skips the one-digit rank so the line is checked whichever place it takes. "memo
    // 3" loses its extension in the name column while "Notes.TQD" keeps its own.
    EXPECT_EQ(lines[memoFirst ? 1 : 2].substr(1), ",memo 3," + memo + ",,");
    EXPECT_EQ(lines[memoFirst ? 2 : 1].substr(1), ",Notes.TQD," + notes + ",,");
}

TEST_F(ManyTextsTest, rankProblems)
{
    fs::create_directories(m_folder / "Empty");
    // An empty samples folder is a read error, not an empty ranking.
    EXPECT_EQ(run({"rank", path("cat.txt"), "--samples", path("Empty")}), ReadError);
    EXPECT_NE(m_err.str().find("holds no samples"), std::string::npos) << m_err.str();

    // When every candidate is refused, the status is `Refused` and stdout stays empty.
    EXPECT_EQ(run({"rank", path("small.txt"), path("dog.txt")}), Refused);
    EXPECT_NE(m_err.str().find("too small"), std::string::npos) << m_err.str();
    EXPECT_EQ(m_out.str(), "");

    // An unreadable candidate is named, the others are ranked, and the status says it is incomplete.
    EXPECT_EQ(run({"rank", path("cat.txt"), path("missing.txt"), path("dog.txt")}), ReadError);
    EXPECT_NE(m_err.str().find("missing.txt"), std::string::npos);
    EXPECT_NE(m_out.str().find(path("dog.txt")), std::string::npos);

    // A sample far too large for a pane is refused without being read: this one holds 256 MB.
    write("Huge/dog.tqd", dogText);
    write("Huge/huge.tqd", "");
    // Extends the file to 256 << 20 bytes (268,435,456) without writing any content.
    fs::resize_file(m_folder / "Huge" / "huge.tqd", std::uintmax_t{256} << 20);
    // Still `ReadError` overall because one sample failed, yet dog.tqd is ranked.
    EXPECT_EQ(run({"rank", path("cat.txt"), "--samples", path("Huge")}), ReadError);
    EXPECT_NE(m_err.str().find("huge.tqd: it is too large"), std::string::npos) << m_err.str();
    EXPECT_NE(m_out.str().find("dog"), std::string::npos) << m_out.str();
}

TEST_F(ManyTextsTest, matrixIsTheSameWhateverTheThreads)
{
    for (int i = 0; i < 6; ++i)
        write("m" + std::to_string(i) + ".txt", (i % 2 ? catText : dogText) + (i % 3 ? ballText : ""));
    // The list mixes a '#' comment line, CRLF and LF endings and a blank line. It ends with
    // small.txt, which gets refused.
    write("list.txt", "# the set\r\nm0.txt\r\nm1.txt\r\n\r\nm2.txt\nm3.txt\nm4.txt\nm5.txt\nsmall.txt\n");
    for (const char* format : {"--csv", "--json"}) {
        std::vector<std::string> arguments = {"matrix", "--list", path("list.txt"), "-j", "1"};
        if (std::string(format) == "--json")
            arguments.push_back(format);
        ASSERT_EQ(run(arguments), Success) << m_err.str();
        const std::string single = m_out.str();
        // Index 4 is the value after "-j", so the second run repeats the first with two threads
        // instead of one.
        arguments[4] = "2";
        ASSERT_EQ(run(arguments), Success);
        EXPECT_EQ(m_out.str(), single) << format;
        // The refused text is reported once.
        EXPECT_EQ(m_err.str(), path("small.txt") + ": refused: The text is too small to be analyzed.\n");
    }
}

TEST_F(ManyTextsTest, matrixCells)
{
    ASSERT_EQ(run({"matrix", path("cat.txt"), path("dog.txt"), path("missing.txt"), path("ball.txt")}), ReadError);
    EXPECT_NE(m_err.str().find("missing.txt"), std::string::npos);
    const auto lines = outLines();
    // A header line, then one row per listed text, the unreadable one included.
    ASSERT_EQ(lines.size(), 5u);
    const std::string catDog = comparePercent("cat.txt", "dog.txt");
    const std::string dogBall = comparePercent("dog.txt", "ball.txt");
    EXPECT_EQ(lines[0],
        "text," + path("cat.txt") + "," + path("dog.txt") + "," + path("missing.txt") + "," + path("ball.txt"));
    // In dog's row the cells are cat, itself, missing, ball. Its own cell and the missing text's
    // cell are empty, and the cat cell equals compare of cat then dog.
    EXPECT_EQ(lines[2].substr(lines[2].find(',')), "," + catDog + ",,," + dogBall);
    // A text that could not be read keeps its row, with every cell empty.
    EXPECT_EQ(lines[3], path("missing.txt") + ",,,,");
}

class EvaluateTest : public ManyTextsTest {
protected:
    // Each problem is a folder under pan/ holding known01.txt and unknown.txt.
    void writeProblem(const std::string& name, const std::string& known, const std::string& unknown)
    {
        write("pan/" + name + "/known01.txt", known);
        write("pan/" + name + "/unknown.txt", unknown);
    }
};

TEST_F(EvaluateTest, panProblemsScoreAsCompareDoes)
{
    writeProblem("P1", catText, dogText);
    writeProblem("P2", catText, ballText);
    writeProblem("P3", smallText, ballText);
    // The truth file starts with a UTF-8 byte order mark and uses CRLF; both must be accepted.
    // P3's known text is smallText, so P3 is refused.
    write("pan/truth.txt", "\xEF\xBB\xBFP1 Y\r\nP2 N\r\nP3 Y\r\n");
    ASSERT_EQ(
        run({"evaluate", "--pan", path("pan"), "--scores", path("scores.csv"), "--roc", path("roc.svg")}), Success)
        << m_err.str();
    EXPECT_NE(m_out.str().find("Problems:        3\nRefusals:        1\n"), std::string::npos) << m_out.str();
    EXPECT_NE(m_out.str().find("AUC:"), std::string::npos);
    EXPECT_NE(m_out.str().find("c@1:"), std::string::npos);
    EXPECT_NE(m_out.str().find("Best threshold:"), std::string::npos);
    EXPECT_NE(m_out.str().find("Calibration error:"), std::string::npos) << m_out.str();
    // Unknown first and known second, matching the refusal text for P3: "The second text is too
    // small".
    const std::string p1 = comparePercent("pan/P1/unknown.txt", "pan/P1/known01.txt");
    const std::string p2 = comparePercent("pan/P2/unknown.txt", "pan/P2/known01.txt");
    // The texts are too short for a same-writer estimate: its column stays empty.
    EXPECT_EQ(read("scores.csv"),
        "problem,label,percent,score,refusal,estimate\n"
        "P1,Y,"
            + p1 + ",0." + (p1.size() < 2 ? "0" : "") + p1
            + "00,,\n"
              "P2,N,"
            + p2 + ",0." + (p2.size() < 2 ? "0" : "") + p2
            + "00,,\n"
              "P3,Y,,0.5000,The second text is too small to be analyzed.,\n");
    EXPECT_NE(read("roc.svg").find("AUC"), std::string::npos);
}

TEST_F(EvaluateTest, malformedTruthIsNamedAndNothingIsPrinted)
{
    writeProblem("P1", catText, dogText);
    writeProblem("P2", catText, ballText);
    const struct {
        const char* truth;
        const char* stderrHas;
    } cases[] = {
        {"P1 Y\nP2 maybe\n", "truth.txt line 2: expected a problem and Y or N, found \"P2 maybe\""},
        {"P1 Y\nP2\n", "truth.txt line 2"},
        {"P1 Y N\nP2 N\n", "truth.txt line 1"},
        {"P1 Y\n\nP1 N\nP2 N\n", "truth.txt line 3: problem P1 is listed twice"},
        {"P1 Y\n", "P2 has no line in"},
        {"P1 Y\nP2 N\nP3 Y\n", "lists P3, but there is no folder"},
        {"", "lists no problems"},
    };
    // Each bad truth file must give `ReadError` with the file and line named, print nothing, and
    // create no scores file.
    for (const auto& c : cases) {
        write("pan/truth.txt", c.truth);
        EXPECT_EQ(run({"evaluate", "--pan", path("pan"), "--scores", path("scores.csv")}), ReadError) << c.truth;
        EXPECT_NE(m_err.str().find(c.stderrHas), std::string::npos) << m_err.str();
        EXPECT_EQ(m_out.str(), "");
        EXPECT_FALSE(fs::exists(path("scores.csv")));
    }
    // Without truth.txt at all, the run is still a read error that names the file.
    fs::remove(path("pan/truth.txt"));
    EXPECT_EQ(run({"evaluate", "--pan", path("pan")}), ReadError);
    EXPECT_NE(m_err.str().find("truth.txt"), std::string::npos);
}

TEST_F(EvaluateTest, pairsCsv)
{
    // The header order differs from the cases below, so columns are found by name. Quoted fields
    // are unquoted, and each problem is named "first vs second".
    write("pairs.csv", "label,first,second\r\nY,cat.txt,dog.txt\r\n\"N\",\"cat.txt\",ball.txt\r\n");
    ASSERT_EQ(run({"evaluate", "--pairs", path("pairs.csv"), "--scores", path("scores.csv")}), Success) << m_err.str();
    EXPECT_NE(m_out.str().find("Problems:        2\nRefusals:        0\n"), std::string::npos) << m_out.str();
    const std::string scores = read("scores.csv");
    EXPECT_NE(scores.find("cat.txt vs dog.txt,Y," + comparePercent("cat.txt", "dog.txt") + ","), std::string::npos)
        << scores;

    const struct {
        const char* csv;
        const char* stderrHas;
    } cases[] = {
        {"first,second\ncat.txt,dog.txt\n", "line 1: the header must name the columns first, second and label"},
        {"first,second,label\ncat.txt,dog.txt,Y\ncat.txt,ball.txt\n", "line 3: expected 3 fields, found 2"},
        {"first,second,label\ncat.txt,dog.txt,perhaps\n", "line 2: the label must be Y or N, found \"perhaps\""},
        {"first,second,label\n\"cat.txt,dog.txt,Y\n", "line 2: broken quotes"},
        {"first,second,label\n", "lists no pairs"},
        {"first,second,label\ncat.txt,missing.txt,Y\n", "missing.txt"},
    };
    // Each malformed CSV, and a pair naming a file that does not exist, gives `ReadError` with
    // nothing on stdout.
    for (const auto& c : cases) {
        write("bad.csv", c.csv);
        EXPECT_EQ(run({"evaluate", "--pairs", path("bad.csv")}), ReadError) << c.csv;
        EXPECT_NE(m_err.str().find(c.stderrHas), std::string::npos) << m_err.str();
        EXPECT_EQ(m_out.str(), "");
    }
}

// A pair listed again is scored once, and each of its rows gets that outcome, refusal included.
TEST_F(EvaluateTest, repeatedPairsGetTheOutcomeOfTheirFirstRow)
{
    write("pairs.csv",
        "first,second,label\ncat.txt,dog.txt,Y\ncat.txt,small.txt,N\ndog.txt,cat.txt,N\n"
        "cat.txt,dog.txt,N\ncat.txt,small.txt,Y\n");
    ASSERT_EQ(run({"evaluate", "--pairs", path("pairs.csv"), "--scores", path("scores.csv")}), Success) << m_err.str();
    // All five rows count as problems and both small.txt rows as refusals. dog.txt vs cat.txt is a
    // separate pair with its own compare.
    EXPECT_NE(m_out.str().find("Problems:        5\nRefusals:        2\n"), std::string::npos) << m_out.str();
    const std::string catDog = comparePercent("cat.txt", "dog.txt");
    const std::string dogCat = comparePercent("dog.txt", "cat.txt");
    // Builds the four-decimal score string from a percentage, as in the PAN test above.
    auto score
        = [](const std::string& percent) { return "0." + std::string(percent.size() < 2 ? "0" : "") + percent + "00"; };
    EXPECT_EQ(read("scores.csv"),
        "problem,label,percent,score,refusal,estimate\n"
        "cat.txt vs dog.txt,Y,"
            + catDog + "," + score(catDog)
            + ",,\n"
              "cat.txt vs small.txt,N,,0.5000,The second text is too small to be analyzed.,\n"
              "dog.txt vs cat.txt,N,"
            + dogCat + "," + score(dogCat)
            + ",,\n"
              "cat.txt vs dog.txt,N,"
            + catDog + "," + score(catDog)
            + ",,\n"
              "cat.txt vs small.txt,Y,,0.5000,The second text is too small to be analyzed.,\n");
}

TEST_F(ManyTextsTest, piecesReportTheMedianAndEveryPair)
{
    // Six copies of each text, so each can be cut into several pieces.
    std::string longCat;
    std::string longDog;
    for (int i = 0; i < 6; ++i) {
        longCat += catText;
        longDog += dogText;
    }
    write("long-cat.txt", longCat);
    write("long-dog.txt", longDog);
    ASSERT_EQ(run({"compare", "--chunks", "26", "--json", path("long-cat.txt"), path("long-dog.txt")}), Success)
        << m_err.str();
    const auto json = nlohmann::json::parse(m_out.str());
    // 78 words in pieces of two sentences: 3 pieces each, 9 pairs, each the same pair of texts.
    ASSERT_EQ(json["pieces"].size(), 9u);
    const std::string whole = comparePercent("cat.txt", "dog.txt");
    // Every piece pair compares the same two texts, so the lowest and highest percentages match.
    EXPECT_EQ(json["lowest"], json["highest"]);
    // Pieces are numbered from zero; the last of the nine pairs pairs each text's third piece.
    EXPECT_EQ(json["pieces"][0]["first"], 0);
    EXPECT_EQ(json["pieces"][8]["second"], 2);
    EXPECT_EQ(json["pieces"][4]["terms"].size(), 26u);

    ASSERT_EQ(run({"compare", "--chunks", "26", path("long-cat.txt"), path("long-dog.txt")}), Success);
    EXPECT_TRUE(m_out.str().find("median of 9 piece pairs") != std::string::npos) << m_out.str();

    // Cutting into pieces does not lift the size refusal, and the message names the first text.
    EXPECT_EQ(run({"compare", "--chunks", "26", path("small.txt"), path("long-dog.txt")}), Refused);
    EXPECT_EQ(m_err.str(), "The first text is too small to be analyzed.\n");
}

} // namespace
} // namespace quendry::cli
