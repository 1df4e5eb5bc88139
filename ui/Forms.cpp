#include "Forms.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tessaro::ui {

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm3");
    setWindowTitle("Ziehung eingeben");
}

TForm8::TForm8(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm8");
    setWindowTitle("Positionierung des Scheindruckes");
    auto* grid = new QGridLayout(this);
    // Label, then the fields of that line (top before left where there are two).
    const struct {
        const char* label;
        std::array<int, 2> edits;
    } lines[] = {{"Feldhöhe:", {1, 0}},
                 {"Feldweite:", {2, 0}},
                 {"Links-Korrektur:", {3, 0}},
                 {"Korrektur 2.Reihe:", {4, 0}},
                 {"Spiel 77  Ja:", {5, 6}},
                 {"Spiel 77  Nein:", {7, 8}},
                 {"Super 6 Ja:", {9, 10}},
                 {"Super 6  Nein:", {12, 11}},
                 {"Glücksspirale Ja:", {16, 18}},
                 {"Glücksspirale Nein:", {22, 20}},
                 {"Mittwoch:", {13, 15}},
                 {"Samstag:", {17, 19}},
                 {"Sa/Mi:", {21, 23}},
                 {"Bilddatei des Scheines (jpg)", {14, 0}}};
    int row = 0;
    for (const auto& line : lines) {
        grid->addWidget(new QLabel(QString::fromUtf8(line.label), this), row, 0);
        for (size_t k = 0; k < line.edits.size(); ++k) {
            if (const int n = line.edits[k]; n != 0) {
                auto* edit = new QLineEdit(this);
                edit->setObjectName(QString("Edit%1").arg(n));
                grid->addWidget(edit, row, static_cast<int>(k) + 1);
                m_edits[static_cast<size_t>(n)] = edit;
            }
        }
        ++row;
    }
    auto* box = new QGroupBox("Grundstuktur 6x2 oder 1x12", this);
    box->setObjectName("RadioGroup1");
    auto* boxLayout = new QVBoxLayout(box);
    m_layout = new QButtonGroup(this);
    const char* items[] = {"Tipps in Blöcken mit Aufteilung 7x7",
                           "Zahlen eines Tipps waagerechte 49x1"};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(QString::fromUtf8(items[i]), box);
        boxLayout->addWidget(item);
        m_layout->addButton(item, i);
    }
    grid->addWidget(box, row, 0, 1, 3);
    load(PrintPositions{});
}

void TForm8::load(const PrintPositions& positions) {
    for (size_t n = 1; n < m_edits.size(); ++n) {
        m_edits[n]->setText(QString::fromStdString(positions.edits[n]));
    }
    if (QAbstractButton* item = m_layout->button(positions.RadioF8)) {
        item->setChecked(true);
    }
}

PrintPositions TForm8::positions() const {
    PrintPositions p;
    for (size_t n = 1; n < m_edits.size(); ++n) {
        p.edits[n] = m_edits[n]->text().toStdString();
    }
    p.RadioF8 = std::max(0, m_layout->checkedId());
    return p;
}

} // namespace tessaro::ui
