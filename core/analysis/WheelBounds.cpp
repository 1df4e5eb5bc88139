#include "analysis/WheelBounds.h"

#include "base/Binomial.h"

#include <algorithm>
#include <array>

namespace tessaro {

namespace {

uint64_t ceilDiv(uint64_t a, uint64_t b) {
    return (a + b - 1) / b;
}

// Published sizes of wheels with rows of six. Sources:
//
// [A066010] OEIS A066010, "Triangle of covering numbers C(n,k,k-1)" (N. J. A. Sloane; from the
//   CRC Handbook of Combinatorial Designs, 1996, and K. J. Nurmela, P. R. J. Östergård, New
//   coverings of t-sets with (t+1)-sets, J. Combin. Designs 7 (1999) 217-226): C(7,6,5) = 6,
//   C(8,6,5) = 12, C(9,6,5) = 30, C(10,6,5) = 50, 96 <= C(11,6,5) <= 100, C(12,6,5) = 132
//   (the Steiner system S(5,6,12)), C(13,6,5) = 245.
// [GPP] D. M. Gordon, O. Patashnik, J. Petro, Minimum (12,6,3) covers, Ars Combinatoria:
//   C(12,6,3) = 15.
// [Wheeling] "Lottery wheeling", Wikipedia: 10 numbers with the guarantee 4 if 4 need at least
//   20 rows (a 20-row system is printed on lottomania.ch), so C(10,6,4) = 20; and a system of
//   9 numbers, 4 if 5, in 3 rows.
// [Swerte] swertelotto.com, abbreviated wheel A-6-8-4-4-7: 8 numbers, 4 if 4, in 7 rows.
// [Logix] "A Beginners Look at Wheeling", lotto-logix.com: 12 numbers, 3 if 5, in 2 rows;
//   9 numbers, 4 if 6, in 3 rows; 12 numbers, 4 if 6, in 6 rows; 16 numbers, 3 if 6, in 6 rows.
//
// The La Jolla Covering Repository (ccrwest.org/cover.html, D. M. Gordon) holds the best known
// coverings C(v,6,t) for every v here, and P. C. Li and G. H. J. van Rees, "Lotto Design Tables"
// (J. Combin. Designs 10, 2002) the lotto designs L(n,6,p,t); their tables could not be read
// while this was written, so only the figures above are given and every other entry says that
// no published size was found.
struct Published {
    int n;
    WheelGuarantee guarantee;
    PublishedWheelSize size;
};

constexpr std::string_view kOeis = "OEIS A066010 (covering numbers C(n,k,k-1))";
constexpr std::string_view kGordon = "Gordon, Patashnik, Petro: Minimum (12,6,3) covers";
constexpr std::string_view kWheeling = "Wikipedia: Lottery wheeling";
constexpr std::string_view kSwerte = "swertelotto.com: abbreviated wheel A-6-8-4-4-7";
constexpr std::string_view kLogix = "lotto-logix.com: A Beginners Look at Wheeling";

constexpr std::array kPublished = {
    Published{7, {5, 5}, {6, true, kOeis}},       Published{8, {5, 5}, {12, true, kOeis}},
    Published{9, {5, 5}, {30, true, kOeis}},      Published{10, {5, 5}, {50, true, kOeis}},
    Published{11, {5, 5}, {100, false, kOeis}},   Published{12, {5, 5}, {132, true, kOeis}},
    Published{13, {5, 5}, {245, true, kOeis}},    Published{12, {3, 3}, {15, true, kGordon}},
    Published{10, {4, 4}, {20, true, kWheeling}}, Published{9, {4, 5}, {3, false, kWheeling}},
    Published{8, {4, 4}, {7, false, kSwerte}},    Published{12, {3, 5}, {2, false, kLogix}},
    Published{9, {4, 6}, {3, false, kLogix}},     Published{12, {4, 6}, {6, false, kLogix}},
    Published{16, {3, 6}, {6, false, kLogix}},
};

} // namespace

int schoenheimBound(int v, int k, int t) {
    uint64_t bound = 1;
    for (int i = t - 1; i >= 0; --i) {
        bound = ceilDiv(static_cast<uint64_t>(v - i) * bound, static_cast<uint64_t>(k - i));
    }
    return static_cast<int>(bound);
}

int countingBound(int n, WheelGuarantee g) {
    uint64_t perRow = 0;
    for (int i = g.hits; i <= std::min(kWheelRowSize, g.drawn); ++i) {
        perRow += binomial(kWheelRowSize, i) * binomial(n - kWheelRowSize, g.drawn - i);
    }
    return perRow == 0 ? 0 : static_cast<int>(ceilDiv(binomial(n, g.drawn), perRow));
}

int wheelLowerBound(int n, WheelGuarantee g) {
    const int counting = countingBound(n, g);
    return g.hits == g.drawn ? std::max(counting, schoenheimBound(n, kWheelRowSize, g.hits))
                             : counting;
}

std::optional<PublishedWheelSize> publishedWheelSize(int n, WheelGuarantee guarantee) {
    for (const Published& p : kPublished) {
        if (p.n == n && p.guarantee == guarantee) {
            return p.size;
        }
    }
    return std::nullopt;
}

} // namespace tessaro
