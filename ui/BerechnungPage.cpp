#include "BerechnungPage.h"

namespace tessaro::ui {

BerechnungPage::BerechnungPage(PageContext& context, QWidget* parent)
    : ModelPage(parent), m_context(context) {
    setObjectName("Berechnung");
}

void BerechnungPage::render() {}

} // namespace tessaro::ui
