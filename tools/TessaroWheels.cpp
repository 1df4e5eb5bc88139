// Writes the table of wheel sizes (docs/wheels.md): for 7 to 20 numbers and every guarantee of
// three or more hits, the size of the wheel the program builds, the plain greedy covering's
// size, the best published size and the lower bound. Every wheel is checked exactly before it
// is counted; a wheel that fails its check or is larger than the greedy one ends the tool with
// an error, so the table only ever shows sizes that were proved.
//
//   tessaro-wheels [--seconds S] OUT.md
#include "analysis/Wheel.h"
#include "analysis/WheelBounds.h"
#include "base/TextFile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace tessaro;

const std::vector<WheelGuarantee> kGuarantees = {{3, 3}, {3, 4}, {3, 5}, {3, 6}, {4, 4},
                                                 {4, 5}, {4, 6}, {5, 5}, {5, 6}};

std::string guaranteeName(WheelGuarantee g) {
    return std::to_string(g.hits) + " if " + std::to_string(g.drawn);
}

} // namespace

int main(int argc, char* argv[]) {
    double seconds = 10;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else {
            out = arg;
        }
    }
    if (out.empty() || !(seconds > 0)) {
        std::fprintf(stderr, "usage: tessaro-wheels [--seconds S] OUT.md\n");
        return 2;
    }

    std::string text =
        "# Wheel sizes\n\n"
        "A wheel (\"System\") on N numbers with the guarantee \"t if m\" is a set of rows of six "
        "of the N numbers such that whenever m of the N numbers are among the six drawn, some "
        "row holds t of them (a lotto design LD(N,6,m,t); a covering design C(N,6,t) when "
        "t = m). Written by `tessaro-wheels` (tools/TessaroWheels.cpp) with a search budget of " +
        std::to_string(static_cast<int>(seconds)) +
        " s of processor time per wheel; every wheel below passed the exact check of every m of "
        "the N numbers.\n\n"
        "- **ours**: the rows `tessaro-cli wheel` and the wheel window build;\n"
        "- **greedy**: the plain greedy covering (take the row that meets the most unmet sets "
        "of m, repeat) – ours is never larger;\n"
        "- **published**: the best size found in the literature (sources at the end; \"not "
        "found\" where no figure could be found while this table was made – the La Jolla "
        "Covering Repository and the Lotto Design Tables of Li and van Rees hold more);\n"
        "- **bound**: no wheel can be smaller – Schönheim's bound for t = m, the counting bound "
        "(all C(N,m) sets of m over the most one row can meet) for t < m. Where ours equals the "
        "bound, ours is optimal.\n";

    std::vector<std::string_view> sources;
    const auto started = std::chrono::steady_clock::now();
    for (WheelGuarantee g : kGuarantees) {
        text += "\n## " + guaranteeName(g) +
                "\n\n| N | ours | greedy | published | bound |\n"
                "|---:|---:|---:|---|---:|\n";
        for (int n = kWheelMinNumbers; n <= kWheelMaxNumbers; ++n) {
            const auto result = searchWheel(n, g, seconds, {}, 1, BudgetClock::Processor);
            if (!result || !keepsGuarantee(n, result->rows, g) ||
                static_cast<int>(result->rows.size()) > result->greedyRows) {
                std::fprintf(stderr, "tessaro-wheels: the wheel for %d numbers, %s failed\n", n,
                             guaranteeName(g).c_str());
                return 1;
            }
            std::string published = "not found";
            if (const auto p = publishedWheelSize(n, g)) {
                size_t source = 0;
                while (source < sources.size() && sources[source] != p->source) {
                    ++source;
                }
                if (source == sources.size()) {
                    sources.push_back(p->source);
                }
                published = std::to_string(p->rows) + (p->exact ? " (optimal)" : "") + " [" +
                            std::to_string(source + 1) + "]";
            }
            text += "| " + std::to_string(n) + " | " + std::to_string(result->rows.size()) + " | " +
                    std::to_string(result->greedyRows) + " | " + published + " | " +
                    std::to_string(wheelLowerBound(n, g)) + " |\n";
            std::fprintf(stderr, "%2d numbers, %s: %zu rows (greedy %d)\n", n,
                         guaranteeName(g).c_str(), result->rows.size(), result->greedyRows);
        }
    }
    text += "\n## Sources\n\n";
    for (size_t s = 0; s < sources.size(); ++s) {
        text += std::to_string(s + 1) + ". " + std::string(sources[s]) + "\n";
    }
    text += "\nThe full references are in core/analysis/WheelBounds.cpp.\n";
    const double minutes =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() / 60;
    std::fprintf(stderr, "tessaro-wheels: %.1f minutes\n", minutes);
    if (const Status written = writeTextFile(out, text); !written) {
        std::fprintf(stderr, "tessaro-wheels: %s\n", written.message().c_str());
        return 1;
    }
    return 0;
}
