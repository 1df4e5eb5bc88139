/*
 * Gives the commands JSON values without exposing the JSON library. Each Json owns one
 * heap-allocated Value holding an nlohmann::ordered_json, which keeps object keys in insertion
 * order. Copies are deep, and array, object and push copy or move these inner values.
 */
#include "Json.h"

#include <nlohmann/json.hpp>

namespace tessaro::cli {

struct Json::Value {
    nlohmann::ordered_json json;
};

Json::Json() : m_value(std::make_unique<Value>()) {}
Json::Json(bool value) : m_value(std::make_unique<Value>(Value{value})) {}
Json::Json(int value) : m_value(std::make_unique<Value>(Value{value})) {}
Json::Json(int64_t value) : m_value(std::make_unique<Value>(Value{value})) {}
Json::Json(uint32_t value) : m_value(std::make_unique<Value>(Value{value})) {}
Json::Json(double value) : m_value(std::make_unique<Value>(Value{value})) {}
Json::Json(const std::string& value) : m_value(std::make_unique<Value>(Value{value})) {}
Json::Json(const char* value) : m_value(std::make_unique<Value>(Value{value})) {}
// A deep copy: the new Json gets its own Value.
Json::Json(const Json& other) : m_value(std::make_unique<Value>(*other.m_value)) {}
// A moved-from Json holds no Value. It must only be destroyed or move-assigned to, because every
// other member dereferences m_value.
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(const Json& other) {
    *m_value = *other.m_value;
    return *this;
}

Json Json::array(std::initializer_list<Json> items) {
    Json out;
    out.m_value->json = nlohmann::ordered_json::array();
    for (const Json& item : items) {
        out.m_value->json.push_back(item.m_value->json);
    }
    return out;
}

Json Json::object(std::initializer_list<std::pair<const char*, Json>> members) {
    Json out;
    out.m_value->json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : members) {
        // Repeating a key overwrites the earlier value and keeps that key's first position in the
        // output.
        out.m_value->json[key] = value.m_value->json;
    }
    return out;
}

void Json::push(Json item) {
    // The item is taken by value, so its inner JSON is moved rather than copied a second time.
    m_value->json.push_back(std::move(item.m_value->json));
}

std::string Json::dump() const {
    return m_value->json.dump();
}

} // namespace tessaro::cli
