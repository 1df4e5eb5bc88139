#include "model/DrawEntry.h"

#include "base/OwnText.h"
#include "base/Text.h"
#include "history/History.h"
#include "model/CurrentDraw.h"
#include "model/DateWindow.h"
#include "model/Evaluation.h"
#include "model/Files.h"
#include "model/Wording.h"

#include <cmath>
#include <utility>

namespace tessaro {

namespace {

/// A rewrite does not carry over Wednesday records dated before this day; it asks before it
/// drops them.
DayNumber wednesdayCutoff() {
    return dayNumber(1986, 6, 4);
}

/// The history a manual change works on. A missing or empty file is an error: there is no
/// draw to start from or to delete.
Status loadForChange(MainState& state, History& history) {
    const DrawFile file = state.files.drawFile();
    if (!file.exists()) {
        return Status::Error(ownText("Die Ziehungsdatei \"%1\" fehlt. Laden Sie zuerst Ziehungen "
                                     "(Aktualisieren, Importieren oder Beispieldaten).",
                                     {quoteInput(file.path(), kQuotedPathChars)}));
    }
    if (Status s = History::load(file, history); !s) {
        return s;
    }
    if (history.storedRecords().empty()) {
        return Status::Error(ownText("Es sind noch keine Ziehungen gespeichert. Laden Sie zuerst "
                                     "Ziehungen (Aktualisieren, Importieren oder Beispieldaten)."));
    }
    return Status::Ok();
}

DrawEntryForm formOf(const DrawRecord& anchor) {
    DrawEntryForm form;
    form.date = anchor.date;
    for (size_t i = 0; i < 6; ++i) {
        form.numbers[i] = anchor.numbers[i];
    }
    form.bonus = anchor.bonus;
    form.superDigit = anchor.superDigit;
    for (size_t i = 0; i < form.spiel77Digits.size(); ++i) {
        form.spiel77Digits[i] = std::to_string(anchor.spiel77Digits[i]);
    }
    for (size_t i = 0; i < form.super6Digits.size(); ++i) {
        form.super6Digits[i] = std::to_string(anchor.super6Digits[i]);
    }
    return form;
}

/// The field as the entry window labels it.
std::string fieldName(DrawField field, size_t position) {
    switch (field) {
    case DrawField::Date:
        return ownText("Datum");
    case DrawField::Number:
        return ownText("%1. Zahl", {std::to_string(position + 1)});
    case DrawField::Bonus:
        return ownText("Zusatzzahl");
    case DrawField::SuperDigit:
        return ownText("Superzahl");
    case DrawField::Spiel77:
        return ownText("Spiel 77");
    case DrawField::Super6:
        return ownText("Super 6");
    }
    return {};
}

EntryProblem problem(DrawField field, size_t position, const std::string& what) {
    return {field, position, fieldName(field, position) + ": " + what};
}

/// A whole number of the form as a byte of the record; values no byte holds are out of every
/// range the rule allows and are refused before they are narrowed.
std::optional<EntryProblem> inRange(int32_t value, int32_t low, int32_t high, DrawField field,
                                    size_t position) {
    if (value < low || value > high) {
        return problem(field, position,
                       ownText("%1 liegt nicht in %2..%3",
                               {std::to_string(value), std::to_string(low), std::to_string(high)}));
    }
    return std::nullopt;
}

std::optional<EntryProblem> readDigits(std::span<const std::string> texts,
                                       std::span<uint8_t> digits, DrawField field) {
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto value = toInt(texts[i]);
        if (!value || *value < 0 || *value > 9) {
            return problem(field, i,
                           ownText("\"%1\" ist keine Ziffer 0..9", {quoteInput(texts[i], 20)}));
        }
        digits[i] = static_cast<uint8_t>(*value);
    }
    return std::nullopt;
}

/// The record the form describes, numbers in the order of the fields; Reserved from the
/// anchor. Or the first value that cannot be stored.
std::optional<EntryProblem> unsortedRecordOf(const DrawEntryForm& form, const DrawRecord& anchor,
                                             DrawRecord& record) {
    record = anchor;
    record.date = std::floor(form.date);
    for (size_t i = 0; i < form.numbers.size(); ++i) {
        if (auto p = inRange(form.numbers[i], 1, 49, DrawField::Number, i)) {
            return p;
        }
        record.numbers[i] = static_cast<uint8_t>(form.numbers[i]);
    }
    if (auto p = inRange(form.bonus, 1, 49, DrawField::Bonus, 0)) {
        return p;
    }
    record.bonus = static_cast<uint8_t>(form.bonus);
    if (auto p = inRange(form.superDigit, 0, 9, DrawField::SuperDigit, 0)) {
        return p;
    }
    record.superDigit = static_cast<uint8_t>(form.superDigit);
    if (auto p = readDigits(form.spiel77Digits, record.spiel77Digits, DrawField::Spiel77)) {
        return p;
    }
    if (auto p = readDigits(form.super6Digits, record.super6Digits, DrawField::Super6)) {
        return p;
    }
    // The rule every writer and the health check share decides the rest: a real date, six
    // different numbers, a bonus that is none of them.
    if (const std::vector<DrawFault> faults = drawFaults(record); !faults.empty()) {
        return problem(faults.front().field, faults.front().position, faults.front().what);
    }
    return std::nullopt;
}

/// The record the form describes, numbers sorted, or the error naming the field.
Status recordOf(const DrawEntryForm& form, const DrawRecord& anchor, DrawRecord& record) {
    if (const auto p = unsortedRecordOf(form, anchor, record)) {
        return Status::Error(p->message);
    }
    auto& n = record.numbers;
    // Exchange sort, as the entry window has always sorted.
    for (size_t i = 0; i < 6; ++i) {
        for (size_t j = i; j < 6; ++j) {
            if (n[j] < n[i]) {
                std::swap(n[i], n[j]);
            }
        }
    }
    return Status::Ok();
}

/// The anchor of an entry: the first sound record dated `chosen`, else the latest sound record
/// (a damaged one only when there is no other).
const DrawRecord& anchorOf(std::span<const DrawRecord> stored, DayNumber chosen) {
    const DrawRecord* latest = nullptr;
    for (const DrawRecord& r : stored) {
        if (!isSoundRecord(r)) {
            continue;
        }
        if (r.date == chosen) {
            return r;
        }
        latest = &r;
    }
    return latest != nullptr ? *latest : stored.back();
}

/// The latest date stored in a sound record (0 when there is none).
DayNumber latestDate(std::span<const DrawRecord> stored) {
    DayNumber latest = 0;
    for (const DrawRecord& r : stored) {
        if (isSoundRecord(r)) {
            latest = std::max(latest, r.date);
        }
    }
    return latest;
}

/// Asks whether a rewrite may drop old Wednesday draws.
bool mayDropWednesdays(MainState& state, size_t dropped) {
    const std::string count = dropped == 1
                                  ? ownText("eine Mittwochsziehung")
                                  : ownText("%1 Mittwochsziehungen", {std::to_string(dropped)});
    return state.host->askYesNo(
        ownText("Beim Speichern fallen %1 vor dem 04.06.1986 aus der Ziehungsdatei weg (solche "
                "Ziehungen werden beim Umschreiben der Datei nicht übernommen). Die alte Datei "
                "bleibt als Kopie erhalten. Trotzdem speichern?",
                {count}),
        ownText("Ziehung speichern"));
}

} // namespace

