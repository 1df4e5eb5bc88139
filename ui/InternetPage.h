// The "Internet-Optionen" page (proxy host and port of the online update, the Saturday option)
// and the two hidden pages "Super6" and "Spiel 77" that show the current draw's extra digits.
#pragma once

#include "PageContext.h"
#include "model/View.h"

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace tessaro::ui {

class InternetPage : public ModelPage {
public:
    InternetPage(PageContext& context, QWidget* parent);
    void render() override;

private:
    PageContext& m_context;
    QLineEdit* m_url = nullptr;
    QLineEdit* m_proxyHost = nullptr;
    QLineEdit* m_proxyPort = nullptr;
    QCheckBox* m_saturdayOnly = nullptr;
    QCheckBox* m_linkPage = nullptr; ///< "Linkseite aktivieren", hidden
    QLineEdit* m_priceTwo = nullptr; ///< "0,50" by design
    QLineEdit* m_priceOne = nullptr; ///< "1,00" by design
};

/// A hidden page with a caption of the current draw (super6Caption or spiel77Caption) and step
/// buttons.
class DrawDigitsPage : public ModelPage {
public:
    DrawDigitsPage(PageContext& context, const QString& name, const QString& labelName,
                   std::string View::*caption, QWidget* parent);
    void render() override;

private:
    PageContext& m_context;
    std::string View::*m_caption;
    QLabel* m_label = nullptr;
};

} // namespace tessaro::ui
