/*
 * Builds the draw file's health report for the window from one read of the file. readHealth
 * supplies records and findings to both entry points. drawFileHealthNote turns the findings into
 * one status-bar sentence. showDrawFileFindings lists every finding and, after a yes, repairs the
 * file and reports the result in status panel 1. A missing draw file is not an error: it reads as
 * an empty file.
 */
#include "model/DrawFileHealth.h"

#include "base/OwnText.h"
#include "history/DrawCheck.h"
#include "model/Files.h"
#include "model/Wording.h"

namespace tessaro {

namespace {

// A missing file clears the records, resets the health to its defaults and returns Ok, so callers
// go on as after an ordinary read.
Status readHealth(MainState& state, std::vector<DrawRecord>& records, DrawFileHealth& health) {
    const DrawFile file = state.files.drawFile();
    if (!file.exists()) {
        records.clear();
        health = {};
        return Status::Ok();
    }
    return checkDrawFile(file, records, health);
}

} // namespace

std::string drawFileHealthNote(MainState& state) {
    std::vector<DrawRecord> records;
    DrawFileHealth health;
    // A failed read also gives "", like a healthy file, so the note only ever describes a file
    // that was read.
    if (!readHealth(state, records, health) || health.healthy()) {
        return {};
    }
    // Each damaged, out-of-order and copied entry counts once; trailing bytes add one, however
    // many there are. For example, 2 damaged, 1 out of order, no copies and 5 trailing bytes give
    // bad = 4 and damaged = 2, which selects the last sentence ("4 … die 2 beschädigten").
    const size_t bad = health.damaged.size() + health.outOfOrder.size() + health.copies.size() +
                       (health.trailingBytes > 0 ? 1 : 0);
    const size_t damaged = health.damaged.size();
    const std::string button = ownText("(Schaltfläche \"Ziehungsdatei prüfen\")");
    // Damaged records are left out of every analysis: the note says how many.
    if (damaged == 0) {
        // No damaged record, so no record is left out of an analysis; the sentence only counts the
        // faulty entries, in the singular for exactly one.
        return (bad == 1 ? ownText("Die Ziehungsdatei hat einen fehlerhaften Eintrag")
                         : ownText("Die Ziehungsdatei hat %1 fehlerhafte Einträge",
                                   {std::to_string(bad)})) +
               " " + button;
    }
    // Every finding is a damaged record, so the count and the "left out" remark refer to the same
    // entries.
    if (damaged == bad) {
        return (damaged == 1 ? ownText("Die Ziehungsdatei hat einen beschädigten Eintrag; alle "
                                       "Auswertungen lassen ihn aus")
                             : ownText("Die Ziehungsdatei hat %1 beschädigte Einträge; alle "
                                       "Auswertungen lassen sie aus",
                                       {std::to_string(damaged)})) +
               " " + button;
    }
    return ownText("Die Ziehungsdatei hat %1 fehlerhafte Einträge; alle Auswertungen lassen die %2 "
                   "beschädigten davon aus",
                   {std::to_string(bad), std::to_string(damaged)}) +
           " " + button;
}

Status showDrawFileFindings(MainState& state) {
    std::vector<DrawRecord> records;
    DrawFileHealth health;
    // A read error is returned before any dialog appears.
    if (Status s = readHealth(state, records, health); !s) {
        return s;
    }
    std::string text;
    for (const std::string& line : describeHealth(health, 20, state.wording.weekdayNames)) {
        text += line + "\n";
    }
    // A healthy file gets a plain message with the draw count and no repair question.
    if (health.healthy()) {
        state.host->showMessage(text + ownText("%1 Ziehungen, die Ziehungsdatei ist in Ordnung.",
                                               {std::to_string(records.size())}));
        return Status::Ok();
    }
    if (!state.host->askYesNo(text + "\n" +
                                  ownText("Soll die Ziehungsdatei repariert werden? Die "
                                          "fehlerhaften Einträge werden entfernt, die alte Datei "
                                          "bleibt als Kopie."),
                              ownText("Ziehungsdatei prüfen"))) {
        // Answering no leaves the file untouched and is not an error.
        return Status::Ok();
    }
    RepairResult result;
    if (Status s = repairDrawFile(state.files.drawFile(), state.today(), result); !s) {
        return s;
    }
    // The repair's own counts and backup path go to status panel 1, so the user can find the kept
    // copy.
    state.setStatus(1, ownText("Ziehungsdatei repariert: %1 von %2 Einträgen behalten, Kopie: %3",
                               {std::to_string(result.kept), std::to_string(result.before),
                                result.backupPath}));
    return Status::Ok();
}

} // namespace tessaro
