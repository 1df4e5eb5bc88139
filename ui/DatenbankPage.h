// The "Datenbank" page: the end date that chooses the draw to evaluate, the evaluation button
// with the draw caption, the statistic buttons, the manual entry buttons, and the two historical
// back-tests with their stop button.
#pragma once

#include "PageContext.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace tessaro::ui {

class DatenbankPage : public ModelPage {
public:
    DatenbankPage(PageContext& context, QWidget* parent);
    void render() override;

private:
    PageContext& m_context;
    QDateEdit* m_endDate = nullptr;
    QLabel* m_drawCaption = nullptr;
    QCheckBox* m_regenerateOnlyAfterThree = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_stop = nullptr;         ///< stops the update (SpeedButton8)
    QPushButton* m_analysisStop = nullptr; ///< stops a historical analysis
};

} // namespace tessaro::ui
