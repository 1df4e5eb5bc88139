// The "Lottotipp" page: the navigator bar with the current draw, the twelve tip rows (six slot
// edits, lock label, edit button, hits and cross-sum labels each) and the buttons that compute,
// search, save, load and clear the tips.
#pragma once

#include "ClickLabel.h"
#include "PageContext.h"
#include "model/NumberSelection.h"
#include "model/TipSheet.h"

#include <QColor>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace tessaro::ui {

class OddsWindow;

class LottotippPage : public ModelPage {
public:
    /// selection is the number selection state the row edit buttons work on.
    LottotippPage(PageContext& context, NumberSelection& selection, QWidget* parent);
    void render() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RowWidgets {
        ClickLabel* label = nullptr;
        std::array<QLineEdit*, kSlots> slots{};
        QPushButton* edit = nullptr;
        QLabel* hits = nullptr;
        QLabel* crossSum = nullptr;
    };

    void buildNavigator();
    void buildRows();
    void buildButtons();
    /// validatedSlotText: the slot's text goes through the validation into the sheet.
    void slotTextChanged(int row, int position, const QString& text);
    /// onSlotLeft: leaving a slot checks the whole sheet while it is live.
    void slotLeft();

    PageContext& m_context;
    NumberSelection& m_selection;
    std::array<RowWidgets, kRows> m_rows;
    QLabel* m_navigator = nullptr;
    QToolButton* m_updateButton = nullptr;
    QToolButton* m_stepBack = nullptr;
    QToolButton* m_stepForward = nullptr;
    QLabel* m_emptyHint = nullptr;
    QPushButton* m_loadSample = nullptr;
    QLabel* m_crossSumOfDraw = nullptr;
    QLabel* m_bonusOfDraw = nullptr;
    QPushButton* m_calculate = nullptr;
    QSpinBox* m_tipCount = nullptr;
    OddsWindow* m_odds = nullptr; ///< the "Chancen" window, made at its first use
    QColor m_normalBase;
    QColor m_normalText;
};

} // namespace tessaro::ui
