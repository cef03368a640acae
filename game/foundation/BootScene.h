#pragma once
// The first scene: the loader with its bar. Also the work that must happen once per process
// before any scene: the simulated services' settings and the plug-in dispatcher.
class BootScene {
public:
    static constexpr const char* kName = "boot";

    // platform.json from the data folder (a bad file is logged and the defaults kept), the
    // services' screens in the window when there is one, the services' clock, and the
    // main-thread dispatcher every service bridge needs.
    static void InitialiseProcess(bool windowed);
    static void Register();
    static void Build();
};
