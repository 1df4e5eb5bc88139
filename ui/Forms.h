// The two secondary windows that are created once at process start and kept: TForm3 (manual
// draw entry) and TForm8 (print positions). Their content comes with the features that use them.
#pragma once

#include "model/PrintPositions.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QLineEdit;

namespace tessaro::ui {

/// Manual draw entry window, shown modally with OK / Retry / Abort.
class TForm3 : public QDialog {
public:
    explicit TForm3(QWidget* parent);
};

/// Print positions window ("Positionierung des Scheindruckes"): created once and never shown;
/// its fields carry the model's print positions, which are stored and restored.
class TForm8 : public QDialog {
public:
    explicit TForm8(QWidget* parent);
    /// Shows the positions in the window's fields.
    void load(const PrintPositions& positions);
    /// The positions as the fields hold them.
    PrintPositions positions() const;

private:
    std::array<QLineEdit*, 24> m_edits{}; ///< Edit1 .. Edit23; [0] unused
    QButtonGroup* m_layout = nullptr;
};

} // namespace tessaro::ui
