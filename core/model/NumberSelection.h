// The number selection window's state (49 tick boxes with weights) and its operations: the
// weight rule of a click, the random animation, and editing one tip row (editRowInSelection). The
// window only renders this record; the generator's list mode fills and reads it.
#pragma once

#include "base/Random.h"
#include "model/Host.h"
#include "model/MainState.h"

#include <array>
#include <string>

namespace tessaro {

struct NumberSelection {
    enum class Mode { List, TipForm };
    Mode mode = Mode::List;
    std::string caption;                    ///< the window title; empty: the design caption
    std::array<bool, 50> ticked{};          ///< [1..49] box ticked
    std::array<std::string, 50> weight{};   ///< [1..49] weight text (the box's hint)
    std::array<bool, 50> yellow{};          ///< [1..49] yellow mark, else info background
    bool calculateVisible = true;           ///< "&Rechnen" over the OK button
    bool randomVisible = false;             ///< "&Zufall"
    std::string randomCaption = "&Zufall";  // literal: replaced by the language's caption
    std::string zufallDesign = "&Zufall";   // literal: the same caption, kept while it changes
    bool timerOn = false;                   ///< the 25 ms animation timer
    std::array<int, 27> animationNumbers{}; ///< [1..26] numbers picked by the animation
    int firstMoving = 1;                    ///< first animation position still moving
    int numbersToPick = 6;                  ///< numbers the animation picks
    bool lastReleaseRight = false;          ///< last release over a box was the right button
    std::string statusText;

    /// The design state: all boxes ticked, empty weights.
    NumberSelection() {
        ticked.fill(true);
        ticked[0] = false;
    }
};

/// A click on box n (after the toolkit toggled its tick): the weight rule.
void onWeightBoxClicked(NumberSelection& sel, int n);
/// Mouse button released over box n; right button runs the weight rule without toggling.
void onWeightBoxReleased(NumberSelection& sel, int n, bool rightButton);
/// The status sentence for box n ("Die Zahl ... geht mit der Gewichtung ... ein").
std::string weightSentence(const NumberSelection& sel, int n);
/// "&Zufall": start, freeze one more position, or stop the animation.
void onRandomButton(NumberSelection& sel);
/// One tick of the 25 ms animation timer.
void animationTick(NumberSelection& sel, RandomGenerator& random);
/// Closing the window stops the animation.
void onSelectionClosed(NumberSelection& sel);

/// Edits the row whose edits are firstEdit..lastEdit in the number selection window (tip-form
/// mode).
void editRowInSelection(MainState& state, NumberSelection& sel, int firstEdit, int lastEdit);
/// Tipp1EditClick .. Tipp12EditClick: caption "N. Tipp", then editRowInSelection for row N.
void onEditRow(MainState& state, NumberSelection& sel, int row);

} // namespace tessaro
