/*
 * Turns the count of bought pulls into a coin price and, on enable, writes it and picks the look
 * for the payment type, so a count changed while the button is enabled shows at the next enable.
 */
#include "game/ui/slot/OneMoreController.h"

#include "engine/assets/Reflector.h"
#include "engine/math/MathUtils.h"
#include "engine/ui/Text.h"
#include "game/ui/slot/SlotSettings.h"

#include <fmt/format.h>

namespace Lumo::Game::UI
{

void OneMoreController::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_OneMoreRV", m_OneMoreRV);
    io_Reflector.Field("m_OneMoreCoins", m_OneMoreCoins);
    io_Reflector.Field("m_Coins", m_Coins);
}

std::int32_t OneMoreController::CostAfter(const std::int32_t i_Coins, const float i_Factor,
                                          const std::int32_t i_Pulls)
{
    std::int32_t cost = i_Coins;
    // Each rounded price feeds the next step: 25 coins at factor 1.5 for three pulls give 38, 57,
    // then 86, where rounding once at the end would give 84. Zero pulls return i_Coins.
    for (std::int32_t i = 0; i < i_Pulls; ++i)
        cost = static_cast<std::int32_t>(Engine::Math::RoundHalfToEven(i_Factor * static_cast<float>(cost)));
    return cost;
}

std::int32_t OneMoreController::Cost() const
{
    const Data::OneMoreControllerData& data = SlotSettings().OneMore;
    return CostAfter(data.Coins, data.MultipleCoins, m_Multipler);
}

void OneMoreController::OnEnable()
{
    const bool video = SlotSettings().OneMore.Type == Data::OneMoreControllerData::eType::RV;
    if (Engine::GameObject* const look = m_OneMoreRV.Get())
        look->SetActive(video);
    if (Engine::GameObject* const look = m_OneMoreCoins.Get())
        look->SetActive(!video);
    if (Engine::Text* const price = m_Coins.Get())
        price->SetText(fmt::format("${}", Cost()));
}

} // namespace Lumo::Game::UI
