#pragma once
// The first scene: the loader with its bar. Also the work that must happen once per process
// before any scene: the simulated services' settings and the plug-in dispatcher.
class BootScene {
public:
    static constexpr const char* kName = "boot";

    // platform.json from the data folder (a bad file is logged and the defaults kept), then
    // the main-thread dispatcher every service bridge needs.
    static void InitialiseProcess();
    static void Register();
    static void Build();
};
