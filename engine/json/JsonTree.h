#pragma once
// Storage behind JsonDocument and JsonValue: every node of a parsed document in one flat
// vector, node 0 the root. Shared by the two classes only; callers never see it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct JsonTree {
    enum class Kind : uint8_t { Null, Scalar, Array, Object };
    struct Node {
        Kind kind = Kind::Null;
        std::string text;                                         // scalars only
        std::vector<uint32_t> elements;                           // arrays
        std::vector<std::pair<std::string, uint32_t>> members;    // objects, document order
    };
    std::vector<Node> nodes;
};

}  // namespace engine
