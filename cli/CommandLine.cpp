/*
 * Parses the quendry-cli arguments with CLI11 into one of the compare, rank, matrix and evaluate
 * commands, checks what the parser does not, loads the dictionary and runs the command. Each
 * command binds its options at setup to local strings or to its own options struct. After parsing,
 * whole-number options are checked once and copied into every struct, and the dictionary is loaded
 * only once a command has been picked. Usage faults are thrown as BadUsage and unreadable input as
 * CannotRead, and runCommand turns them into exit statuses 2 and 1. runCommandLine wraps
 * runCommand and turns output that could not be written into status 1.
 */
#include "cli/CommandLine.h"

#include "analysis/estimate/ComparisonWarnings.h"
#include "analysis/estimate/SameWriterEstimate.h"
#include "analysis/run/Analyzer.h"
#include "cli/CompareCommand.h"
#include "cli/ManyTexts.h"
#include "cli/ScoreJson.h"
#include "cli/StandardOutput.h"
#include "cli/TextFiles.h"
#include "quendry/Version.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <optional>

#include <unistd.h>

namespace quendry::cli {
namespace {

// Help footer; its numbers match the ExitStatus values returned by runCommand and runCommandLine.
constexpr const char* exitStatusText = R"(Exit status: 0 with a result, 1 when a file cannot be read or is not what it
must be, 2 for a usage error, 3 when a text is refused (too small, or too few
English words).)";

constexpr const char* piecesHelp = "Compare the texts in pieces of about WORDS words, cut at sentence ends: every "
                                   "piece of one with every piece of the other, at most 100 pairs spread evenly; "
                                   "the result is the median percentage, with the lowest and highest.";

// Thrown for any mistake in the arguments, including CLI11 parse errors, and caught in runCommand,
// which prints the message with a help hint and returns UsageError.
class BadUsage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CompareOptions {
    bool json = false;
    bool explain = false;
    std::vector<std::string> files;
    // The --chunks value, or 0 when not given; compare uses pieces only when this is above 0.
    int pieceWords = 0;
};

// The most a dictionary may hold; the one the program ships holds less than 1 MB.
constexpr std::size_t maxDictionaryBytes = std::size_t{64} * 1024 * 1024;

// True when a stretch between two '#' holds a letter: a dictionary that holds none (an empty file,
// binary data) would refuse every text as not English, and the text is not to blame.
bool holdsAWord(std::string_view text)
{
    // Each '#' closes one stretch and opens the next, so every stretch between two neighbouring
    // '#' is checked: "#12#ab#" finds "ab" and returns true. A text with no '#' or only one gives
    // false, and only ASCII letters count.
    std::size_t open = text.find('#');
    while (open != std::string_view::npos) {
        const std::size_t close = text.find('#', open + 1);
        if (close == std::string_view::npos)
            return false;
        for (std::size_t i = open + 1; i < close; ++i)
            if ((text[i] >= 'A' && text[i] <= 'Z') || (text[i] >= 'a' && text[i] <= 'z'))
                return true;
        open = close;
    }
    return false;
}

// The dictionary is Dct.txt in the --data folder if given, else in the program folder.
Dictionary loadDictionary(const std::optional<std::string>& dataFolder, const std::filesystem::path& programFolder,
    const std::vector<std::filesystem::path>& searched)
{
    const std::filesystem::path dictionaryPath
        = (dataFolder ? std::filesystem::path(*dataFolder) : programFolder) / "Dct.txt";
    std::error_code error;
    // The error_code form of exists does not throw, so a path that cannot be examined is reported
    // as not found.
    if (!std::filesystem::exists(dictionaryPath, error)) {
        // With --data, or fewer than two searched folders, the message names the one path tried;
        // otherwise it lists every searched folder.
        if (dataFolder || searched.size() < 2)
            throw CannotRead("cannot find the dictionary " + dictionaryPath.string());
        std::string folders;
        for (std::size_t i = 0; i < searched.size(); ++i)
            folders += (i == 0 ? "" : i + 1 == searched.size() ? " or " : ", ") + searched[i].string();
        throw CannotRead("cannot find the dictionary Dct.txt in " + folders);
    }
    // Reading is capped at maxDictionaryBytes, and the word check runs on the loaded tables, so an
    // empty or binary file is refused here rather than refusing every text later.
    Dictionary dictionary = Dictionary::fromText(readFileBytes(dictionaryPath, maxDictionaryBytes));
    if (!holdsAWord(dictionary.tables().text))
        throw CannotRead("the dictionary " + dictionaryPath.string() + " cannot be used: Dct.txt holds no words");
    return dictionary;
}

// Prints each term's formatted points in a column padded with spaces, followed by its reason.
void printExplanation(std::ostream& out, const ComparisonResult& terms)
{
    const auto lines = explain(terms);
    if (lines.empty())
        out << "No rule found evidence either way.\n";
    // One column for the points, at least one blank wider than the widest of them.
    std::size_t width = 6;
    // The column is at least 6 wide, or the widest formatted value plus one: "+123.45" (7
    // characters) gives 8.
    for (const ExplanationLine& line : lines)
        width = std::max(width, formatPoints(line.points).size() + 1);
    for (const ExplanationLine& line : lines) {
        std::string points = formatPoints(line.points);
        points.resize(width, ' ');
        out << points << line.reason << '\n';
    }
}

// The same-writer estimate's line, and the warnings about what the lengths do to the percentage.
void printEstimate(std::ostream& out, const SameWriterEstimate& estimate, const std::vector<std::string>& warnings)
{
    // Prints the probability with its reliability only in the Estimate state; in any other state
    // it prints the cannot-tell reason instead.
    out << sameWriterEstimateName << ": ";
    if (estimate.state == EstimateState::Estimate)
        out << formatProbability(*estimate.probability) << " (" << estimate.reliability << ")\n";
    else
        out << "cannot tell (" << estimate.cannotTellReason << ")\n";
    for (const std::string& warning : warnings)
        out << "Warning: " << warning << '\n';
}

void printEstimateReasons(std::ostream& out, const SameWriterEstimate& estimate)
{
    if (estimate.reasons.empty())
        return;
    out << sameWriterEstimateName << ", what moved it most:\n";
    for (const EstimateReason& reason : estimate.reasons)
        out << "  " << reason.line() << '\n';
}

// The positional option takes any number of files, so the count is checked here. The estimate is
// computed before the mode is chosen, so both the piece mode and the whole-text mode report it.
int compare(const CompareOptions& options, const Analyzer& analyzer, const Dictionary& dictionary, Streams streams)
{
    if (options.files.size() != 2)
        throw BadUsage("compare needs two texts, FIRST and SECOND");
    // Standard input can be read only once, so at most one text may be "-".
    if (options.files[0] == "-" && options.files[1] == "-")
        throw BadUsage("only one of the texts can come from standard input");
    const std::string first = readTextFile(options.files[0], streams.in);
    const std::string second = readTextFile(options.files[1], streams.in);

    // Beside the rules' percentage, never instead of it.
    const SameWriterEstimate estimate = estimateSameWriter(analyzer, first, second, dictionary);

    // Piece mode: prepares both texts and scores piece pairs. The median, lowest and highest
    // percentages come from the TextScore.
    if (options.pieceWords > 0) {
        const TextScorer scorer(analyzer, dictionary, options.pieceWords);
        const TextScore score = scorer.score(scorer.prepare(first), scorer.prepare(second));
        // The JSON holds the score even when it was refused (addScore gets the refusal with it)
        // and always holds the estimate.
        if (options.json) {
            Json json = Json::object();
            addScore(json, score, true);
            json["sameWriterEstimate"] = estimateJson(estimate);
            streams.out << jsonLine(json) << '\n';
        } else if (score.refusal) {
            streams.err << score.refusal->message() << '\n';
        } else {
            streams.out << formatPercent(score.percent) << "%\n"
                        << "median of " << score.pieces.size() << " piece pairs; lowest " << score.lowest
                        << "%, highest " << score.highest << "%\n";
            // No length warnings are passed in piece mode. --explain here adds only the estimate's
            // reasons, not the term explanation.
            printEstimate(streams.out, estimate, {});
            if (options.explain)
                printEstimateReasons(streams.out, estimate);
        }
        // The status follows the refusal whatever the output format, so a refused JSON run still
        // exits with 3.
        return score.refusal ? Refused : Success;
    }

    // The whole-text comparison yields either a Refusal or a Comparison; after the refusal branch
    // returns, std::get cannot fail.
    const ComparisonOutcome outcome = analyzer.compare(first, second, dictionary);
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        if (options.json)
            streams.out << refusalJson(*refusal) << '\n';
        else
            streams.err << refusal->message() << '\n';
        return Refused;
    }
    const auto& comparison = std::get<Comparison>(outcome);
    if (options.json) {
        streams.out << comparisonJson(comparison, options.explain, &estimate) << '\n';
        return Success;
    }
    streams.out << comparison.percent << "%\n";
    // The warnings are derived from the word counts of both texts.
    printEstimate(streams.out, estimate,
        comparisonWarnings(comparison.first.characters.wordCount, comparison.second.characters.wordCount));
    if (options.explain) {
        printExplanation(streams.out, comparison.terms);
        printEstimateReasons(streams.out, estimate);
    }
    return Success;
}

