#include "model/DrawEntry.h"

#include "base/OwnText.h"
#include "base/Text.h"
#include "history/History.h"
#include "model/Evaluation.h"

#include <cmath>
#include <utility>

namespace tessaro {

namespace {

/// A rewrite does not carry over Wednesday records dated before this day; how many it dropped
/// is reported, so it never happens unnoticed.
DayNumber wednesdayCutoff() {
    return dayNumber(1986, 6, 4);
}

/// The history a manual change works on. A missing or empty file is an error: there is no
/// draw to start from or to delete.
Status loadForChange(MainState& state, History& history) {
    const DrawFile file = state.drawFile();
    if (!file.exists()) {
        return Status::Error(ownText("Die Ziehungsdatei \"%1\" fehlt. Laden Sie zuerst Ziehungen "
                                     "(Aktualisieren, Importieren oder Beispieldaten).",
                                     {file.path()}));
    }
    if (Status s = History::load(file, history); !s) {
        return s;
    }
    if (history.empty()) {
        return Status::Error(ownText("Es sind noch keine Ziehungen gespeichert. Laden Sie zuerst "
                                     "Ziehungen (Aktualisieren, Importieren oder Beispieldaten)."));
    }
    return Status::Ok();
}

DrawEntryForm formOf(const DrawRecord& anchor) {
    DrawEntryForm form;
    form.DateTimePicker1 = anchor.Date;
    for (size_t i = 0; i < 6; ++i) {
        form.numbers[i] = anchor.Numbers[i];
    }
    form.Edit7 = anchor.Bonus;
    form.Edit8 = anchor.SuperDigit;
    for (size_t i = 0; i < form.S77.size(); ++i) {
        form.S77[i] = std::to_string(anchor.Spiel77Digits[i]);
    }
    for (size_t i = 0; i < form.SS.size(); ++i) {
        form.SS[i] = std::to_string(anchor.Super6Digits[i]);
    }
    return form;
}

Status readDigit(const std::string& text, const char* what, uint8_t& digit) {
    const auto value = toInt(text);
    if (!value || *value < 0 || *value > 9) {
        return Status::Error(ownText("%1: \"%2\" ist keine Ziffer 0..9", {what, text}));
    }
    digit = static_cast<uint8_t>(*value);
    return Status::Ok();
}

/// The record the form describes, numbers sorted; Reserved comes from the anchor.
Status recordOf(const DrawEntryForm& form, const DrawRecord& anchor, DrawRecord& record) {
    record = anchor;
    record.Date = std::floor(form.DateTimePicker1);
    if (!(record.Date > 0)) {
        return Status::Error(ownText("Das Datum der Ziehung ist ungültig"));
    }
    for (int32_t n : form.numbers) {
        if (n < 1 || n > 49) {
            return Status::Error(ownText("Die Zahl %1 liegt nicht in 1..49", {std::to_string(n)}));
        }
    }
    if (form.Edit7 < 1 || form.Edit7 > 49) {
        return Status::Error(
            ownText("Die Zusatzzahl %1 liegt nicht in 1..49", {std::to_string(form.Edit7)}));
    }
    if (form.Edit8 < 0 || form.Edit8 > 9) {
        return Status::Error(
            ownText("Die Superzahl %1 liegt nicht in 0..9", {std::to_string(form.Edit8)}));
    }
    std::array<int32_t, 6> n = form.numbers;
    // Exchange sort, as the entry window has always sorted.
    for (size_t i = 0; i < 6; ++i) {
        for (size_t j = i; j < 6; ++j) {
            if (n[j] < n[i]) {
                std::swap(n[i], n[j]);
            }
        }
    }
    for (size_t i = 0; i < 6; ++i) {
        record.Numbers[i] = static_cast<uint8_t>(n[i]);
    }
    record.Bonus = static_cast<uint8_t>(form.Edit7);
    record.SuperDigit = static_cast<uint8_t>(form.Edit8);
    for (size_t i = 0; i < form.S77.size(); ++i) {
        if (Status s = readDigit(form.S77[i], "Spiel 77", record.Spiel77Digits[i]); !s) {
            return s;
        }
    }
    for (size_t i = 0; i < form.SS.size(); ++i) {
        if (Status s = readDigit(form.SS[i], "Super 6", record.Super6Digits[i]); !s) {
            return s;
        }
    }
    return Status::Ok();
}

void reportDropped(MainState& state, size_t dropped) {
    if (dropped > 0) {
        state.setStatus(1, droppedWednesdaysNotice(dropped));
    }
}

} // namespace

std::string droppedWednesdaysNotice(size_t dropped) {
    return dropped == 1 ? ownText("Eine Mittwochsziehung vor dem 04.06.1986 entfernt")
                        : ownText("%1 Mittwochsziehungen vor dem 04.06.1986 entfernt",
                                  {std::to_string(dropped)});
}

std::vector<DrawRecord> mergeEnteredDraw(std::span<const DrawRecord> stored,
                                         const DrawRecord& entered, size_t& replaced,
                                         size_t& dropped) {
    std::vector<DrawRecord> out;
    out.reserve(stored.size() + 1);
    replaced = dropped = 0;
    bool inserted = false;
    for (const DrawRecord& r : stored) {
        if (r.Date < wednesdayCutoff() && isWednesday(r.Date)) {
            ++dropped;
            continue;
        }
        if (r.Date >= entered.Date && !inserted) {
            out.push_back(entered);
            inserted = true;
        }
        if (r.Date != entered.Date) {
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

Status BitBtn8Click(MainState& state, EntryResult* resultOut) {
    EntryResult local;
    EntryResult& result = resultOut ? *resultOut : local;
    result = {};
    History history;
    if (Status s = loadForChange(state, history); !s) {
        return s;
    }
    const std::span<const DrawRecord> records = history.records();
    const DayNumber chosen = std::nearbyint(state.DateTimePicker1.date);
    const DrawRecord* anchor = &records.back();
    for (const DrawRecord& r : records) {
        if (r.Date == chosen) {
            anchor = &r;
            break;
        }
    }
    const DayNumber anchorDate = anchor->Date;
    state.aktDatum = anchorDate;

    DrawEntryForm form = formOf(*anchor);
    Status status = Status::Ok();
    if (state.host->showDrawEntry(form) == ModalResult::Ok) {
        DrawRecord entered;
        status = recordOf(form, *anchor, entered);
        if (status) {
            result.record = entered;
            const DrawFile file = state.drawFile();
            if (entered.Date > records.back().Date) {
                status = file.append({&entered, 1});
                if (status) {
                    std::vector<DrawRecord> next(records.begin(), records.end());
                    next.push_back(entered);
                    history = History(std::move(next));
                    result.change = EntryChange::Appended;
                }
            } else {
                std::vector<DrawRecord> next =
                    mergeEnteredDraw(records, entered, result.replaced, result.droppedWednesdays);
                status = file.rewrite(next, state.Home + state.ZahlenFile + "~");
                if (status) {
                    history = History(std::move(next));
                    result.change =
                        result.replaced > 0 ? EntryChange::Corrected : EntryChange::Inserted;
                    reportDropped(state, result.droppedWednesdays);
                } else {
                    result.replaced = result.droppedWednesdays = 0;
                }
            }
        }
    }
    (void)state.DateTimePicker1.set(anchorDate);
    SpeedButton5Click(state, history);
    return status;
}

Status BitBtn4Click(MainState& state, size_t* removedOut) {
    BusyCursor busy(*state.host);
    History history;
    if (Status s = loadForChange(state, history); !s) {
        return s;
    }
    std::vector<DrawRecord> kept;
    kept.reserve(history.size());
    for (const DrawRecord& r : history.records()) {
        if (r.Date != state.Datum1) {
            kept.push_back(r);
        }
    }
    const size_t removed = history.size() - kept.size();
    if (removedOut) {
        *removedOut = removed;
    }
    if (removed > 0) {
        if (Status s = state.drawFile().rewrite(kept, state.Home + "Zahlen.da~"); !s) {
            if (removedOut) {
                *removedOut = 0;
            }
            SpeedButton5Click(state, history);
            return s;
        }
        history = History(std::move(kept));
    }
    SpeedButton5Click(state, history);
    return Status::Ok();
}

} // namespace tessaro
