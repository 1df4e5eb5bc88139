// The "Berechnung" page: the generator's parameters on the tabs "Statistisch",
// "Schein Optimierung", "Mathematisch", "Allgemein" and the hidden "Superzahl".
#pragma once

#include "PageContext.h"

namespace tessaro::ui {

class BerechnungPage : public ModelPage {
public:
    BerechnungPage(PageContext& context, QWidget* parent);
    void render() override;

private:
    PageContext& m_context;
};

} // namespace tessaro::ui
