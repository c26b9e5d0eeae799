/*
 * Reads the same-writer model's text lines into a SameWriterModel and refuses anything malformed
 * with a SameWriterModelError. splitLines cuts a text into lines. forEachLine skips blank and '#'
 * lines and passes each other line, split into blank-separated fields, to a LineReader, whose
 * checks turn a bad field into an exception that names the 1-based line. parse requires "format 1"
 * first, each single-valued item exactly once, the features in the engine's order, no repeated
 * word and exactly ten bands. parseWordNorms reads only the word lines and checks nothing else.
 */
#include "analysis/estimate/SameWriterModel.h"

#include "analysis/estimate/EstimateFeatures.h"
#include "analysis/estimate/StoredModel.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_set>

namespace quendry {
namespace {

// The parts of a message, joined.
std::string join(std::initializer_list<std::string_view> parts)
{
    std::string joined;
    for (const std::string_view part : parts)
        joined.append(part);
    return joined;
}

// The blank-separated fields of a line; a line of more than `capacity` fields keeps one field too
// many, so that a count check refuses it.
struct Fields {
    // Six fields is the longest valid line: a feature line has a key and four values. The array
    // holds one extra field, so a longer line still reaches a size of seven, and expectFields
    // reports it as having too many fields.
    static constexpr std::size_t capacity = 6;
    std::array<std::string_view, capacity + 1> items;
    std::size_t count = 0;

    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }
    std::string_view operator[](std::size_t index) const { return items[index]; }
};

Fields fieldsOf(std::string_view line)
{
    Fields fields;
    std::size_t i = 0;
    // The scan stops once the array is full, so a line with many fields costs no more than seven
    // fields.
    while (i < line.size() && fields.count < fields.items.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start)
            fields.items[fields.count++] = line.substr(start, i - start);
    }
    return fields;
}

class LineReader {
public:
    LineReader(std::size_t number, Fields fields)
        : m_number(number)
        , m_fields(fields)
    {
    }

    [[noreturn]] void fail(std::string_view what) const
    {
        // Every error passes through here, so each message starts with "same-writer model, line N:
        // ".
        throw SameWriterModelError(join({"same-writer model, line ", std::to_string(m_number), ": ", what}));
    }

    void expectFields(std::size_t count) const
    {
        // m_fields[0] always exists, because forEachLine never builds a reader for a line with no
        // fields. For an overlong line the stored size is seven, so the count shown would be
        // wrong; the message says "more than 5" instead.
        if (m_fields.size() != count)
            fail(join({"\"", m_fields[0], "\" takes ", std::to_string(count - 1), " value(s), found ",
                m_fields.size() > Fields::capacity ? "more than " + std::to_string(Fields::capacity - 1)
                                                   : std::to_string(m_fields.size() - 1)}));
    }

    std::string_view text(std::size_t index) const { return m_fields[index]; }

    double number(std::size_t index) const
    {
        const std::string_view field = m_fields[index];
        double value = 0.0;
        // from_chars reads the whole field or fails. A leading '+', trailing text, an out-of-range
        // value, and the "inf" and "nan" that from_chars accepts (refused by isfinite) all fail.
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
            fail(join({"\"", field, "\" is not a finite number"}));
        return value;
    }

    int whole(std::size_t index, int lowest) const
    {
        const std::string_view field = m_fields[index];
        int value = 0;
        // A value too large for int gives result_out_of_range, so it fails here like any other bad
        // field.
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (error != std::errc() || end != field.data() + field.size() || value < lowest)
            fail(join({"\"", field, "\" is not a whole number of at least ", std::to_string(lowest)}));
        return value;
    }

    double positive(std::size_t index) const
    {
        const double value = number(index);
        // number() has already refused NaN and infinities, so this only refuses zero and negative
        // values. The divisors read through here (a word's deviation, a feature's scale) can never
        // be zero.
        if (!(value > 0.0))
            fail(join({"\"", m_fields[index], "\" must be above 0"}));
        return value;
    }

private:
    std::size_t m_number;
    Fields m_fields;
};

// Calls `onLine` for every line that is not blank or a comment.
template <typename OnLine> void forEachLine(std::span<const std::string_view> lines, OnLine onLine)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Fields fields = fieldsOf(lines[i]);
        // A field is never empty, so front() is safe. A comment must start its line's first field;
        // a '#' after other fields is an ordinary field.
        if (fields.empty() || fields[0].front() == '#')
            continue;
        onLine(LineReader(i + 1, fields));
    }
}

WordNorm readWord(const LineReader& line)
{
    line.expectFields(4);
    // The deviation goes through positive() because sketchPiece divides each word's frequency by
    // it.
    return WordNorm{std::string(line.text(1)), line.number(2), line.positive(3)};
}

} // namespace

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    // An empty text gives no lines. A final line feed adds no empty last line, because the loop
    // ends when nothing follows it. For example, "a\r\n\nb\n" gives "a", "" and "b". Blank lines
    // inside the text are kept, so the line numbers in error messages match the file.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<WordNorm> parseWordNorms(std::span<const std::string_view> lines)
{
    std::vector<WordNorm> words;
    // Only "word" lines are read. Other keys, even unknown ones, pass without a check, and a word
    // given twice is kept twice.
    forEachLine(lines, [&](const LineReader& line) {
        if (line.text(0) == "word")
            words.push_back(readWord(line));
    });
    return words;
}