std::string droppedWednesdaysNotice(size_t dropped) {
    return dropped == 1 ? ownText("Eine Mittwochsziehung vor dem 04.06.1986 entfernt")
                        : ownText("%1 Mittwochsziehungen vor dem 04.06.1986 entfernt",
                                  {std::to_string(dropped)});
}

std::string drawForQuestion(const DrawRecord& record, const WeekdayNames& names) {
    std::string text = formatShortWeekday(record.date, names) + " ";
    for (const uint8_t n : record.numbers) {
        text += " " + std::to_string(n);
    }
    return text + ", " + ownText("Zusatzzahl %1", {std::to_string(record.bonus)});
}

std::optional<EntryProblem> checkDrawEntry(const DrawEntryForm& form) {
    DrawRecord record;
    return unsortedRecordOf(form, DrawRecord{}, record);
}

std::vector<DrawRecord> mergeEnteredDraw(std::span<const DrawRecord> stored,
                                         const DrawRecord& entered, size_t& replaced,
                                         size_t& dropped) {
    std::vector<DrawRecord> out;
    out.reserve(stored.size() + 1);
    replaced = dropped = 0;
    bool inserted = false;
    for (const DrawRecord& r : stored) {
        if (r.date < wednesdayCutoff() && isWednesday(r.date)) {
            ++dropped;
            continue;
        }
        if (r.date >= entered.date && !inserted) {
            out.push_back(entered);
            inserted = true;
        }
        if (r.date != entered.date) {
            out.push_back(r);
        } else {
            ++replaced;
        }
    }
    if (!inserted) {
        // Only dropped records followed the entered date: it still belongs at the end.
        out.push_back(entered);
    }
    return out;
}

