// The similarity analysis over one snapshot of the draw history: how many numbers does each draw
// from the chosen one on share with the earlier draws and with the next three? Its rich-text
// report is "Test.rtf"; the window shows it beside what chance gives.
#pragma once

#include "base/MessageTable.h"
#include "base/Status.h"
#include "model/AnalysisReport.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tessaro {

struct MainState;

/// The similarity analysis' counters by hits 0..6.
struct SimilarityTables {
    std::array<int32_t, 7> earlier{};
    std::array<int32_t, 7> next{};
    std::array<int32_t, 7> afterNext{};
    std::array<int32_t, 7> thirdAhead{};
    bool operator==(const SimilarityTables&) const = default;
};

/// The similarity report's lines (UTF-8), one paragraph each.
std::vector<std::string> similarityReport(const MessageTable& messages, const SimilarityTables& t);
/// The similarity analysis as the window shows it: each table beside the counts chance gives
/// (six numbers drawn at random share k numbers with a draw at the hypergeometric rate).
AnalysisReport similarityAnalysisReport(const SimilarityTables& t, const std::string& reportPath);

struct SimilarityResult {
    SimilarityTables tables;
    bool reported = false; ///< false when a "No" or a stop ended it without a report
    std::vector<std::string> lines;
};

/// similarityAnalysis: asks for the stop threshold, compares each draw from the chosen one to the
/// newest with the draws before it and the three after it, writes dataFolder + "Test.rtf" and shows
/// the report beside what chance gives.
Status similarityAnalysis(MainState& state);
Status similarityAnalysis(MainState& state, SimilarityResult& result);

/// The report's path in the data folder.
std::string similarityReportPath(const MainState& state);

} // namespace tessaro
