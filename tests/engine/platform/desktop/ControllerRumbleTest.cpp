/*
 * Checks how motor strengths turn into SDL's 16-bit levels, and that a ControllerRumble reaches
 * whichever controller is connected at the moment of the call. SDL's virtual joystick stands in
 * for hardware: its rumble callback records the levels it receives, so the test can compare them
 * with what Play was given.
 */
#include "engine/platform/desktop/ControllerRumble.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

TEST(ControllerRumbleTest, MotorStrengthsBecomeSdlLevelsClamped)
{
    struct Case
    {
        float Strength;
        std::uint16_t Level;
    };
    // 0.5 times 65535 is 32767.5, so 0x8000 expects rounding up where truncation would give
    // 0x7FFF. The strengths -0.5 and 3.0 must stop at the ends of the range instead of wrapping
    // round in 16 bits.
    for (const Case test :
         {Case{0.0f, 0}, Case{1.0f, 0xFFFF}, Case{0.5f, 0x8000}, Case{-0.5f, 0}, Case{3.0f, 0xFFFF}})
        EXPECT_EQ(ControllerRumble::MotorLevel(test.Strength), test.Level) << test.Strength;
}

// A game controller of SDL's virtual joystick driver: a real controller to SDL, no hardware.
class VirtualController
{
public:
    VirtualController()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Lumo test pad";
        // SDL hands this pointer back to the callback, so the object must stay at its address
        // while attached; that is why copying is deleted.
        desc.userdata = this;
        desc.Rumble = [](void* i_Self, Uint16 i_Low, Uint16 i_High)
        {
            static_cast<VirtualController*>(i_Self)->Rumbles.push_back({i_Low, i_High});
            return 0;
        };
        m_Index = SDL_JoystickAttachVirtualEx(&desc);
    }
    ~VirtualController() { Detach(); }
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    bool IsAttached() const { return m_Index >= 0; }
    void Detach()
    {
        if (m_Index >= 0)
            SDL_JoystickDetachVirtual(m_Index);
        // Makes a second Detach do nothing, so the destructor can follow an explicit Detach.
        m_Index = -1;
    }

    struct Levels
    {
        Uint16 Low;
        Uint16 High;
        bool operator==(const Levels&) const = default;
    };
    std::vector<Levels> Rumbles;

private:
    int m_Index = -1;
};

TEST(ControllerRumbleTest, RumblesTheConnectedControllerAndNothingWithoutOne)
{
    ASSERT_EQ(RumbleDevice::Installed(), nullptr);
    {
        ControllerRumble rumble;
        EXPECT_EQ(RumbleDevice::Installed(), &rumble) << "it installs itself";
        const Rumble knock{0.25f, 1.0f, 40};
        EXPECT_FALSE(rumble.Play(knock)) << "no controller is connected";

        VirtualController pad;
        ASSERT_TRUE(pad.IsAttached()) << SDL_GetError();
        EXPECT_TRUE(rumble.Play(knock)) << "a controller plugged in mid-game rumbles at once";
        EXPECT_FALSE(rumble.Play({1.0f, 1.0f, 0})) << "a rumble of no length plays nothing";
        ASSERT_FALSE(pad.Rumbles.empty());
        // 0.25 times 65535 is 16383.75, which rounds to 0x4000. The first entry is compared
        // because it belongs to the first knock that found a controller.
        EXPECT_EQ(pad.Rumbles.front(), (VirtualController::Levels{0x4000, 0xFFFF}));

        pad.Detach();
        EXPECT_FALSE(rumble.Play(knock)) << "a controller pulled out is let go";
        VirtualController again;
        ASSERT_TRUE(again.IsAttached()) << SDL_GetError();
        EXPECT_TRUE(rumble.Play(knock)) << "the next one connected is taken";
    }
    EXPECT_EQ(RumbleDevice::Installed(), nullptr) << "uninstalled as it ends";
}

} // namespace
} // namespace Lumo::Engine::Tests
