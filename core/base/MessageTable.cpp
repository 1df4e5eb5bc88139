/*
 * Serves the run-time texts by index from a vector that starts as a copy of the German defaults.
 * Lookups outside the table give an empty string instead of failing.
 */
#include "base/MessageTable.h"

namespace tessaro {

// Copies the shared defaults, so replace() never alters what germanDefaults() returns.
MessageTable::MessageTable() : m_lines(germanDefaults()) {}

const std::string& MessageTable::get(int index) const {
    // A static empty string lets an out-of-range lookup still return a reference that stays valid.
    static const std::string empty;
    // Negative indices are checked before the cast, because -1 would become the largest size_t.
    if (index < 0 || static_cast<size_t>(index) >= m_lines.size()) {
        return empty;
    }
    return m_lines[static_cast<size_t>(index)];
}

// Built once on first use and shared by every table; the position in the list is the message
// index.
const std::vector<std::string>& MessageTable::germanDefaults() {
    // Empty lines are reserved indices; trailing blanks are part of the texts.
    static const std::vector<std::string> lines = {
        "Zahlenverteilung",
        "Ziehungen",
        "Quersumme",
        "Wie oft wurden die einzelnen Superzahlen gezogen?",
        "Bei wievielen Zahlen Übereinstellung stoppen?",
        "Tipp-Test",
        "Ein Treffer gefunden am :",
        "Weiter?",
        "Ziehung gefunden",
        "Paare",
        "gefunden",
        "Dreier",
        "Schein Nr ",
        "Quersummenverteilung",
        "Quersumme",
        "Vierer",
        "Stoppen",
        "Berechnung der ",
        "Paarbildung",
        "Dreiergruppenbildung",
        "Vierergruppenbildung",
        "aussehenden Zahlen",
        "benachbarten Zahlen der letzten Ziehung",
        "Beginn der Tippberechnung",
        "Tipp",
        "Ändern Sie die Parameter um 12 Tipps zuberechnen",
        "Tipps wurden neu berechnet",
        "",
        "Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?",
        "Zahlenverteilung des Tippes",
        "Ihre Glückszahl",
        "Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!",
        "Ihre Glückzahl ist jetzt die ",
        "Aktuelle Einstellung brachten für Sa. bzw. Mi.",
        "Fehler bei Eingabe der Zufallszahl",
        "",
        "Zahlen für Berechnung wählen",
        "Lottoschein Online Abgabe",
        "Welche Superzahl wurde am längsten nicht gezogen?",
        "Ziehungsergebnis vergleichen",
        "Treffer von Ziehungen in der Datenbank",
        "Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen",
        "Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen",
        "Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen",
        "Anzahl der Primzahlen pro Tipp bei",
        "waren Primzahlen",
        "Anzahl der ungeraden Zahlen pro Tipp bei",
        "waren Ungerade",
        "Anzahl der geraden Zahlen pro Tipp bei",
        "waren Gerade",
        "Sollen alle Tipps gelöscht werden??",
        "Alle Tipps löschen?",
        "",
        "",
        "Scheinnummer?",
        "die Datei für die Tippübergabe konnte nicht angelegt werden. Überprüfen Sie die "
        "Zugriffsrechte des Programmes oder starten Sie als Administrator",
    };
    // The last entry is two adjacent literals joined into one string, so the list has 56 entries,
    // indices 0 to 55.
    return lines;
}

} // namespace tessaro
