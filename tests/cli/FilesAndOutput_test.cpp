// What quendry-cli reads and writes besides the comparison itself: every input read the one way
// the window reads a file, within its limit; nothing written over an input or half written; a
// failed write of the output never reported as success.
#include "cli/CommandLine.h"
#include "cli/StandardOutput.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendry::cli {
namespace {

namespace fs = std::filesystem;

// The two texts every command compares; the pairs file and the refusal tests name them by file
// name.
const std::string firstText = "The cat sat on the mat, and the dog ran away from home.\n";
const std::string secondText = "She sat on a big red ball; the cat ran away from the dog.\n";

// A stream buffer whose every write fails, as a full disk or a closed pipe makes it.
class FailingOutput final : public std::streambuf {
protected:
    // Returning eof reports that a single character could not be written, so the stream sets
    // badbit.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Reporting zero characters written fails every block write the same way.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

class FilesAndOutputTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path()
            / ("quendry-cli-files-" + std::to_string(::getpid()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers from an earlier run with the same process id and test name are removed before
        // the folder is made afresh.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        write("Dct.txt", "#the#cat#sat#on#mat#and#dog#ran#away#from#home#a#big#red#ball#he#she#it#was#");
        write("first.txt", firstText);
        write("second.txt", secondText);
        // One pair is labelled Y and the other N, so evaluate has both classes; the one-class test
        // rewrites this with two Y rows.
        write("pairs.csv", "first,second,label\nfirst.txt,second.txt,Y\nsecond.txt,first.txt,N\n");
    }
    void TearDown() override
    {
        // The tmpfs is unmounted first, because a folder with a file system mounted on it cannot
        // be removed.
        if (m_mounted)
            ::umount(path("disk").c_str());
        fs::remove_all(m_folder);
    }

    void write(const std::string& name, const std::string& content)
    {
        std::ofstream(m_folder / name, std::ios::binary) << content;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream file(m_folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    int run(const std::vector<std::string>& arguments, const std::string& input = {})
    {
        std::istringstream in(input);
        m_out.str({});
        m_err.str({});
        return runCommandLine(arguments, in, m_out, m_err, m_folder);
    }
    // runInto takes the output stream from the caller, such as one whose writes fail, and resets
    // only m_err; standard input is empty.
    int runInto(std::ostream& out, const std::vector<std::string>& arguments)
    {
        std::istringstream in;
        m_err.str({});
        return runCommandLine(arguments, in, out, m_err, m_folder);
    }

    // A small tmpfs at disk/, filled to the last byte; the reason when there can be none.
    std::optional<std::string> fullDisk(const std::string& keep, const std::string& content)
    {
        // A returned reason lets the caller skip the test instead of failing it where mounting is
        // not allowed.
        if (::geteuid() != 0)
            return "mounting a small tmpfs needs root";
        fs::create_directories(path("disk"));
        if (::mount("tmpfs", path("disk").c_str(), "tmpfs", 0, "size=128k") != 0)
            return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
        m_mounted = true;
        write("disk/" + keep, content);
        // One megabyte cannot fit in 128k, so the filler takes every byte left; the kept file is
        // written first so it survives whole.
        write("disk/filler", std::string(1024 * 1024, 'x'));
        return std::nullopt;
    }

    fs::path m_folder;
    bool m_mounted = false;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

// Builds little-endian UTF-16 after the two-byte mark by following each ASCII byte with a zero
// byte: "Hi" becomes FF FE 48 00 69 00.
std::string utf16WithMark(const std::string& ascii)
{
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii)
        bytes += std::string{c, '\0'};
    return bytes;
}

// compare, rank, matrix and evaluate read a file in one way: a UTF-16 file gives what its UTF-8
// twin gives, a broken byte after a UTF-8 mark reads as '?', and what the window refuses (binary
// data, too large, not a file) each of them refuses with the same reason.
TEST_F(FilesAndOutputTest, everyCommandReadsAFileAsTheWindowDoes)
{
    // A FIFO with no writer blocks anyone who opens it to read, so this row only finishes if the
    // command refuses it without waiting for data.
    ASSERT_EQ(::mkfifo(path("pipe.txt").c_str(), 0600), 0);
    {
        std::ofstream(path("sparse.txt"));
    }
    // resize_file makes a sparse 2 GiB file that takes no disk space but is far past the 10 MB
    // limit in the expected message.
    fs::resize_file(path("sparse.txt"), std::uintmax_t{2} * 1024 * 1024 * 1024);
    // The length is given as 12 because the literal holds zero bytes, which would end a plain char
    // pointer early.
    write("binary.txt",
        std::string("\x7F"
                    "ELF\x02\x01\x01\0\0\0\0",
            12)
            + std::string(200, '\x01'));
    write("utf16.txt", utf16WithMark(firstText));
    // marked.txt is first.txt after the UTF-8 mark with a blank and an invalid byte before the
    // newline; asked.txt has '?' in that place, which is what the invalid byte must read as.
    write("marked.txt", "\xEF\xBB\xBF" + firstText.substr(0, firstText.size() - 1) + " \xFF\n");
    write("asked.txt", firstText.substr(0, firstText.size() - 1) + " ?\n");

    // Each command puts the file under test in a different role: first text, questioned text,
    // candidate, matrix member or the first text of a pair.
    const struct {
        const char* command;
        std::function<std::vector<std::string>(const std::string&)> arguments;
    } commands[] = {
        {"compare",
            [&](const std::string& file) {
                return std::vector<std::string>{"compare", file, path("second.txt")};
            }},
        {"rank questioned",
            [&](const std::string& file) {
                return std::vector<std::string>{"rank", file, path("second.txt")};
            }},
        {"rank candidate",
            [&](const std::string& file) {
                return std::vector<std::string>{"rank", path("second.txt"), file};
            }},
        {"matrix",
            [&](const std::string& file) {
                return std::vector<std::string>{"matrix", file, path("second.txt")};
            }},
        {"evaluate",
            [&](const std::string& file) {
                // one.csv is rewritten on every call, with the tested file named by its full path
                // in the first row.
                write("one.csv", "first,second,label\n" + file + ",second.txt,Y\nsecond.txt,first.txt,N\n");
                return std::vector<std::string>{"evaluate", "--pairs", path("one.csv")};
            }},
    };
    for (const auto& command : commands) {
        // The same text in another form gives the same output.
        for (const auto& [file, twin] : {std::pair{"utf16.txt", "first.txt"}, std::pair{"marked.txt", "asked.txt"}}) {
            ASSERT_EQ(run(command.arguments(path(twin))), Success) << command.command << m_err.str();
            std::string expected = m_out.str();
            // The output echoes file names, so every occurrence of the twin's name is swapped for
            // the tested file's name before comparing; utf16.txt's run must match first.txt's run
            // with first.txt renamed.
            for (std::size_t at; (at = expected.find(twin)) != std::string::npos;)
                expected.replace(at, std::string(twin).size(), file);
            EXPECT_EQ(run(command.arguments(path(file))), Success) << command.command << " " << file << m_err.str();
            EXPECT_EQ(m_out.str(), expected) << command.command << " " << file;
        }
        // What cannot be a text is refused with its reason, however large or endless it is.
        const struct {
            // Each refused row pairs a path with the reason expected after "cannot read <path>: ".
            std::string file;
            const char* says;
        } refused[] = {
            {path("binary.txt"), "it is not a text file: it holds binary data"},
            {path("sparse.txt"), "it is too large to put into a pane (the limit is 10 MB, 80 MB for rich text)"},
            {"/dev/zero", "it is a device, not a regular file"},
            {path("pipe.txt"), "it is a FIFO (named pipe), not a regular file"},
            {m_folder.string(), "it is a folder"},
        };
        for (const auto& r : refused) {
            EXPECT_EQ(run(command.arguments(r.file)), ReadError) << command.command << " " << r.file;
            // The message must carry the path exactly as it was given on the command line.
            EXPECT_NE(m_err.str().find("cannot read " + r.file + ": " + r.says), std::string::npos)
                << command.command << ": " << m_err.str();
        }
    }
}

TEST_F(FilesAndOutputTest, standardInputHasTheSameLimitAndIsNeverNamedInAFile)
{
    // One byte over 10 MB on standard input; its message names standard input and gives only the
    // 10 MB limit, without the rich-text one.
    EXPECT_EQ(run({"compare", "-", path("second.txt")}, std::string(10 * 1024 * 1024 + 1, 'a')), ReadError);
    EXPECT_NE(m_err.str().find("cannot read standard input: it is too large to put into a pane (the limit is 10 MB)"),
        std::string::npos)
        << m_err.str();

    write("list.txt", "first.txt\n-\n");
    write("dash.csv", "first,second,label\nfirst.txt,second.txt,Y\n-,first.txt,N\n");
    const struct {
        std::vector<std::string> arguments;
        std::string says;
    } cases[] = {
        {{"matrix", "--list", path("list.txt")},
            path("list.txt") + " line 2: - (standard input) cannot be named in a list; name the file"},
        {{"evaluate", "--pairs", path("dash.csv")},
            path("dash.csv") + " line 3: - (standard input) cannot be named in a pairs file; name the file"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.arguments, secondText), ReadError) << c.says;
        EXPECT_NE(m_err.str().find(c.says), std::string::npos) << m_err.str();
        // Nothing reaches standard output, so the bad line is found before any result is printed.
        EXPECT_EQ(m_out.str(), "");
    }
}

// Output that does not reach its file is an error: status 1 and a message, never status 0.
TEST_F(FilesAndOutputTest, aFailedWriteOfTheOutputIsAnError)
{
    // --help is included so even fixed help text that cannot be written is reported as an error.
    const std::vector<std::string> commands[] = {
        {"compare", path("first.txt"), path("second.txt")},
        {"rank", path("first.txt"), path("second.txt")},
        {"matrix", path("first.txt"), path("second.txt")},
        {"evaluate", "--pairs", path("pairs.csv")},
        {"--help"},
    };
    for (const auto& arguments : commands) {
        FailingOutput failing;
        std::ostream out(&failing);
        // A failed write of the output gives ReadError, the same status as an input that cannot be
        // read.
        EXPECT_EQ(runInto(out, arguments), ReadError) << arguments[0];
        EXPECT_EQ(m_err.str(), "error: cannot write to standard output\n") << arguments[0];
    }

    // On a real descriptor the system's reason is given.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    // Where /dev/full cannot be opened the rest is skipped, so there is no descriptor to close.
    if (full < 0)
        GTEST_SKIP() << "no /dev/full here";
    {
        // Every write to /dev/full fails with ENOSPC, and the expected message ends with that
        // error's text after the plain one.
        DescriptorOutput buffer(full);
        std::ostream out(&buffer);
        EXPECT_EQ(runInto(out, {"compare", path("first.txt"), path("second.txt")}), ReadError);
        EXPECT_EQ(m_err.str(), std::string("error: cannot write to standard output: ") + std::strerror(ENOSPC) + "\n");
    }
    ::close(full);
}

// --scores and --roc are written whole or not at all, never over a file the evaluation reads and
// never through a link.
TEST_F(FilesAndOutputTest, evaluateWritesItsFilesSafely)
{
    const std::string pairs = read("pairs.csv");
    // Each row adds options that must be refused with ReadError before anything is written or
    // printed.
    const struct {
        std::vector<std::string> options;
        std::string says;
    } refused[] = {
        {{"--scores", path("pairs.csv")}, "--scores names " + path("pairs.csv") + ", which the evaluation reads"},
        {{"--roc", path("second.txt")}, "--roc names " + path("second.txt") + ", which the evaluation reads"},
        {{"--scores", path("out.csv"), "--roc", path("out.csv")}, "--scores and --roc name the same file"},
        {{"--roc", m_folder.string()}, "cannot write " + m_folder.string() + ": it is a folder"},
    };
    // out.csv already exists with known content, so the same-file row shows neither option wrote
    // it.
    write("out.csv", "kept");
    for (const auto& r : refused) {
        std::vector<std::string> arguments{"evaluate", "--pairs", path("pairs.csv")};
        arguments.insert(arguments.end(), r.options.begin(), r.options.end());
        EXPECT_EQ(run(arguments), ReadError) << r.says;
        EXPECT_NE(m_err.str().find(r.says), std::string::npos) << m_err.str();
        EXPECT_EQ(m_out.str(), "") << r.says;
    }
    // The files the evaluation reads and the existing out.csv must be byte for byte unchanged
    // after all refusals.
    EXPECT_EQ(read("pairs.csv"), pairs);
    EXPECT_EQ(read("second.txt"), secondText);
    EXPECT_EQ(read("out.csv"), "kept");

    // A link is replaced by the file; what it led to is untouched.
    fs::create_directories(path("elsewhere"));
    write("elsewhere/target.csv", "not to be touched");
    // scores.csv is a link to a file outside the folder; the run must replace the link with a real
    // file.
    fs::create_symlink(path("elsewhere/target.csv"), path("scores.csv"));
    ASSERT_EQ(run({"evaluate", "--pairs", path("pairs.csv"), "--scores", path("scores.csv")}), Success) << m_err.str();
    EXPECT_FALSE(fs::is_symlink(path("scores.csv")));
    // The scores file starts with this exact header line.
    EXPECT_TRUE(read("scores.csv").starts_with("problem,label,percent,score,refusal,estimate\n")) << read("scores.csv");
    EXPECT_EQ(read("elsewhere/target.csv"), "not to be touched");

    // A full disk: the system's reason, and the scores of the last run kept whole.
    if (const auto reason = fullDisk("scores.csv", "the last run's scores"))
        GTEST_SKIP() << *reason;
    // For each option the write to the full disk must fail with the system's reason and leave the
    // earlier scores.csv whole.
    for (const char* option : {"--scores", "--roc"}) {
        EXPECT_EQ(run({"evaluate", "--pairs", path("pairs.csv"), option, path("disk/scores.csv")}), ReadError);
        EXPECT_EQ(m_err.str(), "error: cannot write " + path("disk/scores.csv") + ": " + std::strerror(ENOSPC) + "\n");
        EXPECT_EQ(read("disk/scores.csv"), "the last run's scores");
    }
}

TEST_F(FilesAndOutputTest, anAucWithOneClassIsUndefined)
{
    // Both rows carry Y, so there is only one class and no AUC can be computed.
    write("same.csv", "first,second,label\nfirst.txt,second.txt,Y\nsecond.txt,first.txt,Y\n");
    ASSERT_EQ(run({"evaluate", "--pairs", path("same.csv"), "--roc", path("roc.svg")}), Success) << m_err.str();
    // The AUC line is matched with its exact padding and both surrounding newlines.
    EXPECT_NE(m_out.str().find("\nAUC:             undefined (only one class)\n"), std::string::npos) << m_out.str();
    EXPECT_NE(read("roc.svg").find(">Percentage, AUC undefined</text>"), std::string::npos) << read("roc.svg");
}

TEST_F(FilesAndOutputTest, countOptionsGetPlainErrors)
{
    // Zero, negative, fractional, non-numeric and over-large counts all give the same message; -j
    // is named even when written as --jobs.
    const struct {
        std::vector<std::string> arguments;
        const char* says;
    } cases[] = {
        {{"rank", "-j", "0", path("first.txt"), path("second.txt")}, "-j must be a whole number of at least 1"},
        {{"matrix", "--jobs", "-3", path("first.txt"), path("second.txt")}, "-j must be a whole number of at least 1"},
        {{"evaluate", "-j", "1.5", "--pairs", path("pairs.csv")}, "-j must be a whole number of at least 1"},
        {{"rank", "--top", "0", path("first.txt"), path("second.txt")}, "--top must be a whole number of at least 1"},
        {{"rank", "--top", "many", path("first.txt"), path("second.txt")},
            "--top must be a whole number of at least 1"},
        {{"compare", "--chunks", "0", path("first.txt"), path("second.txt")},
            "--chunks must be a whole number of at least 1"},
        {{"compare", "--chunks", "99999999999", path("first.txt"), path("second.txt")},
            "--chunks must be a whole number of at least 1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.arguments), UsageError) << c.says;
        // The error stream must hold exactly the error line and the help hint, nothing else.
        EXPECT_EQ(m_err.str(), std::string("error: ") + c.says + "\nTry 'quendry-cli --help'.\n");
    }
    // Valid counts still succeed, here with three texts given to rank.
    EXPECT_EQ(run({"rank", "-j", "2", "--top", "1", path("first.txt"), path("second.txt"), path("first.txt")}), Success)
        << m_err.str();
}

// Points of any width keep a blank between them and the reason: 700 semicolons in each text
// score five digits.
TEST_F(FilesAndOutputTest, explanationColumnsStayApartWhateverTheWidth)
{
    // Each of the 700 lines holds one semicolon, and both files are the same text, so the points
    // grow wide.
    std::string text;
    for (int i = 0; i < 700; ++i)
        text += "The cat sat on the mat; the dog ran away from home.\n";
    write("long.txt", text);
    write("long2.txt", text);
    ASSERT_EQ(run({"compare", "--explain", path("long.txt"), path("long2.txt")}), Success) << m_err.str();
    std::istringstream lines(m_out.str());
    std::string line;
    // The first line is the percentage and holds no points column.
    std::getline(lines, line); // the percentage
    bool wide = false;
    while (std::getline(lines, line)) {
        // The same-writer estimate's line and the warnings come before the rules' lines, its own
        // reasons after them.
        if (line.starts_with("Same-writer estimate:") || line.starts_with("Warning:"))
            continue;
        // The estimate's own reasons follow the rules' lines and have another layout, so checking
        // stops there.
        if (line.starts_with("Same-writer estimate, "))
            break;
        const std::size_t blank = line.find(' ');
        ASSERT_NE(blank, std::string::npos) << line;
        // The points are signs, digits and a decimal point up to the first blank, so the first
        // other character must be that blank.
        EXPECT_EQ(line.find_first_not_of("+-0123456789."), blank) << line;
        // A blank at position 6 or later means the points took six or more characters, such as a
        // sign and five digits.
        wide = wide || blank >= 6;
    }
    EXPECT_TRUE(wide) << m_out.str();
}

TEST_F(FilesAndOutputTest, aDictionaryWithoutWordsIsSaidToBeOne)
{
    // An empty file, a few binary bytes around one '#' and separators with a newline all hold no
    // word; the second string gives its length because it starts with a zero byte.
    for (const std::string& dictionary : {std::string(), std::string("\0\x01\x02#\xFF", 5), std::string("####\n")}) {
        write("Dct.txt", dictionary);
        EXPECT_EQ(run({"compare", path("first.txt"), path("second.txt")}), ReadError);
        EXPECT_EQ(
            m_err.str(), "error: the dictionary " + path("Dct.txt") + " cannot be used: Dct.txt holds no words\n");
    }
}

// A missing dictionary is reported with every folder that was searched, not the last one only.
TEST_F(FilesAndOutputTest, aMissingDictionaryNamesTheFoldersSearched)
{
    fs::remove(path("Dct.txt"));
    std::istringstream in;
    const std::vector<fs::path> searched{m_folder, "/home/ann/.local/share/Quendry/Quendry", "/usr/share/quendry"};
    // The searched folders are passed in as the last argument, and the message must list all
    // three, joined by commas and a final "or".
    EXPECT_EQ(runCommandLine({"compare", path("first.txt"), path("second.txt")}, in, m_out, m_err, m_folder, searched),
        ReadError);
    EXPECT_EQ(m_err.str(),
        "error: cannot find the dictionary Dct.txt in " + m_folder.string()
            + ", /home/ann/.local/share/Quendry/Quendry or /usr/share/quendry\n");
}

} // namespace
} // namespace quendry::cli
