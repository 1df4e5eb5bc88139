/*
 * Keeps settings in QSettings and tells value kinds apart by parsing the stored text back. Each
 * read checks that the key exists, turns the value into text through textOf, and parses that text
 * for its kind. A failed parse gives WrongKind with an empty or zero value. Booleans travel the
 * integer path as 1 or 0, and dates are stored as decimal text. Writes reach the file only when
 * commit syncs, and a failed sync comes back as an error naming the file.
 */
#include "QSettingsStore.h"

#include <QVariant>

#include <optional>

namespace tessaro::app {

namespace {

QString key(const std::string& name) {
    return QString::fromStdString(name);
}

/// The value's text, or nothing when it holds something that is not a single value.
std::optional<QString> textOf(const QVariant& v) {
    // Lists and maps are refused by their type before the conversion check, so only a single value
    // ever reads as text.
    if (v.typeId() == QMetaType::QStringList || v.typeId() == QMetaType::QVariantList ||
        v.typeId() == QMetaType::QVariantMap || !v.canConvert<QString>()) {
        return std::nullopt;
    }
    return v.toString();
}

} // namespace

QSettingsStore::QSettingsStore() : m_settings("Brandel", "Quintar") {
    m_settings.setAtomicSyncRequired(true);
}

QSettingsStore::QSettingsStore(const QString& iniFile) : m_settings(iniFile, QSettings::IniFormat) {
    m_settings.setAtomicSyncRequired(true);
}

StoredValue<int32_t> QSettingsStore::readInteger(const std::string& name) {
    if (!m_settings.contains(key(name))) {
        return {};
    }
    const auto text = textOf(m_settings.value(key(name)));
    bool ok = false;
    // Surrounding blanks are trimmed, so " 12 " reads as 12, while "12x" or a refused list leaves
    // ok false and reads as WrongKind.
    const int v = text ? text->trimmed().toInt(&ok) : 0;
    if (!ok) {
        return {ReadState::WrongKind, 0};
    }
    return {ReadState::Found, v};
}

StoredValue<bool> QSettingsStore::readBoolean(const std::string& name) {
    const StoredValue<int32_t> v = readInteger(name);
    // The integer's state passes through unchanged; Found 7 reads as true, Found 0 as false.
    return {v.state, v.value != 0};
}

StoredValue<std::string> QSettingsStore::readText(const std::string& name) {
    if (!m_settings.contains(key(name))) {
        return {};
    }
    const auto text = textOf(m_settings.value(key(name)));
    if (!text) {
        return {ReadState::WrongKind, {}};
    }
    return {ReadState::Found, text->toStdString()};
}

StoredValue<double> QSettingsStore::readDate(const std::string& name) {
    if (!m_settings.contains(key(name))) {
        return {};
    }
    const auto text = textOf(m_settings.value(key(name)));
    bool ok = false;
    const double v = text ? text->trimmed().toDouble(&ok) : 0;
    if (!ok) {
        return {ReadState::WrongKind, 0};
    }
    return {ReadState::Found, v};
}

void QSettingsStore::writeInteger(const std::string& name, int32_t value) {
    m_settings.setValue(key(name), value);
}

void QSettingsStore::writeBoolean(const std::string& name, bool value) {
    // Stored as 1 or 0 so that readBoolean's integer parse reads it back.
    m_settings.setValue(key(name), value ? 1 : 0);
}

void QSettingsStore::writeText(const std::string& name, const std::string& value) {
    m_settings.setValue(key(name), QString::fromStdString(value));
}

void QSettingsStore::writeDate(const std::string& name, double value) {
    // Day numbers are whole or carry a time of day; 17 digits keep every double exactly.
    m_settings.setValue(key(name), QString::number(value, 'g', 17));
}

Status QSettingsStore::commit() {
    m_settings.sync();
    // The status is read after sync, so a file that could not be written is reported here and not
    // earlier.
    if (m_settings.status() != QSettings::NoError) {
        return Status::Error("Die Einstellungen konnten nicht gespeichert werden: " +
                             m_settings.fileName().toStdString());
    }
    return Status::Ok();
}

} // namespace tessaro::app
