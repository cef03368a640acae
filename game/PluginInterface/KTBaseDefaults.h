#pragma once
// Settings asset "BaseDefaults" of the plug-in layer.
namespace PluginInterface {

struct KTBaseDefaults {
    int defaultUserAge = 13;

    static const KTBaseDefaults& Instance();
    static void Reset();
};

}  // namespace PluginInterface
