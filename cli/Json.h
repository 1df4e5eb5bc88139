// JSON values for the commands' --json output. Only Json.cpp compiles the JSON library, so the
// commands build their output without its header. Objects keep their keys in the order they
// were added, and dump() writes compact JSON.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace tessaro::cli {

class Json {
public:
    Json(); ///< null
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(uint32_t value);
    Json(double value);
    Json(const std::string& value);
    Json(const char* value);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json array(std::initializer_list<Json> items = {});
    /// An object with the members in the order given.
    static Json object(std::initializer_list<std::pair<const char*, Json>> members);
    /// An array of every element of a range.
    template <typename Range> static Json arrayOf(const Range& items) {
        Json out = array();
        for (const auto& item : items) {
            out.push(Json(item));
        }
        return out;
    }

    /// Appends to an array.
    void push(Json item);
    std::string dump() const;

private:
    struct Value;
    std::unique_ptr<Value> m_value;
};

} // namespace tessaro::cli
