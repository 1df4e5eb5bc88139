// The indexed table of run-time texts ("message N"). It starts with the German defaults and can
// be replaced whole by a language's message file. Lines are kept exactly, trailing blanks too.
#pragma once

#include <string>
#include <vector>

namespace tessaro {

/// The messages the program reads, by what they say; the value is the line of the message file
/// (lines 27, 35, 52 and 53 are reserved and empty).
enum class Msg : int {
    NumberDistribution = 0,         ///< Zahlenverteilung
    Draws = 1,                      ///< Ziehungen
    CrossSum = 2,                   ///< Quersumme
    SuperzahlFrequencyQuestion = 3, ///< Wie oft wurden die einzelnen Superzahlen gezogen?
    StopThresholdPrompt = 4,        ///< Bei wievielen Zahlen Übereinstellung stoppen?
    TipTest = 5,                    ///< Tipp-Test
    HitFoundOn = 6,                 ///< Ein Treffer gefunden am :
    Continue = 7,                   ///< Weiter?
    DrawFound = 8,                  ///< Ziehung gefunden
    Pairs = 9,                      ///< Paare
    Found = 10,                     ///< gefunden
    Triples = 11,                   ///< Dreier
    LotNumberPrefix = 12,           ///< "Schein Nr "
    CrossSumDistribution = 13,      ///< Quersummenverteilung
    CrossSumMean = 14,              ///< Quersumme
    Quadruples = 15,                ///< Vierer
    Stop = 16,                      ///< Stoppen
    PoolStepPrefix = 17,            ///< "Berechnung der "
    PoolStepPairs = 18,             ///< Paarbildung
    PoolStepTriples = 19,           ///< Dreiergruppenbildung
    PoolStepQuadruples = 20,        ///< Vierergruppenbildung
    PoolStepOverdue = 21,           ///< aussehenden Zahlen
    PoolStepNeighbours = 22,        ///< benachbarten Zahlen der letzten Ziehung
    RunStarted = 23,                ///< Beginn der Tippberechnung
    Tip = 24,                       ///< Tipp
    RunLimitReached = 25,           ///< Ändern Sie die Parameter um 12 Tipps zuberechnen
    RunComplete = 26,               ///< Tipps wurden neu berechnet
    OverdueQuestion = 28,           ///< Welche Zahl ist überfällig, …
    TipDistribution = 29,           ///< Zahlenverteilung des Tippes
    LuckyNumber = 30,               ///< Ihre Glückszahl
    LuckyNumberPrompt = 31,         ///< Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!
    LuckyNumberIsNow = 32,          ///< "Ihre Glückzahl ist jetzt die "
    BackTestHeading = 33,           ///< Aktuelle Einstellung brachten für Sa. bzw. Mi.
    BadSeed = 34,                   ///< Fehler bei Eingabe der Zufallszahl
    SelectNumbers = 36,             ///< Zahlen für Berechnung wählen
    OnlineSubmission = 37,          ///< Lottoschein Online Abgabe
    SuperzahlOverdueQuestion = 38,  ///< Welche Superzahl wurde am längsten nicht gezogen?
    CompareDraws = 39,              ///< Ziehungsergebnis vergleichen
    SimilarEarlier = 40,            ///< Treffer von Ziehungen in der Datenbank
    SimilarNext = 41,               ///< Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen
    SimilarAfterNext = 42,          ///< … übernächsten …
    SimilarThirdAhead = 43,         ///< … überübernächsten …
    PrimesPerDraw = 44,             ///< Anzahl der Primzahlen pro Tipp bei
    WerePrimes = 45,                ///< waren Primzahlen
    OddPerDraw = 46,                ///< Anzahl der ungeraden Zahlen pro Tipp bei
    WereOdd = 47,                   ///< waren Ungerade
    EvenPerDraw = 48,               ///< Anzahl der geraden Zahlen pro Tipp bei
    WereEven = 49,                  ///< waren Gerade
    ClearTipsQuestion = 50,         ///< Sollen alle Tipps gelöscht werden??
    ClearTipsTitle = 51,            ///< Alle Tipps löschen?
    NoLotNumber = 54,               ///< Scheinnummer?
    HandOverFileError = 55,         ///< die Datei für die Tippübergabe …
};

class MessageTable {
public:
    MessageTable();

    /// Message N; an index at or past the end (or negative) yields the empty text.
    const std::string& get(int index) const;
    const std::string& operator[](int index) const { return get(index); }
    const std::string& get(Msg message) const { return get(static_cast<int>(message)); }
    const std::string& operator[](Msg message) const { return get(message); }
    /// Replaces every line; a shorter table leaves the higher indices empty.
    void replace(std::vector<std::string> lines) { m_lines = std::move(lines); }
    size_t size() const { return m_lines.size(); }

    static const std::vector<std::string>& germanDefaults();

private:
    std::vector<std::string> m_lines;
};

} // namespace tessaro
