// The number selection window (TForm6): 49 tick boxes with weights, shown modally in list mode
// by the generator and in tip-form mode by a row's edit button.
#pragma once

#include "generator/NumberSelection.h"
#include "model/MainState.h"

#include <QWidget>

namespace tessaro::ui {

/// Shows the window modally over parent for the selection; returns how it was closed.
ModalResult runNumberSelectionDialog(QWidget* parent, NumberSelection& selection,
                                     MainState& state);

} // namespace tessaro::ui
