#pragma once
// The one-more button of the slot machine: shows the video or the coin look (by the settings'
// OneMore.Type) and the coin price, which grows by MultipleCoins for every coin pull bought since the
// last free pull. The machine adds to the count after a coin pull; the main-menu host clears it
// when the next free pull is ready.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace Lumo::Engine
{
class Reflector;
class Text;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class OneMoreController : public Engine::Component
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

    // OneMore.Coins grown m_Multipler times by MultipleCoins (each step rounded half to even).
    std::int32_t Cost() const;
    static std::int32_t CostAfter(std::int32_t i_Coins, float i_Factor, std::int32_t i_Pulls);
    void ClearMultipler() { m_Multipler = 0; }
    void AddMultipler() { ++m_Multipler; }
    std::int32_t Multipler() const { return m_Multipler; }

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::GameObject> m_OneMoreRV;    // the video look
    Engine::Ref<Engine::GameObject> m_OneMoreCoins; // the coin look
    Engine::Ref<Engine::Text> m_Coins;              // the price text
    std::int32_t m_Multipler = 0;
};

} // namespace Lumo::Game::UI
