// The options the program keeps between runs that the generator never reads: the lot number and
// its games, the language, the update's connection, the prices, the hidden pages' choices, the
// print positions and the file dialogs' last folder.
#pragma once

#include <array>
#include <string>

namespace tessaro {

/// The print-position window ("Positionierung des Scheindruckes"): where a printed lottery
/// slip's fields lie. The program keeps the values between runs; nothing else reads them yet.
struct PrintPositions {
    /// The fields Edit1 .. Edit23 of the window ([0] unused), with their design texts.
    std::array<std::string, 24> edits = {
        "",    "14",  "14",         "3",   "0",   "258", "162", "258", "204", "258", "285", "325",
        "258", "216", "schein.jpg", "545", "258", "216", "285", "449", "325", "",    "258", ""};
    /// "Grundstuktur 6x2 oder 1x12": 0 blocks of 7 x 7, 1 one line of 49.
    int slipLayout = 0;
};

struct StoredOptions {
    // Lot number and its games (label hidden in this edition)
    std::string lotNumber;
    int playsSpiel77 = 0;
    int playsSuper6 = 0;

    /// Language menu: 0 German, 1 English, 2 French, 3 Spanish, 4 Turkish, 5 Russian, 6 Dutch,
    /// 7 Czech, 8 Polish
    int languageIndex = 0;

    // "Internet-Optionen" page: the update's proxy (empty host: direct connection), the update
    // server's address, the prices and the hidden link option
    std::string proxyHost;
    std::string proxyPort = "80";
    std::string updateServer; ///< "Internetquelle für Lottozahlenabruf"; empty: no update
    std::string priceTwo = "0,50";
    std::string priceOne = "1,00";
    bool linkPageEnabled = false; ///< "Linkseite aktivieren" (hidden)

    // Values the program only keeps between runs
    int superzahlOption = 0;    ///< "Superzahl Option" (hidden page)
    int lotteryGamesOption = 3; ///< "Super6 und Spiel77 Option" (hidden page)
    int newSlip = 0;
    int slipTop = 39;
    int slipLeft = 47;
    int country = 1;
    int luckyNumberUsed = 0;
    PrintPositions printPositions; ///< the print-position window PrintPositionsDialog
    std::string lastFileFolder;    ///< where the last file dialog was left; "" at first
};

} // namespace tessaro
