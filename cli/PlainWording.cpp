/*
 * Holds the table that maps each German text the command line passes to ownText to the English
 * wording its output uses when no --language is given. plainWording builds the table once and
 * returns it. usePlainWording splits it into two lists and registers them through setOwnTexts
 * under "en". main calls usePlainWording before the parser runs. Applying --language afterwards in
 * the before-command step replaces this wording with a language file's texts.
 */
#include "PlainWording.h"

#include "base/OwnText.h"

#include <string>

namespace tessaro::cli {

// Each first entry has to be the same text the commands pass to ownText. For example,
// CmdUpdate.cpp passes "Übertragung fehlgeschlagen" and "angehängt: %1", which appear here
// unchanged. The second entry keeps the same %N placeholders, so the arguments given with the
// German text fill the English one in the same places.
const std::vector<std::pair<std::string_view, std::string_view>>& plainWording() {
    // A function-local static is built on the first call only, and the language makes that first
    // initialisation thread-safe. Every entry is a string literal, so the string_views point at
    // storage that lasts the whole program and the returned reference never dangles. Entries are
    // grouped by the commands that print them. Their order carries no meaning beyond that, since
    // usePlainWording copies the pairs in sequence into two matching lists.
    static const std::vector<std::pair<std::string_view, std::string_view>> wording = {
        // Reasons for a bad CSV line.
        {"8 oder 9 Felder erwartet (date,n1,n2,n3,n4,n5,n6,bonus[,superzahl]), gefunden: %1",
         "expected 8 or 9 fields (date,n1,n2,n3,n4,n5,n6,bonus[,superzahl]), found %1"},
        {"Datum %1 liegt außerhalb des Kalenders der Ziehungsdatei (1899-12-31 .. 9999-12-31)",
         "date %1 lies outside the calendar the draw file keeps (1899-12-31 .. 9999-12-31)"},
        {"Datum %1 ist kein Datum JJJJ-MM-TT oder TT.MM.JJJJ",
         "date %1 is not a date YYYY-MM-DD or dd.mm.yyyy"},
        {"Zahl %1 kommt mehrfach vor", "number %1 appears more than once"},
        {"%1 %2 ist keine Zahl von 1 bis 49", "%1 %2 is not a number from 1 to 49"},
        {"Zusatzzahl %1 ist eine der sechs Zahlen", "bonus %1 is one of the six numbers"},
        {"Zusatzzahl %1 ist keine Zahl von 1 bis 49", "bonus %1 is not a number from 1 to 49"},
        {"Superzahl %1 ist keine Ziffer von 0 bis 9", "superzahl %1 is not a digit from 0 to 9"},
        {"die Zeile ist länger als %1 Zeichen: %2", "the line is longer than %1 characters: %2"},
        {"einem Feld in Anführungszeichen fehlt das schließende Zeichen",
         "a quoted field has no closing quote"},
        {"Datum %1 steht schon in Zeile %2", "date %1 is already on line %2"},
        {"{%1|%1 fehlerhafte Zeile|%1 fehlerhafte Zeilen}, nichts wurde eingelesen",
         "{%1|%1 bad line|%1 bad lines}, nothing was imported"},
        // The program's options and their errors.
        {"unbekannte Sprache %1; die Kürzel sind %2", "unknown language %1; the codes are %2"},
        {"unbekannte Sprache %1", "unknown language %1"},
        {"die Sprachdateien wurden nicht gefunden (%1)", "the language files were not found (%1)"},
        {"der Datenordner \"%1\" existiert nicht", "the data folder \"%1\" does not exist"},
        {"--set erwartet NAME=WERT, erhalten: \"%1\"", "--set expects NAME=VALUE, got \"%1\""},
        {"%1: \"%2\" ist kein Datum (JJJJ-MM-TT)", "%1: \"%2\" is not a date (YYYY-MM-DD)"},
        {"%1: Daten vor dem %2 können nicht gewählt werden",
         "%1: dates before %2 cannot be chosen"},
        {"--from %1 liegt nach --to %2", "--from %1 is after --to %2"},
        {"keine Ziehungsdatei unter \"%1\"; eine Historie bringt \"tessaro-cli import DATEI\" "
         "herein",
         "no draw file at \"%1\"; bring in a history with \"tessaro-cli import FILE\""},
        {"{%1|%1 beschädigter Eintrag wurde|%1 beschädigte Einträge wurden} ausgelassen "
         "(\"tessaro-cli verify\" listet sie, \"tessaro-cli repair\" entfernt sie)",
         "{%1|%1 damaged record was|%1 damaged records were} left out (\"tessaro-cli verify\" "
         "lists them, \"tessaro-cli repair\" removes them)"},
        {"die Ausgabe kann nicht geschrieben werden", "the output cannot be written"},
        // draws, import, export, verify, repair
        {"Zusatzzahl %1  Superzahl %2", "bonus %1  superzahl %2"},
        {"… und {%1|%1 weitere fehlerhafte Zeile|%1 weitere fehlerhafte Zeilen}",
         "... and %1 more bad lines"},
        {"{%1|%1 Ziehung|%1 Ziehungen} eingelesen: %2 neu, %3 ersetzt",
         "imported %1 draws: %2 added, %3 replaced"},
        {"die Ziehungen können nicht auf die Standardausgabe geschrieben werden",
         "cannot write the draws to standard output"},
        {"{%1|%1 Eintrag|%1 Einträge}, %2 beschädigt, %3 außer der Reihe, {%4|%4 Kopie|%4 "
         "Kopien}, {%5|%5 doppeltes Datum|%5 doppelte Daten}, {%6|%6 fehlender Ziehungstag|%6 "
         "fehlende Ziehungstage}",
         "%1 records, %2 damaged, %3 out of order, %4 copies, %5 doubled dates, %6 missing draw "
         "days"},
        {"die Ziehungsdatei muss repariert werden: \"tessaro-cli repair\"",
         "the draw file needs a repair: \"tessaro-cli repair\""},
        {"die Ziehungsdatei ist in Ordnung; nichts wurde geändert",
         "the draw file is sound; nothing was changed"},
        {"%1 von {%2|%2 Eintrag|%2 Einträgen} in Datumsfolge behalten; die alte Datei bleibt als "
         "\"%3\" erhalten",
         "kept %1 of %2 records in date order; the old file is kept as \"%3\""},
        // generate
        {"gesperrt", "locked"},
        {"Status: %1", "status: %1"},
        {"Zufallszustand: %1", "random state: %1"},
        {"Versuche: %1", "attempts: %1"},
        {"Chekcbox20=1: die Zahlenauswahl braucht das Fenster; generate läuft ohne sie",
         "Chekcbox20=1: the number selection list needs the window; generate runs without it"},
        // check, search
        {"Einstellung %1: \"%2\" ist nicht 0 oder 1", "setting %1: \"%2\" is not 0 or 1"},
        {"--lock: \"%1\" ist keine Reihe 1..12", "--lock: \"%1\" is not a row 1..12"},
        {"Ziehung: %1   (Zusatzzahl %2, Superzahl %3, %4, Eintrag %5)",
         "Draw: %1   (bonus %2, Superzahl %3, %4, record %5)"},
        {"Treffer %1", "hits %1"},
        {"(* Treffer, + Treffer der Zusatzzahl, ! drei oder mehr)",
         "(* hit, + bonus hit, ! three or more)"},
        {"Statistik (Treffer: ohne/mit Zusatzzahl):", "Statistik (hits: without/with bonus):"},
        {"Bestes Ergebnis: %1", "Best: %1"},
        {"Losnummer: %1", "Lot number: %1"},
        {"(Gewinn)", "(win)"},
        {"keine Ziehungen in \"%1\" gespeichert; eine Historie bringt \"tessaro-cli import "
         "DATEI\" herein",
         "no draws stored in \"%1\"; bring in a history with \"tessaro-cli import FILE\""},
        {"Reihe %1: %2 Treffer", "row %1: %2 hits"},
        // stats, backtest, similarity
        {"unbekannte Statistik \"%1\"", "unknown statistic \"%1\""},
        {"distribution braucht --tips DATEI.qtf", "distribution needs --tips FILE.qtf"},
        {"--tips gehört nur zu distribution", "--tips only goes with distribution"},
        {"--answers: \"%1\" ist weder y noch n", "--answers: \"%1\" is neither y nor n"},
        {"die Analyse endete mit \"Nein\" ohne Bericht",
         "the analysis ended on a \"No\" without a report"},
        // update, enter, delete
        {"Übertragung fehlgeschlagen", "transfer failed"},
        {"--proxy erwartet HOST:PORT, erhalten: \"%1\"", "--proxy expects HOST:PORT, got \"%1\""},
        {"kein Aktualisierungsserver: --server URL angeben (z. B. http://127.0.0.1:8080)",
         "no update server: give --server URL (e.g. http://127.0.0.1:8080)"},
        {"Ziehungen angehängt: %1", "appended %1"},
        {"{%1|%1 Tag|%1 Tage} abgefragt, {%2|%2 Ziehung|%2 Ziehungen} angehängt",
         "%1 days requested, %2 draws appended"},
        {", mit einem Fehler beendet", ", ended on an error"},
        {"die Aktualisierung endete mit einem Fehler", "the update ended on an error"},
        {"enter erwartet DATUM und sieben Zahlen: sechs Zahlen und die Zusatzzahl (und als achte "
         "die Superzahl)",
         "enter expects DATE and seven numbers: six numbers and the bonus (and the Superzahl as "
         "an eighth)"},
        {"angehängt: %1", "appended: %1"},
        {"eingefügt: %1", "inserted: %1"},
        {"korrigiert: %1", "corrected: %1"},
        {"%1 Einträge vom %2 ersetzt", "replaced %1 records of %2"},
        {"die alte Datei bleibt als \"%1\" erhalten", "the old file is kept as \"%1\""},
        {"{%1|%1 Eintrag|%1 Einträge} vom %2 gelöscht", "deleted {%1|%1 record|%1 records} of %2"},
        // odds, wheel
        {"Verschiedene vollständige Reihen: %1 (von %2 gelesenen Reihenzeilen)",
         "Different complete rows: %1 (of %2 row lines read)"},
        {"Ausgänge: %1 (alle sechs aus 49 mit jeder Zusatzzahl)",
         "Outcomes: %1 (every six of 49 with each bonus number)"},
        {"Gewinnklasse", "class"},
        {"diese Reihen", "these rows"},
        {"Zufällige Reihen", "random rows"},
        {"gesamt", "any"},
        {"Gewinnreihen je Ziehung (Mittel): %1 (Zufallsreihen: %2)",
         "Winning rows per draw (mean): %1 (random rows: %2)"},
        {"--full bildet jede Sechserreihe; es nimmt kein --guarantee und kein --if",
         "--full builds every row of six; it takes no --guarantee or --if"},
        {"die Garantie mit --guarantee T --if M angeben, oder --full",
         "give the guarantee with --guarantee T --if M, or --full"},
        {"--seconds: %1 ist keine Zahl von Sekunden über 0 und bis 3600",
         "--seconds: %1 is not a number of seconds above 0 and up to 3600"},
        {"--out: der Ordner %1 kann nicht angelegt werden",
         "--out: the folder %1 cannot be created"},
        {"--out: %1 gibt es schon; einen Ordner ohne Systemdateien wählen",
         "--out: %1 exists already; choose a folder without wheel files"},
        {"Zahlen (%1):%2", "Numbers (%1):%2"},
        {"Volles System: jede Sechserreihe der Zahlen",
         "Full wheel: every row of six of the numbers"},
        {"Garantie: %1 bei %2 (geprüft für alle %2 der Zahlen)",
         "Guarantee: %1 if %2 (checked for every %2 of the numbers)"},
        {"Reihen: %1", "Rows: %1"},
        {"gierig: %1, untere Schranke: %2", "greedy: %1, lower bound: %2"},
        {"bestes veröffentlichtes: %1", "best published: %1"},
        {"Scheine zu zwölf Reihen: %1", "Sheets of twelve rows: %1"},
        {"Gespeichert: %1", "Saved %1"},
    };
    // Returns the same vector on every call, so callers may keep the reference.
    return wording;
}

// Must run before any command prints, which main does before registering the commands. Calling it
// again registers the same lists once more.
void usePlainWording() {
    // Two parallel lists: position i of the German list and position i of the plain list come from
    // the same pair. A key at index 3 therefore maps to the text at index 3.
    std::vector<std::string> german;
    std::vector<std::string> plain;
    // The views are copied into std::string because setOwnTexts takes vectors of strings.
    for (const auto& [key, text] : plainWording()) {
        german.emplace_back(key);
        plain.emplace_back(text);
    }
    // "en" is the language tag given with the plain wording. When --language is handled, it
    // replaces these texts with that language's.
    setOwnTexts(german, plain, "en");
}

} // namespace tessaro::cli
