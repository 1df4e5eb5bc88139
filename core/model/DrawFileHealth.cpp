#include "model/DrawFileHealth.h"

#include "history/DrawCheck.h"

namespace tessaro {

namespace {

Status readHealth(MainState& state, std::vector<DrawRecord>& records, DrawFileHealth& health) {
    const DrawFile file = state.drawFile();
    if (!file.exists()) {
        records.clear();
        health = {};
        return Status::Ok();
    }
    if (Status s = file.readAll(records); !s) {
        return s;
    }
    health = checkDraws(records);
    return Status::Ok();
}

} // namespace

std::string drawFileHealthNote(MainState& state) {
    std::vector<DrawRecord> records;
    DrawFileHealth health;
    if (!readHealth(state, records, health) || health.healthy()) {
        return {};
    }
    const size_t bad = health.damaged.size() + health.outOfOrder.size() + health.copies.size();
    return "Die Ziehungsdatei hat " + std::to_string(bad) +
           (bad == 1 ? " fehlerhaften Eintrag" : " fehlerhafte Einträge") +
           " (Schaltfläche \"Ziehungsdatei prüfen\")";
}

Status showDrawFileFindings(MainState& state) {
    std::vector<DrawRecord> records;
    DrawFileHealth health;
    if (Status s = readHealth(state, records, health); !s) {
        return s;
    }
    std::string text;
    for (const std::string& line : describeHealth(health, 20)) {
        text += line + "\n";
    }
    if (health.healthy()) {
        state.host->showMessage(text + std::to_string(records.size()) +
                                " Ziehungen, die Ziehungsdatei ist in Ordnung.");
        return Status::Ok();
    }
    if (!state.host->askYesNo(text + "\nSoll die Ziehungsdatei repariert werden? Die fehlerhaften "
                                     "Einträge werden entfernt, die alte Datei bleibt als Kopie.",
                              "Ziehungsdatei prüfen")) {
        return Status::Ok();
    }
    RepairResult result;
    if (Status s = repairDrawFile(state.drawFile(), state.today(), result); !s) {
        return s;
    }
    state.setStatus(1, "Ziehungsdatei repariert: " + std::to_string(result.kept) + " von " +
                           std::to_string(result.before) +
                           " Einträgen behalten, Kopie: " + result.backupPath);
    return Status::Ok();
}

} // namespace tessaro
