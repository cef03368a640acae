#pragma once
// A member name of a level enumeration as the level documents write it. Each level
// enumeration keeps a table of these next to its declaration, so the loaders read names
// and the level editor writes them from one list.
#include <string_view>

template <typename E>
struct LevelEnumName {
    std::string_view name;
    E value;
};
