// The wheel window ("System"): builds a wheel for the numbers ticked in the number selection
// window with a chosen guarantee, shows the search's progress with a way to stop it, then the
// proven wheel with its row count, cost and exact odds; its sheets of twelve rows can be put on
// the tip sheet one at a time or saved as numbered tip files.
#pragma once

#include "model/MainState.h"
#include "model/WheelBuild.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace tessaro::ui {

class OddsView;

class WheelWindow : public QDialog {
    Q_OBJECT
public:
    /// numbers: the ticked numbers; state: the model whose sheet a wheel sheet goes to.
    WheelWindow(std::vector<int> numbers, MainState& state, QWidget* parent);

    /// Shows the window modally; true when a sheet of the wheel was put on the tip sheet.
    bool run();

    void reject() override;

private:
    void build();
    bool progress(const WheelProgress& progress);
    void showWheel();
    void placeSheet();
    void saveSheets();
    void setRunning(bool running);

    std::vector<int> m_numbers;
    MainState& m_state;
    Wheel m_wheel;
    bool m_hasWheel = false;
    bool m_running = false;
    bool m_stopRequested = false;
    bool m_placed = false;

    QLabel* m_numbersText = nullptr;
    QSpinBox* m_hits = nullptr;
    QSpinBox* m_drawn = nullptr;
    QCheckBox* m_full = nullptr;
    QPushButton* m_buildButton = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_result = nullptr;
    QPlainTextEdit* m_rows = nullptr;
    OddsView* m_odds = nullptr;
    QSpinBox* m_sheet = nullptr;
    QPushButton* m_place = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace tessaro::ui
