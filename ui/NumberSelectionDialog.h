// The number selection window (TForm6): 49 tick boxes with weights, shown modally in list mode
// by the generator and in tip-form mode by a row's edit button. Created once and kept; it only
// renders a NumberSelection and forwards clicks, timer ticks and file buttons to the core.
#pragma once

#include "model/MainState.h"
#include "model/NumberSelection.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace tessaro::ui {

class NumberSelectionDialog : public QDialog {
    Q_OBJECT
public:
    explicit NumberSelectionDialog(QWidget* parent);
    /// Shows the window modally for the selection; returns how it was closed.
    ModalResult showModal(NumberSelection& selection, MainState& state);

    /// Dialog result codes besides Accepted (OK) and Rejected (title bar, Escape).
    static constexpr int kRetry = 2;
    static constexpr int kAbort = 3;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render();
    void boxClicked(int n, bool checked);
    void fileButton(bool save);
    /// "System …": a wheel of the ticked numbers in the wheel window.
    void buildWheel();
    int boxNumber(const QObject* object) const;

    NumberSelection* m_sel = nullptr;
    MainState* m_state = nullptr;
    std::array<QCheckBox*, 50> m_boxes{};
    QToolButton* m_save = nullptr;
    QToolButton* m_load = nullptr;
    QPushButton* m_abort = nullptr;
    QPushButton* m_randomButton = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_calculateButton = nullptr;
    QPushButton* m_buildWheel = nullptr;
    QLabel* m_statusText = nullptr;
    QTimer* m_timer = nullptr;
};

} // namespace tessaro::ui
