/*
 * Builds the JSON for the tool's machine-readable output. A pair outcome becomes either "refused"
 * or percent, score and terms; addScore chooses between the single-pair view and the
 * piece-by-piece view; and estimateJson lays out a same-writer estimate. jsonLine turns any of
 * these into one compact line.
 */
#include "cli/ScoreJson.h"

namespace quendry::cli {
namespace {

void addOutcome(Json& object, const PairOutcome& outcome)
{
    // The outcome holds either a Refusal or a PairVerdict; once the refusal is ruled out, std::get
    // would throw only if it held neither.
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        object["refused"] = refusal->message();
        return;
    }
    const auto& verdict = std::get<PairVerdict>(outcome);
    object["percent"] = verdict.percent;
    object["score"] = verdict.score;
    object["terms"] = termsJson(verdict.terms);
}

} // namespace

Json termsJson(const ComparisonResult& terms)
{
    Json json = Json::object();
    // The keys follow termTable's order, which ordered_json keeps.
    for (const TermInfo& term : termTable()) {
        const double value = term.valueIn(terms);
        // Integer terms are cast so that they print without a fraction.
        if (term.isInteger())
            json[std::string(term.name)] = static_cast<std::int64_t>(value);
        else
            json[std::string(term.name)] = value;
    }
    return json;
}

void addScore(Json& object, const TextScore& score, bool inPieces)
{
    // Compared whole, there is a single pair, so only the first piece's outcome is written; with
    // no pieces, the object is left untouched.
    if (!inPieces) {
        if (!score.pieces.empty())
            addOutcome(object, score.pieces.front().outcome);
        return;
    }
    // Compared in pieces, the summary (or the refusal) comes first, followed by every pair with
    // its piece numbers.
    if (score.refusal)
        object["refused"] = score.refusal->message();
    else {
        object["percent"] = score.percent;
        object["lowest"] = score.lowest;
        object["highest"] = score.highest;
    }
    Json pieces = Json::array();
    for (const PieceResult& piece : score.pieces) {
        Json entry;
        entry["first"] = piece.first;
        entry["second"] = piece.second;
        addOutcome(entry, piece.outcome);
        pieces.push_back(std::move(entry));
    }
    object["pieces"] = std::move(pieces);
}

std::string jsonLine(const Json& object)
{
    // An indent of -1 gives a single line with no breaks, and the replace handler puts replacement
    // characters in place of invalid UTF-8 instead of throwing.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json estimateJson(const SameWriterEstimate& estimate)
{
    Json json;
    if (estimate.state == EstimateState::Estimate) {
        // The probability is dereferenced only in the Estimate state.
        json["probability"] = *estimate.probability;
        json["reliability"] = estimate.reliability;
    } else {
        json["probability"] = nullptr;
        json["cannotTell"] = estimate.cannotTellReason;
    }
    json["piecePairs"] = estimate.piecePairs;
    Json reasons = Json::array();
    for (const EstimateReason& reason : estimate.reasons)
        reasons.push_back({{"feature", reason.feature}, {"logOdds", reason.logOdds}, {"reason", reason.line()}});
    json["reasons"] = std::move(reasons);
    return json;
}

} // namespace quendry::cli
