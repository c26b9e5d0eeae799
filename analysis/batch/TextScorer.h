#pragma once

#include "analysis/run/Analyzer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quendry {

// What the commands that compare many texts keep of one comparison.
struct PairVerdict {
    int percent = 0;    // the shown percentage: the score rounded up
    double score = 0.0; // 0 to 100
    ComparisonResult terms;
};
using PairOutcome = std::variant<Refusal, PairVerdict>;

// Why a text on its own cannot take part in any comparison, in words.
std::string_view textRefusalMessage(TextRefusal refusal);

// The pieces of a prepared text and the profiles made of them so far (defined with the scorer).
class PreparedPieces;

// Why no piece of a prepared text can be compared (the text is too small or not English; an
// empty text is too small), or nothing when one can. It reads like a std::optional<TextRefusal>.
// For a whole text it is known once the text is prepared; for a text in pieces it is found when
// first asked for, by profiling the pieces in order until one can be compared, so that a
// comparison that never asks profiles only the pieces it compares.
class PreparedRefusal {
public:
    std::optional<TextRefusal> get() const;
    bool has_value() const { return get().has_value(); }
    explicit operator bool() const { return has_value(); }
    TextRefusal operator*() const { return *get(); }

private:
    friend class TextScorer;
    std::shared_ptr<const PreparedPieces> m_pieces;
};

// A text made ready once, to be compared with many others: the whole text, profiled at once, or
// its pieces, each profiled when a comparison first needs it and then kept. Copies share the
// pieces and their profiles. A prepared text refers to the analyzer and the dictionary of the
// scorer that prepared it, which must outlive it; it may be used from several threads at once.
struct PreparedText {
    std::shared_ptr<const PreparedPieces> pieces;
    PreparedRefusal refusal;
};

// One compared piece pair: the pieces' numbers in their texts, from 0, and the outcome.
struct PieceResult {
    int first = 0;
    int second = 0;
    PairOutcome outcome;
};

// The result of comparing two prepared texts.
struct TextScore {
    // Set when no pair could be compared; the refusal of the first pair tried.
    std::optional<Refusal> refusal;
    // Whole texts: the shown percentage. Pieces: the median of the pairs' percentages.
    double percent = 0.0;
    int lowest = 0; // the lowest and highest percentage of the compared pairs
    int highest = 0;
    // Every pair compared, refused ones included; one for whole texts.
    std::vector<PieceResult> pieces;
};

// Compares texts many times over: each text is prepared (profiled) once, then compared with any
// number of others. With pieceWords > 0 each text is cut into pieces of about that many words
// (see cutIntoPieces) and two texts are compared piece by piece, at most maxPiecePairs pairs; the
// rules were made for texts of message length, and several of them add points without limit as a
// text grows. The scorer holds references to the analyzer and the dictionary, which must outlive
// it; it is const and may be used from several threads at once.
class TextScorer {
public:
    static constexpr int maxPiecePairs = 100;

    TextScorer(const Analyzer& analyzer, const Dictionary& dictionary, int pieceWords = 0);

    int pieceWords() const { return m_pieceWords; }
    PreparedText prepare(std::string_view text) const;
    TextScore score(const PreparedText& first, const PreparedText& second) const;

    // The comparison of one pair that score() compared, in full (both profiles and the shared
    // unknown words), so that its reasons can be explained.
    ComparisonOutcome comparePair(const PreparedText& first, const PreparedText& second, const PieceResult& pair) const;
    // Which of score.pieces stands for the whole score: the compared pair whose percentage is the
    // median (the lower of the middle two for an even count; the first such pair in order). Nothing
    // when no pair was compared.
    static std::optional<std::size_t> medianPair(const TextScore& score);

private:
    PairOutcome compare(const TextProfile& first, const TextProfile& second) const;

    const Analyzer& m_analyzer;
    const Dictionary& m_dictionary;
    int m_pieceWords = 0;
};

} // namespace quendry