// The value of a count option: digits only, at least 1 and within an int.
int wholeNumber(const std::string& text, const char* option)
{
    // At most nine digits keeps stoi within int (999999999 is below 2^31 - 1) and can never make
    // it throw. A sign, a space or an empty string fails the digit test. "007" is accepted as 7,
    // while "0" fails the check for at least 1.
    const bool digits = !text.empty() && text.size() <= 9
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || std::stoi(text) < 1)
        throw BadUsage(std::string(option) + " must be a whole number of at least 1");
    return std::stoi(text);
}

// Both flags write the same OutputFormat variable, which is captured by reference and so must
// outlive parsing.
void addFormatFlags(CLI::App& command, OutputFormat& format, const char* jsonHelp)
{
    auto* json = command.add_flag_callback(
        "--json", [&format] { format = OutputFormat::Json; }, jsonHelp);
    auto* csv = command.add_flag_callback(
        "--csv", [&format] { format = OutputFormat::Csv; }, "Print CSV.");
    // CLI11 treats giving both flags as a parse error, which becomes BadUsage.
    json->excludes(csv);
}

int runCommand(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err,
    const std::filesystem::path& programFolder, const std::vector<std::filesystem::path>& searched)
{
    // Everything bound below points at locals of this function, which stay alive through app.parse
    // and the command run.
    CLI::App app("Compares two texts for signs that one person wrote both (the rules' percentage and a "
                 "same-writer estimate beside it), and ranks, compares and evaluates many texts at once.",
        "quendry-cli");
    app.footer(exitStatusText);
    app.set_version_flag("--version", std::string("quendry-cli ") + QUENDRY_VERSION);
    // One subcommand is required, which lets the code after parsing treat the case where compare,
    // rank and matrix did not run as evaluate.
    app.require_subcommand(1);
    // Options are written alike on every system. (On Windows CLI11 would take "/x" for an option,
    // so a text named from the root of the drive, /texts/a.txt, could not be given.)
    app.allow_windows_style_options(false);

    std::optional<std::string> dataFolder;
    // Every command binds --data to the same dataFolder; since only one command runs, at most one
    // binding is ever filled.
    auto addData = [&dataFolder](CLI::App& command) {
        command
            .add_option("--data", dataFolder,
                "The folder that holds Dct.txt (default: the program's folder, the user's data folder or the "
                "installed one, the first that holds it).")
            ->type_name("DIR");
    };
    // Whole numbers are taken as text and checked after parsing, so that a wrong one gets a plain
    // message; only one command runs, so the commands share the texts.
    std::optional<std::string> threadsText;
    std::optional<std::string> topText;
    std::optional<std::string> piecesText;
    auto addThreads = [&threadsText](CLI::App& command) {
        command.add_option("-j,--jobs", threadsText, "Threads to use (default: the machine's cores).")->type_name("N");
    };
    auto addPieces = [&piecesText](CLI::App& command) {
        command.add_option("--chunks", piecesText, piecesHelp)->type_name("WORDS");
    };

    CompareOptions compareOptions;
    CLI::App* compareCommand = app.add_subcommand("compare",
        "Compare two texts, each a file path or - for standard input. Prints the percentage, "
        "for example \"63%\".");
    // One positional option bound to a vector takes both names; the check for exactly two is made
    // in compare.
    compareCommand->add_option("FIRST SECOND", compareOptions.files, "The two texts.")->type_name("FILE");
    compareCommand->add_flag("--json", compareOptions.json,
        "Print one JSON object with the percentage, the score, every score term and the values measured "
        "in each text.");
    compareCommand->add_flag(
        "--explain", compareOptions.explain, "After the percentage, list the terms that moved it, largest first.");
    addData(*compareCommand);
    addPieces(*compareCommand);

    RankOptions rankOptions;
    std::string sampleFolder;
    CLI::App* rankCommand = app.add_subcommand("rank",
        "Compare a questioned text with every candidate and list the candidates by percentage, highest "
        "first (equal percentages by name); refused candidates come last, with the reason.");
    rankCommand->add_option("QUESTIONED", rankOptions.questioned, "The questioned text (- for standard input).")
        ->required()
        ->type_name("FILE");
    auto* samplesOption
        = rankCommand
              ->add_option("--samples", sampleFolder,
                  "A sample folder as the window keeps it (its \"Template\" folder): every *.tqd file is a "
                  "candidate, named as the sample list shows it.")
              ->type_name("FOLDER");
    auto* filesOption = rankCommand->add_option("FILE", rankOptions.files, "Candidate texts.")->type_name("FILE");
    // Candidates come either from a sample folder or from listed files, never both.
    samplesOption->excludes(filesOption);
    rankCommand->add_option("--top", topText, "Show only the first K candidates.")->type_name("K");
    addFormatFlags(*rankCommand, rankOptions.format,
        "Print JSON Lines: one object per candidate with its percentage and the 26 score terms.");
    addPieces(*rankCommand);
    addThreads(*rankCommand);
    addData(*rankCommand);

    MatrixOptions matrixOptions;
    std::string listFile;
    CLI::App* matrixCommand = app.add_subcommand("matrix",
        "Compare every pair of a set of texts. Prints a CSV matrix of percentages (both cells of a pair "
        "hold the comparison with the text listed earlier as the first). A text that cannot be read or is "
        "refused is reported once and left out.");
    auto* matrixFiles = matrixCommand->add_option("FILE", matrixOptions.files, "The texts.")->type_name("FILE");
    auto* listOption
        = matrixCommand
              ->add_option("--list", listFile,
                  "A file naming the texts, one a line (relative to its folder; blank lines and lines starting "
                  "with # are skipped).")
              ->type_name("LISTFILE");
    // Texts come either from a list file or from the command line, not both. matrix gets only
    // --json, no --csv.
    listOption->excludes(matrixFiles);
    matrixCommand->add_flag_callback(
        "--json", [&matrixOptions] { matrixOptions.format = OutputFormat::Json; },
        "Print JSON Lines, one object per pair with its percentage and the 26 score terms.");
    addThreads(*matrixCommand);
    addData(*matrixCommand);

    EvaluateOptions evaluateOptions;
    std::string panFolder;
    std::string pairsFile;
    std::string scoresFile;
    std::string rocFile;
    std::string reliabilityFile;
    CLI::App* evaluateCommand = app.add_subcommand("evaluate",
        "Run labelled verification problems and report how well the percentage separates same-author "
        "from different-author problems: the number of problems and refusals, AUC, c@1 and accuracy at "
        "the threshold of 50, and the threshold that would maximise accuracy. A refused problem counts "
        "as no answer (a score of 0.5). Then, for the percentage (read as percent / 100) and the "
        "same-writer estimate side by side: AUC, c@1, Brier score, expected calibration error over ten "
        "bands, and the reliability table (how many problems of each band were by one writer); "
        "\"cannot tell\" counts as no answer.");
    auto* panOption
        = evaluateCommand
              ->add_option("--pan", panFolder,
                  "A folder of problems in the PAN layout: one folder per problem holding known*.txt and "
                  "unknown.txt, and truth.txt with one line \"PROBLEM Y\" or \"PROBLEM N\" each. A problem's "
                  "percentage is the mean over its known texts.")
              ->type_name("FOLDER");
    auto* pairsOption
        = evaluateCommand
              ->add_option("--pairs", pairsFile,
                  "A CSV file with a header naming the columns first, second and label (Y or N); file names are "
                  "relative to its folder.")
              ->type_name("CSV");
    // Problems come from exactly one source; the check that one is given at all is made after
    // parsing.
    panOption->excludes(pairsOption);
    evaluateCommand->add_option("--scores", scoresFile, "Write each problem's percentage and score to a CSV file.")
        ->type_name("FILE");
    evaluateCommand
        ->add_option("--roc", rocFile,
            "Draw the ROC curves of the percentage and of the same-writer estimate, with their AUC, as SVG.")
        ->type_name("FILE.svg");
    evaluateCommand
        ->add_option("--reliability", reliabilityFile,
            "Draw the reliability diagram of both (the share by one writer against each band's mean score) as SVG.")
        ->type_name("FILE.svg");
    addPieces(*evaluateCommand);
    addThreads(*evaluateCommand);
    addData(*evaluateCommand);

    try {
        // A first argument that is not an option and names no command gets its own message naming
        // it. Only the first argument is checked, so an option placed before the command skips
        // this test.
        if (!arguments.empty() && !arguments[0].starts_with("-")
            && app.get_subcommands([&](const CLI::App* command) { return command->get_name() == arguments[0]; })
                   .empty())
            throw BadUsage("unknown command " + arguments[0]);
        try {
            // CLI11's vector overload of parse expects the arguments in reverse order and consumes
            // them, hence the reversed copy.
            std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
            app.parse(reversed);
        } catch (const CLI::CallForHelp&) {
            out << app.help();
            return Success;
        } catch (const CLI::CallForVersion&) {
            out << "quendry-cli " << QUENDRY_VERSION << '\n';
            return Success;
        } catch (const CLI::ParseError& error) {
            // Any other parse error, such as an unknown option, a missing required argument or
            // excluded options given together, becomes a usage error.
            throw BadUsage(error.what());
        }

        // 0 stands for "not given" in each count; one value is copied into every command's
        // options.
        const int threads = threadsText ? wholeNumber(*threadsText, "-j") : 0;
        const int pieceWords = piecesText ? wholeNumber(*piecesText, "--chunks") : 0;
        compareOptions.pieceWords = rankOptions.pieceWords = evaluateOptions.pieceWords = pieceWords;
        rankOptions.threads = matrixOptions.threads = evaluateOptions.threads = threads;
        rankOptions.top = topText ? wholeNumber(*topText, "--top") : 0;

        // The last field is true only when err is std::cerr itself and standard error is a
        // terminal.
        const Streams streams{in, out, err, &err == &std::cerr && ::isatty(STDERR_FILENO) == 1};
        const Analyzer analyzer;
        // The dictionary is loaded only after a command has been picked, so --help, --version and
        // parse errors never need Dct.txt.
        if (compareCommand->parsed())
            return compare(compareOptions, analyzer, loadDictionary(dataFolder, programFolder, searched), streams);
        // For rank, matrix and evaluate, the usage checks below run before the dictionary is
        // loaded, so a usage error is reported even when Dct.txt is missing.
        if (rankCommand->parsed()) {
            if (samplesOption->count() > 0)
                rankOptions.sampleFolder = sampleFolder;
            else if (rankOptions.files.empty())
                throw BadUsage("rank needs candidates: --samples FOLDER or FILE...");
            // When --samples is given the file list is empty, so this check applies only to listed
            // candidates.
            if (std::find(rankOptions.files.begin(), rankOptions.files.end(), "-") != rankOptions.files.end())
                throw BadUsage("only the questioned text can come from standard input");
            return rank(rankOptions, analyzer, loadDictionary(dataFolder, programFolder, searched), streams);
        }
        if (matrixCommand->parsed()) {
            if (listOption->count() > 0)
                matrixOptions.listFile = listFile;
            else if (matrixOptions.files.size() < 2)
                throw BadUsage("matrix needs two texts or more, or --list LISTFILE");
            // "-" may appear once among the listed texts; more than once would read standard input
            // twice.
            if (std::count(matrixOptions.files.begin(), matrixOptions.files.end(), "-") > 1)
                throw BadUsage("only one of the texts can come from standard input");
            return matrix(matrixOptions, analyzer, loadDictionary(dataFolder, programFolder, searched), streams);
        }
        // The only command left is evaluate.
        if (panOption->count() > 0)
            evaluateOptions.panFolder = panFolder;
        else if (pairsOption->count() > 0)
            evaluateOptions.pairsFile = pairsFile;
        else
            throw BadUsage("evaluate needs --pan FOLDER or --pairs CSV");
        // The output paths are copied only when given, so an empty string never reaches evaluate
        // as a file name.
        if (!scoresFile.empty())
            evaluateOptions.scoresFile = scoresFile;
        if (!rocFile.empty())
            evaluateOptions.rocFile = rocFile;
        if (!reliabilityFile.empty())
            evaluateOptions.reliabilityFile = reliabilityFile;
        return evaluate(evaluateOptions, analyzer, loadDictionary(dataFolder, programFolder, searched), streams);
    } catch (const BadUsage& error) {
        // Usage errors get a hint to --help; read errors below do not.
        err << "error: " << error.what() << "\n"
            << "Try 'quendry-cli --help'.\n";
        return UsageError;
    } catch (const CannotRead& error) {
        err << "error: " << error.what() << '\n';
        return ReadError;
    }
}

} // namespace

// Runs the command, then checks both streams so that a result that could not be written never ends
// in Success.
int runCommandLine(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err,
    const std::filesystem::path& programFolder, const std::vector<std::filesystem::path>& searched)
{
    const int status = runCommand(arguments, in, out, err, programFolder, searched);
    // Output that did not reach its file is a failure, whatever the command found.
    out.flush();
    // When out's buffer is a DescriptorOutput that recorded an errno, the message adds its
    // strerror text; any other failed buffer gets only the plain message.
    if (!out) {
        const auto* buffer = dynamic_cast<const DescriptorOutput*>(out.rdbuf());
        err << "error: cannot write to standard output"
            << (buffer && buffer->error() != 0 ? std::string(": ") + std::strerror(buffer->error()) : std::string())
            << '\n';
        err.flush();
        return ReadError;
    }
    err.flush();
    // A failed err turns only a Success into ReadError; a command's own failure status is kept.
    return !err && status == Success ? ReadError : status;
}

} // namespace quendry::cli
