// The "Chancen" window of the tip sheet: the exact odds of the sheet's complete rows beside as
// many random rows. It stays open beside the main window and follows the sheet: a change is
// counted again after a short pause, and only when the set of rows really changed.
#pragma once

#include "PageContext.h"
#include "analysis/SheetOdds.h"

#include <QDialog>

#include <vector>

class QTimer;

namespace tessaro::ui {

class OddsView;

class OddsWindow : public QDialog {
    Q_OBJECT
public:
    OddsWindow(PageContext& context, QWidget* parent);

    /// Shows the window (or brings it to the front) with the sheet's figures.
    void showForSheet();
    /// The sheet may have changed; counts again after a short pause while the window is open.
    void sheetChanged();

    const OddsView* view() const { return m_view; }
    /// How often the figures were counted (a change to the same rows counts nothing).
    int counts() const { return m_counts; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    PageContext& m_context;
    OddsView* m_view = nullptr;
    QTimer* m_pause = nullptr;
    std::vector<NumberMask> m_shownRows;
    bool m_shown = false;
    int m_counts = 0;
};

} // namespace tessaro::ui
