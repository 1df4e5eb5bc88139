// The "stats" command: runs one statistic of the chart page over the data folder's draw file
// (or, for the tip distribution, over a tip file) and prints the chart it leaves: the caption
// and one "x y" line per bar, or the whole chart record as JSON.
#include "CliContext.h"
#include "Json.h"

#include "base/OwnText.h"
#include "model/StatisticRun.h"
#include "model/View.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string_view>

namespace tessaro::cli {

namespace {

struct StatsOptions {
    std::string kind;
    std::string from;
    std::string to;
    std::vector<std::string> sets;
    std::string tips;
    bool json = false;
};

/// The tip distribution: the one kind that counts a tip file instead of the draw history.
constexpr std::string_view kDistribution = "distribution";

std::string colourText(const std::optional<Rgb>& colour) {
    if (!colour) {
        return "default";
    }
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour->r, colour->g, colour->b);
    return text;
}

/// A range end as a whole number when it is one (it always is for bar counts).
Json rangeValue(double v) {
    if (std::floor(v) == v) {
        return static_cast<int64_t>(v);
    }
    return v;
}

void printJson(const StatChart& chart) {
    Json points = Json::array();
    for (const ChartPoint& p : chart.points) {
        points.push(Json::object({{"x", p.x}, {"y", p.y}, {"color", colourText(p.colour)}}));
    }
    const Json out = Json::object({{"points", points},
                                   {"range", Json::object({{"automatic", chart.automatic},
                                                           {"min", rangeValue(chart.axisMin())},
                                                           {"max", rangeValue(chart.axisMax())}})},
                                   {"caption", chart.caption}});
    std::cout << out.dump() << "\n";
}

void printText(const StatChart& chart) {
    std::cout << chart.caption << "\n";
    for (const ChartPoint& p : chart.points) {
        std::cout << p.x << " " << p.y << "\n";
    }
}

/// A chart whose bars would mislead says why on standard error, beside the bars printed.
void printNotice(const StatChart& chart) {
    if (!chart.notice.empty()) {
        std::cerr << chart.notice << "\n";
    }
}

void runStats(CliContext& ctx, const StatsOptions& o) {
    const StatisticEntry* kind = statisticNamed(o.kind);
    const bool distribution = o.kind == kDistribution;
    if (kind == nullptr && !distribution) {
        throw CommandError{ownText("unbekannte Statistik \"%1\"", {o.kind})};
    }
    if (distribution && o.tips.empty()) {
        throw CommandError{ownText("distribution braucht --tips DATEI.qtf")};
    }
    if (!distribution && !o.tips.empty()) {
        throw CommandError{ownText("--tips gehört nur zu distribution")};
    }

    const auto state = ctx.makeState();
    applySets(*state, o.sets);
    setDateWindowOptions(*state, o.from, o.to);
    if (kind != nullptr) {
        if (Status s = showStatistic(*state, kind->kind); !s) {
            throw CommandError{s.message()};
        }
    } else {
        loadTipFile(*state, o.tips);
        distributionChart(*state);
    }
    if (o.json) {
        printJson(state->view.chart);
    } else {
        printText(state->view.chart);
    }
    printNotice(state->view.chart);
}

} // namespace

void registerStatsCommands(Command program, CliContext& ctx) {
    auto o = std::make_shared<StatsOptions>();
    std::string kinds;
    for (const StatisticEntry& k : statistics()) {
        kinds += std::string(kinds.empty() ? "" : ", ") + std::string(k.name);
    }
    kinds += ", " + std::string(kDistribution);
    Command cmd = program.subcommand("stats", "Build a chart of the draw history (or of a tip "
                                              "file's numbers) and print its bars");
    cmd.option("kind", o->kind, "Statistic: " + kinds).required();
    cmd.option("--from", o->from,
               "Chart start date, YYYY-MM-DD (default: 2015-10-07, or 1994-11-19 when "
               "that is less than a week ago)");
    cmd.option("--to", o->to, "End date, inclusive, YYYY-MM-DD (default: today)");
    cmd.option("--set", o->sets,
               "Setting as NAME=VALUE with its settings-store name or its name in the code "
               "(docs/names.md), e.g. Chekcbox16=0 "
               "for Wednesday draws only")
        .oneValuePerUse();
    cmd.option("--tips", o->tips, "Tip file (.qtf) for the distribution");
    cmd.flag("--json", o->json, "Print the chart as JSON");
    cmd.callback([&ctx, o] { runStats(ctx, *o); });
}

} // namespace tessaro::cli
