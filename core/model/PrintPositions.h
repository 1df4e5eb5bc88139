// The print-position window ("Positionierung des Scheindruckes"): where a printed lottery slip's
// fields lie. The program keeps the values between runs; nothing else reads them yet.
#pragma once

#include <array>
#include <string>

namespace tessaro {

struct PrintPositions {
    /// The fields Edit1 .. Edit23 of the window ([0] unused), with their design texts.
    std::array<std::string, 24> edits = {
        "",    "14",  "14",         "3",   "0",   "258", "162", "258", "204", "258", "285", "325",
        "258", "216", "schein.jpg", "545", "258", "216", "285", "449", "325", "",    "258", ""};
    /// "Grundstuktur 6x2 oder 1x12": 0 blocks of 7 x 7, 1 one line of 49.
    int slipLayout = 0;
};

} // namespace tessaro
