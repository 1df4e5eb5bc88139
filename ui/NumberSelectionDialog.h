// The number selection window (TForm6): 49 tick boxes with weights, shown modally in list mode
// by the generator and in tip-form mode by a row's edit button. Created once and kept.
#pragma once

#include "generator/NumberSelection.h"
#include "model/MainState.h"

#include <QDialog>

namespace tessaro::ui {

class NumberSelectionDialog : public QDialog {
public:
    explicit NumberSelectionDialog(QWidget* parent);
    /// Shows the window modally for the selection; returns how it was closed.
    ModalResult showModal(NumberSelection& selection, MainState& state);
};

} // namespace tessaro::ui
