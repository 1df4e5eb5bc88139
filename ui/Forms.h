// The secondary windows: DrawEntryDialog (manual draw entry, a new window for each entry) and
// PrintPositionsDialog (print positions, created once and kept; it only carries values that are
// stored and restored).
#pragma once

#include "model/Host.h"
#include "model/StoredOptions.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QDateEdit;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace tessaro {
struct DrawEntryForm;
}

namespace tessaro::ui {

/// "Zahlen der Ziehung eingeben": date, six numbers, the bonus and the Superzahl; the Spiel 77
/// and Super 6 fields are hidden and carry the pre-filled draw's values through. OK closes the
/// window only for a valid draw; otherwise it says which field is wrong and puts the cursor
/// there.
class DrawEntryDialog : public QDialog {
public:
    explicit DrawEntryDialog(QWidget* parent);

    /// Shows a new entry window pre-filled from the form; on OK the form takes its values.
    static ModalResult edit(QWidget* parent, DrawEntryForm& form);

    void fill(const DrawEntryForm& form);
    void read(DrawEntryForm& form) const;

private:
    void acceptIfValid();

    QDateEdit* m_date = nullptr;
    std::array<QSpinBox*, 6> m_numbers{};
    QSpinBox* m_bonus = nullptr;
    QSpinBox* m_super = nullptr;
    std::array<QLineEdit*, 7> m_spiel77{};
    std::array<QLineEdit*, 6> m_super6{};
    QLabel* m_problem = nullptr;
};

/// Print positions window ("Positionierung des Scheindruckes"): created once and never shown;
/// its fields carry the model's print positions, which are stored and restored.
class PrintPositionsDialog : public QDialog {
public:
    explicit PrintPositionsDialog(QWidget* parent);
    /// Shows the positions in the window's fields.
    void load(const PrintPositions& positions);
    /// The positions as the fields hold them.
    PrintPositions positions() const;

private:
    std::array<QLineEdit*, 24> m_edits{}; ///< Edit1 .. Edit23; [0] unused
    QButtonGroup* m_layout = nullptr;
};

} // namespace tessaro::ui
