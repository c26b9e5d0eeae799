/*
 * Writes ranking tables as CSV. csvField quotes single fields, rankingCsvHeader gives the header
 * line, and rankingCsvLine gives one candidate's line, whose fields follow the header's order for
 * the same inPieces value.
 */
#include "files/Csv.h"

#include "files/NumberText.h"

#include <cmath>

namespace quendry {

std::string csvField(std::string_view text)
{
    // A field without a comma, quote, CR or LF is written as it is. Otherwise each quote is
    // doubled and the whole field is wrapped in quotes, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string rankingCsvHeader(bool inPieces)
{
    return inPieces ? "rank,name,percent,lowest,highest,pairs,estimate,refusal\n"
                    : "rank,name,percent,estimate,refusal\n";
}

std::string rankingCsvLine(int place, std::string_view name, const TextScore& score, bool inPieces,
    std::optional<double> estimate, std::string_view unreadable)
{
    const bool refused = score.refusal || !unreadable.empty();
    std::string line = (refused ? std::string() : std::to_string(place)) + ',' + csvField(name) + ','
        + (refused ? std::string() : formatPercent(score.percent));
    if (inPieces) {
        if (refused)
            line += ",,";
        else
            line += ',' + std::to_string(score.lowest) + ',' + std::to_string(score.highest);
        // The pairs count is written even for a refused candidate.
        line += ',' + std::to_string(score.pieces.size());
    }
    // The estimate, 0 to 1, becomes a per cent with one decimal: 0.6234 gives round(623.4) / 10 =
    // 62.3.
    line += ',' + (estimate && !refused ? formatPercent(std::round(*estimate * 1000.0) / 10.0) : std::string());
    // The unreadable text takes precedence over the score's refusal message. With neither, the
    // field is empty.
    const std::string_view refusal = !unreadable.empty() ? unreadable
        : score.refusal                                  ? score.refusal->message()
                                                         : std::string_view();
    line += ',' + csvField(refusal) + '\n';
    return line;
}

} // namespace quendry
