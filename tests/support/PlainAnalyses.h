// The two historical analyses of the plain window, as their steps read and as slowly: the
// parameter back-test runs one whole plain generation run and evaluation per draw, each pass
// reading the draw file again; the similarity analysis scans the whole file once per draw and
// steps the navigator through it. They share no code with the program.
#pragma once

#include "PlainGenerator.h"

#include <array>
#include <string>
#include <vector>

namespace tessaro::plain {

struct PlainReport {
    PlainOutput window;                 ///< the window when the analysis ended
    bool reported = false;              ///< false when it ended without a report
    std::string error;                  ///< the message shown instead of a report
    std::string text;                   ///< back-test: "Test.txt" as written (Windows-1252)
    std::vector<std::string> lines;     ///< similarity: the report's paragraphs (UTF-8)
    std::vector<std::string> questions; ///< similarity: the Yes/No questions asked
    int passes = 0;
};

/// One click on the back-test button: `answer` answers the seed question.
PlainReport plainBackTest(const PlainInput& input);
/// One click on the similarity button: `answer` answers the threshold question, `yesNo` the
/// questions at each draw that reaches the threshold.
PlainReport plainSimilarity(const PlainInput& input);

} // namespace tessaro::plain
