// The "Datenbank" page: the end date that chooses the draw to evaluate, the evaluation button
// with the draw caption, the statistic buttons, and the manual entry buttons.
#pragma once

#include "PageContext.h"

class QDateEdit;
class QLabel;

namespace tessaro::ui {

class DatenbankPage : public ModelPage {
public:
    DatenbankPage(PageContext& context, QWidget* parent);
    void render() override;

private:
    PageContext& m_context;
    QDateEdit* m_endDate = nullptr;
    QLabel* m_drawCaption = nullptr;
};

} // namespace tessaro::ui
