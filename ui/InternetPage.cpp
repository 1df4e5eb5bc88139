/*
 * Builds the internet and options page: line edits for the update server, the proxy host and port
 * and two prices, and check boxes for Saturday-only play and the hidden link page. The edits write
 * the options on textEdited, which fires only for user edits, so the setText calls in render() do
 * not write back. The check boxes write on toggled, which setChecked in render() also fires; that
 * then writes the value the state already holds. DrawDigitsPage is a small page with two step
 * buttons around a label that shows one string of the View.
 */
#include "InternetPage.h"

#include "Binding.h"
#include "analysis/GenerationSettings.h"
#include "base/OwnText.h"
#include "model/StoredOptions.h"
#include "model/View.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace tessaro::ui {

namespace {

// setText moves the cursor to the end and clears the edit's undo history, so equal text is left
// alone to keep both while the user types.
void setEditText(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) {
        edit->setText(text);
    }
}

} // namespace

InternetPage::InternetPage(PageContext& context, QWidget* parent)
    : ModelPage(parent), m_context(context) {
    setObjectName("InternetOptionen");

    auto* proxy = new QGroupBox("Verbindung", this);
    proxy->setGeometry(8, 6, 540, 140);
    auto* urlLabel = new QLabel("Internetquelle für Lottozahlenabruf:", proxy);
    urlLabel->setGeometry(12, 22, 300, 18);
    m_url = new QLineEdit(proxy);
    m_url->setObjectName("URLEdit");
    m_url->setGeometry(12, 42, 516, 22);
    m_url->setToolTip("Adresse des Servers, der die Ziehungen Tag für Tag liefert");
    connect(m_url, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Only the server address is trimmed; host and port are stored as typed.
        m_context.state().options.updateServer = t.trimmed().toStdString();
    });
    auto* hostLabel = new QLabel("Proxy-Server:", proxy);
    hostLabel->setGeometry(12, 80, 90, 22);
    m_proxyHost = new QLineEdit(proxy);
    m_proxyHost->setObjectName("ProxyHostEdit");
    m_proxyHost->setGeometry(108, 80, 260, 22);
    connect(m_proxyHost, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_context.state().options.proxyHost = t.toStdString(); });
    auto* portLabel = new QLabel("Port:", proxy);
    portLabel->setGeometry(12, 108, 90, 22);
    m_proxyPort = new QLineEdit(proxy);
    m_proxyPort->setObjectName("ProxyPortEdit");
    m_proxyPort->setGeometry(108, 108, 60, 22);
    connect(m_proxyPort, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_context.state().options.proxyPort = t.toStdString(); });

    m_saturdayOnly =
        new QCheckBox("Ich spiele nur Samstags (Samstag bei Abgabe  vordefiniert)", this);
    m_saturdayOnly->setObjectName("CheckBox32");
    m_saturdayOnly->setGeometry(12, 156, 536, 22);
    connect(m_saturdayOnly, &QCheckBox::toggled, this,
            [this](bool on) { m_context.state().settings.playsSaturdayOnly = on; });

    // The two prices are kept between runs; nothing else in this edition reads them, and their
    // labels and hints say so.
    auto* prices = new QGroupBox("Preise", this);
    prices->setGeometry(8, 214, 540, 56);
    // Makes one labelled price edit with the label at x left and the edit 114 further right, for
    // example 212 and 326 for the single price. The member pointer field chooses which
    // StoredOptions string the edit writes.
    const auto priceField = [this, prices](const char* name, const char* labelName,
                                           const char* caption, const char* hint, int left,
                                           std::string StoredOptions::*field) {
        auto* label = new QLabel(caption, prices);
        label->setObjectName(labelName);
        label->setGeometry(left, 24, 110, 22);
        label->setToolTip(hint);
        auto* edit = new QLineEdit(prices);
        edit->setObjectName(name);
        edit->setGeometry(left + 114, 24, 60, 22);
        edit->setToolTip(hint);
        label->setBuddy(edit);
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& t) {
            m_context.state().options.*field = t.toStdString();
        });
        return edit;
    };
    m_priceTwo = priceField("ZWEIPREIS", "LabelZweipreis", "Zweitpreis (€):",
                            "Zweiter Preis eines Tipps in Euro; wird mit den Einstellungen "
                            "gespeichert, diese Ausgabe rechnet nicht damit",
                            12, &StoredOptions::priceTwo);
    m_priceOne = priceField("EINPREIS", "LabelEinpreis", "Einzelpreis (€):",
                            "Preis eines Tipps in Euro; wird mit den Einstellungen gespeichert, "
                            "diese Ausgabe rechnet nicht damit",
                            212, &StoredOptions::priceOne);

    // Kept between runs; the link page it switches is not part of this edition.
    m_linkPage = new QCheckBox("Linkseite aktivieren", this);
    m_linkPage->setObjectName("CheckBox21");
    m_linkPage->setGeometry(12, 184, 536, 22);
    // Hidden, yet still set by render() and written on each toggle.
    m_linkPage->hide();
    connect(m_linkPage, &QCheckBox::toggled, this,
            [this](bool on) { m_context.state().options.linkPageEnabled = on; });
}

void InternetPage::render() {
    const MainState& state = m_context.state();
    setEditText(m_url, qs(state.options.updateServer));
    // Written here, so it follows a language switch.
    m_url->setPlaceholderText(qs(ownText("z. B. http://127.0.0.1:8080")));
    setEditText(m_proxyHost, qs(state.options.proxyHost));
    setEditText(m_proxyPort, qs(state.options.proxyPort));
    // Setting the box only when it differs avoids a toggled signal when nothing has changed.
    if (m_saturdayOnly->isChecked() != state.settings.playsSaturdayOnly) {
        m_saturdayOnly->setChecked(state.settings.playsSaturdayOnly);
    }
    setEditText(m_priceTwo, qs(state.options.priceTwo));
    setEditText(m_priceOne, qs(state.options.priceOne));
    if (m_linkPage->isChecked() != state.options.linkPageEnabled) {
        m_linkPage->setChecked(state.options.linkPageEnabled);
    }
}

// The page's name also names its step buttons, name + "Zurueck" and name + "Vor". They differ in
// the flag passed to stepButton and sit left and right of the label.
DrawDigitsPage::DrawDigitsPage(PageContext& context, const QString& name, const QString& labelName,
                               std::string View::*caption, QWidget* parent)
    : ModelPage(parent), m_context(context), m_caption(caption) {
    setObjectName(name);
    stepButton(this, m_context, name + "Zurueck", true, QRect(8, 8, 24, 24));
    m_label = new QLabel(this);
    m_label->setObjectName(labelName);
    m_label->setGeometry(40, 8, 300, 24);
    stepButton(this, m_context, name + "Vor", false, QRect(348, 8, 24, 24));
}

void DrawDigitsPage::render() {
    // Shows whichever View string the member pointer given at construction chooses.
    m_label->setText(qs(m_context.state().view.*m_caption));
}

} // namespace tessaro::ui
