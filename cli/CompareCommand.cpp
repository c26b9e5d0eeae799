/*
 * Builds the JSON form of a two-text comparison: the percentage and score, every term of termTable
 * under its name, a profile object for each text, and the shared unknown words. The explanation is
 * added only on request, and the same-writer estimate with its length warnings only when an
 * estimate is passed. Text taken from the profiles is converted from Windows-1252 to UTF-8 before
 * it is stored. refusalJson gives the one-field object written in place of a comparison when a
 * text is refused.
 */
#include "cli/CompareCommand.h"

#include "analysis/estimate/ComparisonWarnings.h"
#include "analysis/profile/Windows1252.h"
#include "cli/ScoreJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quendry::cli {
namespace {

// Profile strings are Windows-1252 bytes. nlohmann::json expects UTF-8 when dumping, so each item
// is converted first.
Json stringList(const StringList& list)
{
    Json array = Json::array();
    for (const std::string& item : list)
        array.push_back(windows1252ToUtf8(item));
    return array;
}

// The texts of the entries, then their counts, as two arrays of the same length.
void putCountedTexts(Json& json, const char* textsKey, const char* countsKey, const CountedTexts& entries)
{
    // Two parallel arrays: counts[i] belongs to texts[i], and both are filled in the same loop so
    // their lengths always match.
    Json texts = Json::array();
    Json counts = Json::array();
    for (const CountedText& entry : entries) {
        texts.push_back(windows1252ToUtf8(entry.text));
        counts.push_back(entry.count);
    }
    json[textsKey] = std::move(texts);
    json[countsKey] = std::move(counts);
}

// Flattens one text's measured values into an object with a fixed key for each value; it appears
// as "first" and "second" in the comparison JSON.
Json textProfileJson(const TextProfile& p)
{
    const CharacterProfile& c = p.characters;
    Json json;
    json["okCount"] = p.okCount;
    json["emoticonCount"] = p.emoticonCount;
    json["sentenceCount"] = p.sentenceCount;
    json["wordCount"] = c.wordCount;
    json["commaCount"] = c.commaCount;
    json["periodCount"] = c.periodCount;
    json["spaceCommaCount"] = c.spaceCommaCount;
    json["spacePeriodCount"] = c.spacePeriodCount;
    json["commaSpaceCount"] = c.commaSpaceCount;
    json["periodSpaceCount"] = c.periodSpaceCount;
    json["specialChars"] = stringList(c.specialChars);
    json["lowercaseIFlag"] = c.lowercaseIFlag;
    json["questionMarkCount"] = c.questionMarkCount;
    json["spaceQuestionCount"] = c.spaceQuestionCount;
    json["questionSpaceCount"] = c.questionSpaceCount;
    json["otherSymbolCount"] = c.otherSymbolCount;
    json["semicolonCount"] = c.semicolonCount;
    json["exclamationCount"] = c.exclamationCount;
    json["colonCount"] = c.colonCount;
    json["letterCount"] = c.letterCount;
    json["wordTokenCount"] = c.wordTokenCount;
    putCountedTexts(json, "symbolRuns", "symbolRunCounts", c.symbolRuns);
    putCountedTexts(json, "capsWords", "capsWordCounts", p.capsWords);
    json["unknownWords"] = stringList(p.unknownWords);
    json["phraseCount"] = p.phraseCount;
    json["lowercaseSentenceStarts"] = p.lowercaseSentenceStarts;
    return json;
}

// Integer terms are cast to int64 so the JSON shows 3 rather than the 3.0 nlohmann writes for a
// whole double.
Json termValue(const TermInfo& term, const ComparisonResult& terms)
{
    const double value = term.valueIn(terms);
    if (term.isInteger())
        return static_cast<std::int64_t>(value);
    return value;
}

} // namespace

// Each term is read from comparison.terms through its TermInfo, so adding a row to termTable adds
// its key here with no other change.
std::string comparisonJson(const Comparison& comparison, bool withExplanation, const SameWriterEstimate* estimate)
{
    Json json;
    json["percent"] = comparison.percent;
    json["score"] = comparison.score;
    Json terms = Json::object();
    for (const TermInfo& term : termTable())
        terms[std::string(term.name)] = termValue(term, comparison.terms);
    json["terms"] = terms;
    json["first"] = textProfileJson(comparison.first);
    json["second"] = textProfileJson(comparison.second);
    json["sharedUnknownWords"] = stringList(comparison.sharedUnknownWords);
    // The explanation lines carry the same term, points and reason that the text --explain prints.
    if (withExplanation) {
        Json lines = Json::array();
        for (const ExplanationLine& line : explain(comparison.terms))
            lines.push_back({{"term", line.term}, {"points", line.points}, {"reason", line.reason}});
        json["explanation"] = lines;
    }
    // The warnings are added only beside an estimate and are computed from the word counts of both
    // texts, as in the text output.
    if (estimate) {
        json["sameWriterEstimate"] = estimateJson(*estimate);
        json["warnings"]
            = comparisonWarnings(comparison.first.characters.wordCount, comparison.second.characters.wordCount);
    }
    return jsonLine(json);
}

// Written on standard output instead of a comparison when --json is given and a text is refused.
std::string refusalJson(const Refusal& refusal)
{
    Json json;
    json["refused"] = refusal.message();
    return json.dump();
}

} // namespace quendry::cli
