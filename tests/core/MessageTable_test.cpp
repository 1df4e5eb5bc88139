/*
 * Checks the built-in message table through its int and Msg indexers, size() and replace(). The
 * defaults are 56 lines indexed 0 to 55, with blank reserved slots kept in place. Reads outside
 * the table return an empty string. A replacement list takes the place of the whole table. Every
 * named Msg must resolve to a non-empty German default.
 */
#include "base/MessageTable.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

// Index 56 and index -1 both lie outside the 56 lines, and both read as an empty string instead of
// failing.
TEST(MessageTable, DefaultsKeepBlanksAndEndAfter55) {
    MessageTable t;
    EXPECT_EQ(t.size(), 56u);
    EXPECT_EQ(t[12], "Schein Nr ");
    EXPECT_EQ(t[17], "Berechnung der ");
    // Message 12 keeps its trailing space, so joining it with ": " and a number leaves a space
    // before the colon.
    EXPECT_EQ(t[12] + ": " + "1234567", "Schein Nr : 1234567");
    EXPECT_EQ(t[27], "");
    EXPECT_TRUE(t[55].starts_with("die Datei für die Tippübergabe konnte nicht angelegt"));
    EXPECT_TRUE(t[55].ends_with("starten Sie als Administrator"));
    EXPECT_EQ(t[56], "");
    EXPECT_EQ(t[-1], "");
}

TEST(MessageTable, DefaultsSitAtTheirIndices) {
    // A lost or extra line shifts every later message; probe both sides of each reserved gap.
    const MessageTable t;
    // Indices 27, 35, 52 and 53 are reserved blanks; each neighbour of a blank is probed, so a
    // line lost or added shows on one side of the gap.
    const struct {
        int index;
        const char* text;
    } cases[] = {
        {0, "Zahlenverteilung"},
        {26, "Tipps wurden neu berechnet"},
        {27, ""},
        {28, "Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?"},
        {34, "Fehler bei Eingabe der Zufallszahl"},
        {35, ""},
        {36, "Zahlen für Berechnung wählen"},
        {51, "Alle Tipps löschen?"},
        {52, ""},
        {53, ""},
        {54, "Scheinnummer?"},
    };
    for (const auto& c : cases) {
        // The index is streamed with each failure, so the report names which slot moved.
        EXPECT_EQ(t[c.index], c.text) << "message " << c.index;
    }
}

// Replacing with ten lines leaves index 12 empty even though it had a default: nothing is merged
// from the old table.
TEST(MessageTable, ReplacementIsWholeNotMerged) {
    MessageTable t;
    std::vector<std::string> lines;
    for (int i = 0; i < 10; ++i) {
        lines.push_back("line " + std::to_string(i));
    }
    t.replace(lines);
    EXPECT_EQ(t[9], "line 9");
    EXPECT_EQ(t[12], "");
}

// Every named message has a German default: a renumbering of the table or of the names shows.
TEST(MessageNames, EveryNamedMessageHasItsDefault) {
    const MessageTable table;
    const Msg named[] = {
        Msg::NumberDistribution,
        Msg::Draws,
        Msg::CrossSum,
        Msg::SuperzahlFrequencyQuestion,
        Msg::StopThresholdPrompt,
        Msg::TipTest,
        Msg::HitFoundOn,
        Msg::Continue,
        Msg::DrawFound,
        Msg::Pairs,
        Msg::Found,
        Msg::Triples,
        Msg::LotNumberPrefix,
        Msg::CrossSumDistribution,
        Msg::CrossSumMean,
        Msg::Quadruples,
        Msg::Stop,
        Msg::PoolStepPrefix,
        Msg::PoolStepPairs,
        Msg::PoolStepTriples,
        Msg::PoolStepQuadruples,
        Msg::PoolStepOverdue,
        Msg::PoolStepNeighbours,
        Msg::RunStarted,
        Msg::Tip,
        Msg::RunLimitReached,
        Msg::RunComplete,
        Msg::OverdueQuestion,
        Msg::TipDistribution,
        Msg::LuckyNumber,
        Msg::LuckyNumberPrompt,
        Msg::LuckyNumberIsNow,
        Msg::BackTestHeading,
        Msg::BadSeed,
        Msg::SelectNumbers,
        Msg::OnlineSubmission,
        Msg::SuperzahlOverdueQuestion,
        Msg::CompareDraws,
        Msg::SimilarEarlier,
        Msg::SimilarNext,
        Msg::SimilarAfterNext,
        Msg::SimilarThirdAhead,
        Msg::PrimesPerDraw,
        Msg::WerePrimes,
        Msg::OddPerDraw,
        Msg::WereOdd,
        Msg::EvenPerDraw,
        Msg::WereEven,
        Msg::ClearTipsQuestion,
        Msg::ClearTipsTitle,
        Msg::NoLotNumber,
        Msg::HandOverFileError,
    };
    // The Msg value is printed as its number, so a failure gives the table index that turned out
    // blank.
    for (const Msg m : named) {
        EXPECT_FALSE(table[m].empty()) << "message " << static_cast<int>(m);
    }
    EXPECT_EQ(table[Msg::Draws], "Ziehungen");
    EXPECT_EQ(table[Msg::Stop], "Stoppen");
    EXPECT_EQ(table[Msg::ClearTipsTitle], "Alle Tipps löschen?");
    // Slot 27 stays blank even though named messages sit on both sides of it.
    EXPECT_TRUE(table[27].empty());
}

} // namespace
} // namespace tessaro
