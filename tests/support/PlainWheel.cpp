/*
 * Checks wheels by brute force. It enumerates every choice of `drawn` numbers and tests each
 * against the rows by counting common numbers. It also builds a greedy covering that recounts
 * every candidate row at every step. allChoices feeds both; common counts shared numbers.
 */
#include "PlainWheel.h"

#include <algorithm>

namespace tessaro::plain {

namespace {

// Every choice of `size` items of `items`, in lexicographic order.
void choices(const std::vector<int>& items, int size, size_t from, std::vector<int>& current,
             std::vector<std::vector<int>>& out) {
    // Each recursion step picks an item after the last chosen one, so every subset is produced
    // once, in increasing order.
    if (static_cast<int>(current.size()) == size) {
        out.push_back(current);
        return;
    }
    for (size_t i = from; i < items.size(); ++i) {
        current.push_back(items[i]);
        choices(items, size, i + 1, current, out);
        current.pop_back();
    }
}

std::vector<std::vector<int>> allChoices(const std::vector<int>& items, int size) {
    std::vector<std::vector<int>> out;
    std::vector<int> current;
    choices(items, size, 0, current, out);
    return out;
}

// Counts how many entries of a occur anywhere in b.
int common(const std::vector<int>& a, const std::vector<int>& b) {
    int count = 0;
    for (int x : a) {
        count += std::count(b.begin(), b.end(), x) > 0 ? 1 : 0;
    }
    return count;
}

} // namespace

bool plainKeepsGuarantee(const std::vector<int>& numbers, const std::vector<WheelRow>& rows,
                         int hits, int drawn) {
    // Stops at the first choice that no row meets.
    for (const std::vector<int>& choice : allChoices(numbers, drawn)) {
        bool met = false;
        for (const WheelRow& row : rows) {
            met = met || common(choice, std::vector<int>(row.begin(), row.end())) >= hits;
        }
        if (!met) {
            return false;
        }
    }
    return true;
}

int plainGreedySize(int n, int hits, int drawn) {
    std::vector<int> numbers;
    for (int i = 0; i < n; ++i) {
        numbers.push_back(i);
    }
    // Ties go to the row whose largest number is smallest, then its second largest, and so on.
    auto candidates = allChoices(numbers, 6);
    // Compares rows from their last element backwards. For example, {0,1,2,3,4,6} comes before
    // {0,1,2,3,5,6}, because 4 < 5 once the equal 6 is passed.
    std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
    });
    auto unmet = allChoices(numbers, drawn);
    int rows = 0;
    while (!unmet.empty()) {
        size_t best = 0;
        long bestCount = -1;
        for (size_t c = 0; c < candidates.size(); ++c) {
            const long count = std::count_if(unmet.begin(), unmet.end(), [&](const auto& choice) {
                return common(choice, candidates[c]) >= hits;
            });
            // A strict comparison keeps the earliest row in sort order among those with equal
            // counts.
            if (count > bestCount) {
                bestCount = count;
                best = c;
            }
        }
        // Every choice met by the chosen row is removed. The loop ends when no choice is unmet,
        // and each pass adds one row.
        unmet.erase(std::remove_if(unmet.begin(), unmet.end(),
                                   [&](const auto& choice) {
                                       return common(choice, candidates[best]) >= hits;
                                   }),
                    unmet.end());
        ++rows;
    }
    return rows;
}

} // namespace tessaro::plain
