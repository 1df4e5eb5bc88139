/*
 * Words errno values and transfer failures from one ordered table. The table holds 18 errno
 * entries, then five transfer problems, then the generic "Systemfehler" line. A process-wide copy
 * of the wordings starts in German and is replaced line by line per language. The position of each
 * entry ties an errno or TransferProblem to its text line.
 */
#include "base/SystemError.h"

#include "base/OwnText.h"
#include "base/Text.h"

#include <cerrno>
#include <cstddef>
#include <iterator>
#include <string>

namespace tessaro {

namespace {

struct Wording {
    // errnum is matched only within the errno section.
    int errnum; ///< 0 for the transfer problems and the last line
    const char* german;
};

// The order is the line order of the language files.
constexpr Wording kWordings[] = {
    {ENOENT, "Datei oder Ordner nicht gefunden"},
    {EACCES, "Zugriff verweigert"},
    {EPERM, "Vorgang nicht erlaubt"},
    {ENOSPC, "Kein Platz mehr auf dem Datenträger"},
    {EDQUOT, "Speicherkontingent des Benutzers erschöpft"},
    {EROFS, "Der Datenträger ist schreibgeschützt"},
    {EISDIR, "Das ist ein Ordner, keine Datei"},
    {ENOTDIR, "Ein Teil des Pfades ist kein Ordner"},
    {EEXIST, "Die Datei gibt es schon"},
    {EIO, "Ein-/Ausgabefehler des Datenträgers"},
    {EMFILE, "Zu viele offene Dateien"},
    {ENAMETOOLONG, "Der Dateiname ist zu lang"},
    {EFBIG, "Die Datei ist zu groß"},
    {ELOOP, "Zu viele symbolische Verknüpfungen"},
    {EBUSY, "Die Datei ist in Benutzung"},
    {EAGAIN, "Die Datei ist gerade gesperrt"},
    {EXDEV, "Verschieben über Datenträgergrenzen nicht möglich"},
    {ENOMEM, "Nicht genug Arbeitsspeicher"},
    {0, "Der Server wurde nicht gefunden"},
    {0, "Keine Verbindung zum Server möglich"},
    {0, "Der Server hat nicht rechtzeitig geantwortet"},
    {0, "Die Antwort des Servers ist zu groß"},
    {0, "Die Übertragung ist fehlgeschlagen"},
    {0, "Systemfehler"},
};
constexpr size_t kCount = std::size(kWordings);
// With 24 entries, the transfer lines start at index 18 and the generic line is index 23.
constexpr size_t kFirstTransfer = kCount - 6;
constexpr size_t kUnknown = kCount - 1;

std::vector<std::string>& current() {
    // Starts as a copy of the German list, so every index below kCount exists even before any
    // language is set.
    static std::vector<std::string> texts = germanSystemErrorTexts();
    return texts;
}

} // namespace

const std::vector<std::string>& germanSystemErrorTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (const Wording& w : kWordings) {
            t.emplace_back(w.german);
        }
        return t;
    }();
    return texts;
}

void setSystemErrorTexts(const std::vector<std::string>& lines) {
    std::vector<std::string>& texts = current();
    // Exactly kCount lines are taken; extra lines in the file are ignored.
    for (size_t i = 0; i < kCount; ++i) {
        texts[i] = i < lines.size() && !lines[i].empty() ? lines[i] : kWordings[i].german;
    }
}

std::string systemErrorText(int errnum) {
    // EWOULDBLOCK and EAGAIN may share a value; the table holds EAGAIN.
    const int key = errnum == EWOULDBLOCK ? EAGAIN : errnum;
    // Only the errno section is searched, so errnum 0 never matches a transfer line and falls to
    // the generic wording.
    for (size_t i = 0; i < kFirstTransfer; ++i) {
        if (kWordings[i].errnum == key) {
            return current()[i];
        }
    }
    // Example: errno 999 with no entry gives "Systemfehler 999".
    return current()[kUnknown] + " " + std::to_string(errnum);
}

std::string transferErrorText(TransferProblem problem) {
    return current()[kFirstTransfer + static_cast<size_t>(problem)];
}

std::string tooManyRedirectsText(long maxRedirects) {
    return ownText("Der Server leitet immer weiter (mehr als %1 Weiterleitungen)",
                   {std::to_string(maxRedirects)});
}

std::string refusedRedirectText(const std::string& target) {
    // The target is cut to 200 characters by quoteInput.
    return target.empty()
               ? ownText("Die Adresse ist keine HTTP- oder HTTPS-Adresse")
               : ownText("Der Server leitet auf \"%1\" weiter; abgerufen wird nur über HTTP und "
                         "HTTPS",
                         {quoteInput(target, 200)});
}

} // namespace tessaro
