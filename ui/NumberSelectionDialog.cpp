#include "NumberSelectionDialog.h"

namespace tessaro::ui {

ModalResult runNumberSelectionDialog(QWidget* parent, NumberSelection& selection,
                                     MainState& state) {
    (void)parent;
    (void)selection;
    (void)state;
    return ModalResult::Ok;
}

} // namespace tessaro::ui
