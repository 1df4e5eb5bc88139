/*
 * Builds the two secondary dialogs at fixed positions. DrawEntryDialog copies a DrawEntryForm into
 * its fields with fill() and back with read(). edit() makes a fresh dialog on the stack, takes
 * over the texts of a kept "TForm3" window, runs it modally and reads the form only on OK. OK goes
 * through acceptIfValid, which checks the values with checkDrawEntry and keeps the window open on
 * a problem. PrintPositionsDialog lays out numbered line edits and a two-choice button group, and
 * load() and positions() convert between them and PrintPositions.
 */
#include "Forms.h"

#include "Binding.h"
#include "DateField.h"
#include "LanguageTree.h"
#include "base/OwnText.h"
#include "model/DrawEntry.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace tessaro::ui {

namespace {

// Each field starts at its highest value, 49 for the numbers and the bonus and 9 for the
// Superzahl, until fill() sets it.
QSpinBox* numberField(QWidget* parent, const QString& name, int low, int high, const QRect& r) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(low, high);
    spin->setValue(high);
    spin->setAlignment(Qt::AlignRight);
    spin->setGeometry(r);
    return spin;
}

} // namespace

DrawEntryDialog::DrawEntryDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm3");
    setWindowTitle(qs(ownText("Zahlen der Ziehung eingeben")));
    setFont(QFont("Arial", 8));
    setFixedSize(384, 186);

    auto* dateLabel = new QLabel("Datum:", this);
    dateLabel->setGeometry(12, 14, 60, 22);
    m_date = new DateField(this);
    m_date->setObjectName("DateTimePicker1");
    m_date->setDisplayFormat("dd.MM.yyyy");
    m_date->setCalendarPopup(true);
    m_date->setGeometry(76, 14, 110, 22);
    // The calendar the draw file keeps.
    m_date->setDateRange(QDate(1899, 12, 31), QDate(9999, 12, 31));
    m_date->setAccessibleName(qs(ownText("Datum")));

    auto* numbersLabel = new QLabel("Zahlen:", this);
    numbersLabel->setGeometry(12, 50, 60, 22);
    // Six fields 50 apart from x 76: the sixth sits at 76+5*50 = 326 and ends at 372, inside the
    // 384 wide window.
    for (size_t i = 0; i < m_numbers.size(); ++i) {
        m_numbers[i] = numberField(this, "Edit" + QString::number(i + 1), 1, 49,
                                   QRect(76 + static_cast<int>(i) * 50, 50, 46, 22));
        m_numbers[i]->setAccessibleName(qs(ownText("Zahl %1", {std::to_string(i + 1)})));
    }

    auto* bonusLabel = new QLabel("Bonus:", this);
    bonusLabel->setGeometry(12, 84, 60, 22);
    m_bonus = numberField(this, "Edit7", 1, 49, QRect(76, 84, 46, 22));
    m_bonus->setAccessibleName(qs(ownText("Zusatzzahl")));
    auto* superLabel = new QLabel("S:", this);
    superLabel->setGeometry(140, 84, 20, 22);
    m_super = numberField(this, "Edit8", 0, 9, QRect(160, 84, 40, 22));
    m_super->setAccessibleName(qs(ownText("Superzahl")));
    superLabel->setBuddy(m_super);

    // Why OK did not close the window: the field that cannot be stored, and why.
    m_problem = new QLabel(this);
    m_problem->setObjectName("EntryProblem");
    m_problem->setGeometry(12, 112, 360, 32);
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet("color: #c00000;");

    auto* spiel77Label = new QLabel("Spiel 77:", this);
    spiel77Label->setGeometry(12, 116, 60, 22);
    spiel77Label->hide();
    // The Spiel 77 and Super 6 fields stay hidden; they start with "1" and only carry the form's
    // digits from fill() to read().
    for (size_t i = 0; i < m_spiel77.size(); ++i) {
        m_spiel77[i] = new QLineEdit("1", this);
        m_spiel77[i]->setObjectName("S77_" + QString::number(i + 1));
        m_spiel77[i]->setGeometry(76 + static_cast<int>(i) * 22, 116, 20, 22);
        m_spiel77[i]->hide();
    }
    auto* super6Label = new QLabel("Super 6:", this);
    super6Label->setGeometry(240, 116, 50, 22);
    super6Label->hide();
    for (size_t i = 0; i < m_super6.size(); ++i) {
        m_super6[i] = new QLineEdit("1", this);
        m_super6[i]->setObjectName("SS_" + QString::number(i + 1));
        m_super6[i]->setGeometry(240 + static_cast<int>(i) * 22, 140, 20, 22);
        m_super6[i]->hide();
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Abort, this);
    buttons->setObjectName("Buttons");
    buttons->button(QDialogButtonBox::Ok)->setObjectName("BitBtn1");
    buttons->button(QDialogButtonBox::Abort)->setObjectName("BitBtn2");
    buttons->button(QDialogButtonBox::Abort)->setText("Abbrechen");
    buttons->setGeometry(12, 148, 360, 30);
    // OK does not accept directly; acceptIfValid decides whether the window closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &DrawEntryDialog::acceptIfValid);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DrawEntryDialog::fill(const DrawEntryForm& form) {
    m_date->setDate(toQDate(form.date));
    for (size_t i = 0; i < m_numbers.size(); ++i) {
        // QSpinBox clamps to its range, so a form value outside 1..49 is shown and read back as
        // the nearest bound, for example 0 as 1.
        m_numbers[i]->setValue(form.numbers[i]);
    }
    m_bonus->setValue(form.bonus);
    m_super->setValue(form.superDigit);
    for (size_t i = 0; i < m_spiel77.size(); ++i) {
        m_spiel77[i]->setText(qs(form.spiel77Digits[i]));
    }
    for (size_t i = 0; i < m_super6.size(); ++i) {
        m_super6[i]->setText(qs(form.super6Digits[i]));
    }
}

