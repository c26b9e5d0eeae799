#pragma once

// The same-writer estimate: a calibrated probability that one person wrote both texts, shown to
// users as the "Same-writer estimate". It stands beside the rules' percentage and never changes
// it: the percentage is a rule score, this is a logistic model fitted to labelled training
// problems (tools/fit_estimate.py), over features of the two texts' profiles, their frequent
// words and their character sequences, averaged over pieces of about 1,000 words.
//
//     const quendry::Analyzer analyzer;   // prepares the model built into the program, once
//     const auto questioned = quendry::prepareSameWriterText(analyzer, text, dictionary);
//     for (const quendry::SameWriterText& sample : samples)   // each prepared once
//         show(quendry::estimateSameWriter(analyzer, questioned, sample));
//
//     // Two texts compared once: only the pieces the comparison reads are profiled.
//     const quendry::SameWriterEstimate estimate = quendry::estimateSameWriter(analyzer, first, second, dictionary);
//     if (estimate.state == quendry::EstimateState::Estimate)
//         std::cout << *estimate.probability << ' ' << estimate.reliability << '\n';
//     else
//         std::cout << "cannot tell: " << estimate.cannotTellReason << '\n';
//
// Texts are engine text, as for Analyzer::profile. The analyzer owns the model
// (Analyzer::sameWriterEstimator()); everything here is const and may run on several threads
// at once. Nothing throws for any input; only a lack of memory escapes as std::bad_alloc.

#include "analysis/estimate/EstimateFeatures.h"
#include "analysis/estimate/SameWriterModel.h"
#include "analysis/estimate/WritingSketch.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendry {

class Analyzer;
class Dictionary;

// What users see it called, and what it is, in one line; every front end shows these.
inline constexpr std::string_view sameWriterEstimateName = "Same-writer estimate";
inline constexpr std::string_view sameWriterEstimateMeaning
    = "the probability that one person wrote both texts, as a model fitted on labelled training problems "
      "estimates it (the percentage is the rules' score, not a probability)";

enum class EstimateState {
    Estimate,   // a probability, with its band's reliability
    CannotTell, // the texts are too short, or cannot be compared: no number at all
};

// One feature's pull on the estimate, in log-odds: positive toward one writer.
struct EstimateReason {
    std::string_view feature; // its name in the model
    std::string meaning;      // what it measures, for users
    double logOdds = 0.0;

    // "the texts' three-letter sequences: toward one writer (+0.84)"
    std::string line() const;
};

struct SameWriterEstimate {
    EstimateState state = EstimateState::CannotTell;
    // The probability that one person wrote both texts, 0 to 1; set only for an estimate.
    std::optional<double> probability;
    // For an estimate: the training problems given an estimate in the same band, and the
    // sentence saying so (see reliabilityStatement).
    ReliabilityBand band;
    std::string reliability;
    // For "cannot tell": why, in a sentence.
    std::string cannotTellReason;
    int piecePairs = 0;            // the piece pairs compared
    std::int32_t shorterWords = 0; // the shorter text's words
    // The features that moved the estimate most, largest pull first; at most five.
    std::vector<EstimateReason> reasons;
};

// The model made ready: its frequent words indexed. Built once by the Analyzer.
class SameWriterEstimator {
public:
    explicit SameWriterEstimator(SameWriterModel model);

    const SameWriterModel& model() const { return m_model; }
    const FrequentWords& frequentWords() const { return m_frequentWords; }

    // The model's probability for the features (any text length: the caller decides whether
    // to say "cannot tell").
    double probability(const FeatureValues& features) const;
    // Each feature's pull, in log-odds.
    FeatureValues contributions(const FeatureValues& features) const;

    // The band an estimate falls in: 10 per cent wide, 100% in the last.
    const ReliabilityBand& bandOf(double probability) const;

private:
    SameWriterModel m_model;
    FrequentWords m_frequentWords;
};

// A text made ready to be estimated against many others: every piece sketched once.
struct SameWriterText {
    SketchedText sketch;
};

SameWriterText prepareSameWriterText(const Analyzer& analyzer, std::string_view text, const Dictionary& dictionary);

// The estimate for two prepared texts.
SameWriterEstimate estimateSameWriter(
    const Analyzer& analyzer, const SameWriterText& first, const SameWriterText& second);

// The estimate for two texts compared once; the same result as preparing both, at the cost of
// only the pieces the piece pairs read.
SameWriterEstimate estimateSameWriter(
    const Analyzer& analyzer, std::string_view first, std::string_view second, const Dictionary& dictionary);

// "of training problems given 70-80%, 74% were by one writer"; for a band with fewer than five
// problems, "too few training problems were given 90-100% to say how often ...".
std::string reliabilityStatement(const ReliabilityBand& band);

} // namespace quendry
