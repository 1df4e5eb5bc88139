// The store that keeps the user's settings and the tip sheet between runs: named values of four
// kinds. The window keeps them with QSettings; tests use the in-memory store below. Reading
// tells a missing value apart from one of the wrong kind, because the restore rules differ.
#pragma once

#include "base/Status.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace tessaro {

/// What reading a value found.
enum class ReadState { Found, Missing, WrongKind };

template <class T> struct StoredValue {
    ReadState state = ReadState::Missing;
    T value{};
    bool found() const { return state == ReadState::Found; }
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual StoredValue<int32_t> readInteger(const std::string& name) = 0;
    /// A boolean is kept as the integer 0 or 1 and read as true when not 0.
    virtual StoredValue<bool> readBoolean(const std::string& name) = 0;
    virtual StoredValue<std::string> readText(const std::string& name) = 0;
    /// A date as its day number.
    virtual StoredValue<double> readDate(const std::string& name) = 0;

    virtual void writeInteger(const std::string& name, int32_t value) = 0;
    virtual void writeBoolean(const std::string& name, bool value) = 0;
    virtual void writeText(const std::string& name, const std::string& value) = 0;
    virtual void writeDate(const std::string& name, double value) = 0;
    /// Makes what was written permanent; an error leaves the previous store intact.
    virtual Status commit() = 0;
};

/// Values held in memory, each with the kind it was written as.
class MemorySettingsStore : public SettingsStore {
public:
    using Value = std::variant<int32_t, bool, std::string, double>;

    StoredValue<int32_t> readInteger(const std::string& name) override;
    StoredValue<bool> readBoolean(const std::string& name) override;
    StoredValue<std::string> readText(const std::string& name) override;
    StoredValue<double> readDate(const std::string& name) override;

    void writeInteger(const std::string& name, int32_t value) override { values[name] = value; }
    void writeBoolean(const std::string& name, bool value) override { values[name] = value; }
    void writeText(const std::string& name, const std::string& value) override {
        values[name] = value;
    }
    void writeDate(const std::string& name, double value) override { values[name] = value; }
    Status commit() override { return Status::Ok(); }

    std::map<std::string, Value> values;
};

} // namespace tessaro
