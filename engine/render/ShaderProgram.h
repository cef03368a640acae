#pragma once
// A linked GL program built from one shared source body per stage. The body is written in the
// common subset of GLSL 330 core and GLSL ES 3.0; only the version header differs, so the
// phone build compiles the very same text.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

enum class ShaderDialect { Desktop330, Es300 };

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    static std::string withHeader(std::string_view body, ShaderDialect dialect);
    // Needs a current GL context. Errors carry the compiler's log and the program name.
    static Result<ShaderProgram> build(std::string_view name, std::string_view vertexBody,
                                       std::string_view fragmentBody, ShaderDialect dialect);

    uint32_t handle() const { return program_; }
    int uniform(const char* name) const;

private:
    uint32_t program_ = 0;
};

}  // namespace engine