Status onEnterDraw(MainState& state, EntryResult* resultOut) {
    EntryResult local;
    EntryResult& result = resultOut ? *resultOut : local;
    result = {};
    History history;
    if (Status s = loadForChange(state, history); !s) {
        return s;
    }
    // Damaged records stay as they are: only a repair removes them.
    const std::span<const DrawRecord> records = history.storedRecords();
    const DrawRecord& anchor =
        anchorOf(records, std::nearbyint(state.window.chosenDatePicker.date));
    const DayNumber anchorDate = anchor.date;
    state.window.windowStart = anchorDate;

    DrawEntryForm form = formOf(anchor);
    Status status = Status::Ok();
    DayNumber shown = anchorDate;
    if (state.host->showDrawEntry(form) == ModalResult::Ok) {
        DrawRecord entered;
        status = recordOf(form, anchor, entered);
        if (status) {
            result.record = entered;
            const DrawFile file = state.files.drawFile();
            std::vector<DrawRecord> next;
            if (entered.date > latestDate(records)) {
                next.assign(records.begin(), records.end());
                next.push_back(entered);
                status = file.append({&entered, 1});
                result.change = EntryChange::Appended;
            } else {
                next =
                    mergeEnteredDraw(records, entered, result.replaced, result.droppedWednesdays);
                result.change =
                    result.replaced > 0 ? EntryChange::Corrected : EntryChange::Inserted;
                if (result.droppedWednesdays > 0) {
                    if (!mayDropWednesdays(state, result.droppedWednesdays)) {
                        result = {};
                        next.clear();
                    } else {
                        status = backupDrawFile(file, state.today(), result.backupPath);
                    }
                }
                if (status && result.change != EntryChange::None) {
                    status =
                        file.rewrite(next, state.files.dataFolder + state.files.drawFileName + "~");
                }
            }
            if (status && result.change != EntryChange::None) {
                history = History(std::move(next));
                shown = entered.date;
                // The window closes on OK: the message line says what became of the draw.
                state.setStatus(
                    1, result.droppedWednesdays > 0
                           ? droppedWednesdaysNotice(result.droppedWednesdays)
                           : ownText("Ziehung vom %1 gespeichert", {formatDate(entered.date)}));
            } else if (!status) {
                const std::string backup = result.backupPath;
                result = {};
                result.backupPath = backup;
            }
        }
    }
    // The view moves to the draw just stored; otherwise it goes back to the anchor.
    if (!state.window.chosenDatePicker.set(shown)) {
        (void)state.window.chosenDatePicker.set(anchorDate);
    }
    evaluateChosenDraw(state, history);
    return status;
}

Status deleteCurrentDraw(MainState& state, size_t* removedOut, std::string* backupOut) {
    if (removedOut) {
        *removedOut = 0;
    }
    History history;
    if (Status s = loadForChange(state, history); !s) {
        return s;
    }
    const std::span<const DrawRecord> records = history.storedRecords();
    std::vector<DrawRecord> kept;
    kept.reserve(records.size());
    const DrawRecord* first = nullptr;
    for (const DrawRecord& r : records) {
        if (r.date != state.draw.date) {
            kept.push_back(r);
        } else if (first == nullptr) {
            first = &r;
        }
    }
    const size_t removed = records.size() - kept.size();
    if (removed > 0) {
        const std::string what = drawForQuestion(*first, state.wording.weekdayNames);
        const std::string question =
            removed == 1
                ? ownText("Die Ziehung vom %1 löschen? Die alte Datei bleibt als Kopie erhalten.",
                          {what})
                : ownText("Die %1 Ziehungen vom %2 löschen? Die alte Datei bleibt als Kopie "
                          "erhalten.",
                          {std::to_string(removed), what});
        if (!state.host->askYesNo(question, ownText("Ziehung löschen"))) {
            evaluateChosenDraw(state, history);
            return Status::Ok();
        }
        BusyCursor busy(*state.host);
        const DrawFile file = state.files.drawFile();
        std::string backup;
        Status s = backupDrawFile(file, state.today(), backup);
        if (s) {
            s = file.rewrite(kept, state.files.dataFolder + "Zahlen.da~");
        }
        if (!s) {
            evaluateChosenDraw(state, history);
            return s;
        }
        if (removedOut) {
            *removedOut = removed;
        }
        if (backupOut) {
            *backupOut = backup;
        }
        state.setStatus(1, ownText("Ziehung vom %1 gelöscht; Kopie der alten Datei: %2",
                                   {formatDate(state.draw.date), backup}));
        history = History(std::move(kept));
    }
    evaluateChosenDraw(state, history);
    return Status::Ok();
}

} // namespace tessaro