SameWriterModel SameWriterModel::parse(std::span<const std::string_view> lines)
{
    SameWriterModel model;
    const std::span<const std::string_view> names = sameWriterFeatureNames();
    bool format = false;
    bool pieceWords = false;
    bool mostPairs = false;
    bool cannotTell = false;
    bool intercept = false;
    std::size_t bandCount = 0;
    // Views into the caller's lines, which outlive this call; the set is used only to refuse a
    // word given twice.
    std::unordered_set<std::string_view> words; // views into `lines`
    forEachLine(lines, [&](const LineReader& line) {
        const std::string_view key = line.text(0);
        auto once = [&line, key](bool& seen) {
            if (seen)
                line.fail(join({"\"", key, "\" is given twice"}));
            seen = true;
        };
        // This check comes before the key is tested, so the first line that is neither blank nor a
        // comment must be the format line. Every later key is therefore read knowing the format is
        // 1.
        if (!format && key != "format")
            line.fail("the file must start with \"format 1\"");
        if (key == "format") {
            once(format);
            line.expectFields(2);
            if (line.text(1) != "1")
                line.fail(join({"format ", line.text(1), " is not known; this program reads format 1"}));
        } else if (key == "piece-words") {
            once(pieceWords);
            line.expectFields(2);
            model.pieceWords = line.whole(1, 1);
        } else if (key == "most-piece-pairs") {
            once(mostPairs);
            line.expectFields(2);
            model.mostPiecePairs = line.whole(1, 1);
        } else if (key == "cannot-tell-below") {
            once(cannotTell);
            line.expectFields(2);
            model.cannotTellBelowWords = line.whole(1, 0);
        } else if (key == "intercept") {
            once(intercept);
            line.expectFields(2);
            model.intercept = line.number(1);
        } else if (key == "feature") {
            line.expectFields(5);
            const std::size_t index = model.features.size();
            if (index >= names.size())
                line.fail(join({"one feature too many: the engine computes ", std::to_string(names.size())}));
            if (line.text(1) != names[index])
                line.fail(join({"feature ", std::to_string(index + 1), " must be \"", names[index], "\", found \"",
                    line.text(1), "\""}));
            // A feature line may appear only in its turn. Its index is the number of features read
            // so far, and its name must match the engine's name at that index. A model fitted to a
            // different feature list is therefore refused at its first mismatch.
            model.features.push_back({std::string(line.text(1)), line.number(2), line.positive(3), line.number(4)});
        } else if (key == "word") {
            // The repeat check reads field 1 before readWord checks the field count. A malformed
            // word line is still refused, by readWord.
            if (!words.insert(line.text(1)).second)
                line.fail(join({"the word \"", line.text(1), "\" is given twice"}));
            model.words.push_back(readWord(line));
        } else if (key == "band") {
            line.expectFields(4);
            if (bandCount >= model.bands.size())
                line.fail(join({"more than ", std::to_string(model.bands.size()), " bands"}));
            const int lower = line.whole(1, 0);
            // Band n (counting from 0) must start at n × 10, so the ten bands arrive in order: 0,
            // 10, … 90. A band out of order or skipped is refused at its own line.
            if (lower != static_cast<int>(bandCount) * 10)
                line.fail(join({"band ", std::to_string(bandCount + 1), " must start at ",
                    std::to_string(bandCount * 10), ", found ", std::to_string(lower)}));
            const int problems = line.whole(2, 0);
            const int sameWriter = line.whole(3, 0);
            // Both counts may be zero. An empty band is valid, and reliabilityStatement reports it
            // as having too few problems.
            if (sameWriter > problems)
                line.fail("more problems by one writer than problems in the band");
            model.bands[bandCount++] = {lower, problems, sameWriter};
        } else {
            line.fail(join({"\"", key, "\" is not a known item"}));
        }
    });
    // These errors concern the file as a whole, so no line number is given.
    auto missing = [](std::string_view what) { throw SameWriterModelError(join({"same-writer model: ", what})); };
    if (!format)
        missing("the file is empty (no \"format 1\" line)");
    if (!pieceWords || !mostPairs || !cannotTell || !intercept)
        missing("one of piece-words, most-piece-pairs, cannot-tell-below and intercept is missing");
    // The feature-line check never lets the count exceed the engine's, so a mismatch here means
    // too few features. names[model.features.size()] is then the first missing one and is within
    // range.
    if (model.features.size() != names.size())
        missing(join({std::to_string(model.features.size()), " features where the engine computes ",
            std::to_string(names.size()), " (the first missing one is \"", names[model.features.size()], "\")"}));
    if (model.words.empty())
        missing("no word lines");
    if (bandCount != model.bands.size())
        missing(join({std::to_string(bandCount), " bands where there must be ", std::to_string(model.bands.size())}));
    return model;
}

SameWriterModel SameWriterModel::builtIn()
{
    // Throws SameWriterModelError, like any other model, if the stored lines are malformed.
    return parse(stored::sameWriterModel());
}

} // namespace quendry
