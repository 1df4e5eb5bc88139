// The settings store of the desktop program: QSettings in the user's configuration folder
// (organisation "Brandel", application "Quintar"). Kinds are told apart by parsing, since a
// settings file keeps text: a value that does not parse as its kind is of the wrong kind.
#pragma once

#include "model/SettingsStore.h"

#include <QSettings>
#include <QString>

namespace tessaro::app {

class QSettingsStore : public SettingsStore {
public:
    /// The user's settings in the platform's native place.
    QSettingsStore();
    /// A settings file of our own (tests).
    explicit QSettingsStore(const QString& iniFile);

    StoredValue<int32_t> readInteger(const std::string& name) override;
    StoredValue<bool> readBoolean(const std::string& name) override;
    StoredValue<std::string> readText(const std::string& name) override;
    StoredValue<double> readDate(const std::string& name) override;

    void writeInteger(const std::string& name, int32_t value) override;
    void writeBoolean(const std::string& name, bool value) override;
    void writeText(const std::string& name, const std::string& value) override;
    void writeDate(const std::string& name, double value) override;
    /// Writes the file through a temporary file renamed over it: a failure keeps the old one.
    Status commit() override;

    QString fileName() const { return m_settings.fileName(); }

private:
    QSettings m_settings;
};

} // namespace tessaro::app
