#include "DiagrammPage.h"

namespace tessaro::ui {

DiagrammPage::DiagrammPage(PageContext& context, QWidget* parent)
    : ModelPage(parent), m_context(context) {
    setObjectName("Diagramm");
}

void DiagrammPage::render() {}

} // namespace tessaro::ui
