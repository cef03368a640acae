#pragma once
// Reads the fields of one component's JSON for a template loader. Every reader leaves `out`
// alone when the field is absent, and the first bad field becomes `status`, so a loader reads
// everything and then checks once:
//   TemplateFields f{json};
//   f.only({"radius", "enabled"});
//   f.number("radius", radius, 0.0f);
//   if (!f.status) return f.status;
// Messages name the field and the value given ("field 'radius' must be a number of at least
// 0, not -1").
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace engine {

class TemplateFields {
public:
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    explicit TemplateFields(const nlohmann::json& json) : j(json) {}

    const nlohmann::json& j;
    Status status = success();

    bool has(const char* field) const { return j.contains(field); }
    // Records the first failure only; returns false so readers can `return fail(...)`.
    bool fail(const std::string& field, const std::string& what);

    // Any key outside `allowed` (and "type") is an error.
    void only(std::initializer_list<const char*> allowed);
    void number(const char* field, float& out, float lo = -kNoLimit, float hi = kNoLimit);
    void integer(const char* field, int& out, int lo, int hi);
    void boolean(const char* field, bool& out);
    void text(const char* field, std::string& out);
    template <int N>
    void vec(const char* field, glm::vec<N, float>& out) {
        if (!has(field)) return;
        const nlohmann::json& v = j[field];
        bool ok = v.is_array() && v.size() == size_t(N);
        for (size_t i = 0; ok && i < size_t(N); ++i) ok = v[i].is_number();
        if (!ok) {
            fail(field, "must be " + vecShape(N));
            return;
        }
        for (int i = 0; i < N; ++i) out[i] = v[size_t(i)].get<float>();
    }
    template <typename E>
    void choice(const char* field, E& out, std::initializer_list<std::pair<const char*, E>> choices) {
        if (!has(field)) return;
        if (j[field].is_string())
            for (const auto& [name, value] : choices)
                if (j[field].get<std::string>() == name) {
                    out = value;
                    return;
                }
        std::string names;
        for (const auto& [name, value] : choices) names += std::string(names.empty() ? "" : ", ") + "\"" + name + "\"";
        fail(field, "must be one of " + names);
    }

private:
    static std::string vecShape(int n);
};

}  // namespace engine
