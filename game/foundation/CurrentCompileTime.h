#pragma once
// The build stamp. CMake writes it into BuildInfo.h when the build is configured; no
// source file is ever rewritten for it.
#include "BuildInfo.h"

class CurrentCompileTime {
public:
    static constexpr const char* Time = build_info::kBuildDate;
};
