#pragma once
// The vibration motors of whatever the player holds (a game controller on the desktop). The
// platform installs its device for as long as it can drive one; the framework's haptics call
// Play with a strength per motor and a length, and nothing happens while none is installed
// (headless runs, tests, a desktop without the platform's loop).

namespace Lumo::Engine
{

struct Rumble
{
    float LowFrequency = 0.0f;  // the heavy motor, 0..1
    float HighFrequency = 0.0f; // the light, buzzing motor, 0..1
    int Milliseconds = 0;       // 0: nothing to play
};

class RumbleDevice
{
public:
    virtual ~RumbleDevice() = default;
    // Starts the rumble, replacing one that still plays; false when nothing could rumble.
    virtual bool Play(const Rumble& i_Rumble) = 0;

    // The installed device, or null. The installer keeps it alive and uninstalls it (null) first.
    static void Install(RumbleDevice* i_Device);
    static RumbleDevice* Installed();

protected:
    RumbleDevice() = default;
    RumbleDevice(const RumbleDevice&) = default;
    RumbleDevice& operator=(const RumbleDevice&) = default;
};

} // namespace Lumo::Engine
