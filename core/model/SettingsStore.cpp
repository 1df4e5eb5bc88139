/*
 * Reads typed values out of the in-memory map. A value stored under the asked-for kind is found; a
 * missing name is Missing; any other kind is WrongKind. The exceptions are integer and boolean,
 * which read as each other.
 */
#include "model/SettingsStore.h"

namespace tessaro {

namespace {

template <class T, class Map> StoredValue<T> find(const Map& values, const std::string& name) {
    const auto it = values.find(name);
    if (it == values.end()) {
        // A default StoredValue: the state is Missing and the value is T{}.
        return {};
    }
    if (const T* v = std::get_if<T>(&it->second)) {
        return {ReadState::Found, *v};
    }
    return {ReadState::WrongKind, T{}};
}

} // namespace

StoredValue<int32_t> MemorySettingsStore::readInteger(const std::string& name) {
    // A boolean is an integer 0 or 1 in the store, so it reads as one.
    if (const auto b = find<bool>(values, name); b.found()) {
        // A stored true reads as 1 and false as 0, so an integer field restores from a boolean
        // without ending its group.
        return {ReadState::Found, b.value ? 1 : 0};
    }
    return find<int32_t>(values, name);
}

StoredValue<bool> MemorySettingsStore::readBoolean(const std::string& name) {
    if (const auto i = find<int32_t>(values, name); i.found()) {
        // Any nonzero integer reads as true, for example 2.
        return {ReadState::Found, i.value != 0};
    }
    return find<bool>(values, name);
}

StoredValue<std::string> MemorySettingsStore::readText(const std::string& name) {
    // Text and dates convert nothing: an integer stored under a text name reads as WrongKind.
    return find<std::string>(values, name);
}

StoredValue<double> MemorySettingsStore::readDate(const std::string& name) {
    return find<double>(values, name);
}

} // namespace tessaro