void DrawEntryDialog::read(DrawEntryForm& form) const {
    form.date = toDayNumber(m_date->date());
    for (size_t i = 0; i < m_numbers.size(); ++i) {
        form.numbers[i] = m_numbers[i]->value();
    }
    form.bonus = m_bonus->value();
    form.superDigit = m_super->value();
    for (size_t i = 0; i < m_spiel77.size(); ++i) {
        form.spiel77Digits[i] = m_spiel77[i]->text().toStdString();
    }
    for (size_t i = 0; i < m_super6.size(); ++i) {
        form.super6Digits[i] = m_super6[i]->text().toStdString();
    }
}

// Reads the fields into a local form, so the caller's form is not touched here. With no problem
// the message is cleared and the dialog accepted; otherwise the message is shown and the named
// field gets the focus.
void DrawEntryDialog::acceptIfValid() {
    DrawEntryForm form;
    read(form);
    const std::optional<EntryProblem> problem = checkDrawEntry(form);
    if (!problem) {
        m_problem->clear();
        accept();
        return;
    }
    m_problem->setText(qs(problem->message));
    QWidget* field = nullptr;
    switch (problem->field) {
    case DrawField::Date:
        field = m_date;
        break;
    case DrawField::Number:
        // std::array::at throws std::out_of_range for a position of 6 or more.
        field = m_numbers.at(problem->position);
        break;
    case DrawField::Bonus:
        field = m_bonus;
        break;
    case DrawField::SuperDigit:
        field = m_super;
        break;
    case DrawField::Spiel77:
    case DrawField::Super6:
        break; // hidden: they carry the stored draw's digits
    }
    if (field != nullptr) {
        field->setFocus(Qt::OtherFocusReason);
        // All four fields that can get the focus are spin boxes, QDateEdit included, so their
        // whole text is selected and the next key replaces it.
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) {
            spin->selectAll();
        }
    }
}

// findChild runs before the new window exists, so the search for "TForm3" finds the kept window
// and not this one, which takes the same name in its constructor. The window lives on the stack
// and is gone when edit returns.
ModalResult DrawEntryDialog::edit(QWidget* parent, DrawEntryForm& form) {
    // The window created at start carries the chosen language; the fresh one takes it over.
    auto* kept = parent != nullptr ? parent->findChild<DrawEntryDialog*>("TForm3") : nullptr;
    DrawEntryDialog window(parent);
    if (kept != nullptr) {
        LanguageTree::copyTexts(kept, &window);
    }
    window.fill(form);
    if (window.exec() != QDialog::Accepted) {
        return ModalResult::Abort;
    }
    // The caller's form is filled only here, after an accepted exec; on Abort it keeps its values.
    window.read(form);
    return ModalResult::Ok;
}

PrintPositionsDialog::PrintPositionsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm8");
    setWindowTitle("Positionierung des Scheindruckes"); // literal: the window is never shown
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
    // literal: the window is never shown
    const char* items[] = {"Tipps in Blöcken mit Aufteilung 7x7",
                           "Zahlen eines Tipps waagerechte 49x1"};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(QString::fromUtf8(items[i]), box);
        boxLayout->addWidget(item);
        m_layout->addButton(item, i);
    }
    // The radio box takes the row after the last line and spans all three columns.
    grid->addWidget(box, row, 0, 1, 3);
    // Starts with the values of a default PrintPositions.
    load(PrintPositions{});
}

void PrintPositionsDialog::load(const PrintPositions& positions) {
    for (size_t n = 1; n < m_edits.size(); ++n) {
        m_edits[n]->setText(QString::fromStdString(positions.edits[n]));
    }
    // button() returns null for an id that is not 0 or 1, and then no item is checked.
    if (QAbstractButton* item = m_layout->button(positions.slipLayout)) {
        item->setChecked(true);
    }
}

PrintPositions PrintPositionsDialog::positions() const {
    PrintPositions p;
    for (size_t n = 1; n < m_edits.size(); ++n) {
        p.edits[n] = m_edits[n]->text().toStdString();
    }
    // checkedId() is -1 while no item is checked; max turns that into 0.
    p.slipLayout = std::max(0, m_layout->checkedId());
    return p;
}

} // namespace tessaro::ui
