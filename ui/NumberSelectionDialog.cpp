#include "NumberSelectionDialog.h"

namespace tessaro::ui {

NumberSelectionDialog::NumberSelectionDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm6");
}

ModalResult NumberSelectionDialog::showModal(NumberSelection& selection, MainState& state) {
    (void)selection;
    (void)state;
    return ModalResult::Ok;
}

} // namespace tessaro::ui
