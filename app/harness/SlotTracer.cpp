/*
 * Turns the slot machine's shared listener lists into trace lines. The constructor adds one lambda
 * to each of four lists, and each lambda formats its arguments into a single event for the tracer.
 * The object's own address is the key for adding and removing them.
 */
#include "app/harness/SlotTracer.h"

#include "app/harness/SimTracer.h"
#include "game/ui/slot/SlotMachineV2.h"
#include "game/ui/slot/SlotPrizeWindowBase.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Lumo::App::Sim
{

using Game::UI::ePrize;
using Game::UI::SlotMachineV2;
using Game::UI::SlotPrizeWindowBase;

// Only a reference to the tracer is kept, so the tracer must outlive this object.
SlotTracer::SlotTracer(const SimTracer& i_Tracer) : m_Tracer(i_Tracer)
{
    SlotMachineV2::PullListeners.Add(
        this,
        [this](const SlotMachineV2& i_Machine) {
            m_Tracer.Emit(
                SimTraceLine::Event("SlotPull", fmt::format("coin prize {}", i_Machine.CoinCount())));
        });
    SlotMachineV2::ResultListeners.Add(
        this,
        [this](const SlotMachineV2&, const std::vector<std::string>& i_Names, const bool i_Win)
        {
            // Symbols A, B, C on a winning pull are written as "win A B C".
            m_Tracer.Emit(SimTraceLine::Event(
                "SlotResult", fmt::format("{} {}", i_Win ? "win" : "loss", fmt::join(i_Names, " "))));
        });
    SlotMachineV2::OneMoreBoughtListeners.Add(
        this,
        [this](const SlotMachineV2&, const std::int32_t i_Coins)
        {
            // A count of 50 is written as "50 coins", a count of 0 as "video".
            m_Tracer.Emit(SimTraceLine::Event("SlotOneMore", i_Coins > 0 ? fmt::format("{} coins", i_Coins)
                                                                         : std::string("video")));
        });
    SlotPrizeWindowBase::GrantedListeners.Add(
        this,
        [this](const ePrize i_Prize, const std::string& i_Name, const std::int32_t i_Coins)
        {
            const std::string what =
                i_Prize == ePrize::Coin
                    ? fmt::format("{} coins", i_Coins)
                    : fmt::format("{} {}", i_Prize == ePrize::Skin ? "skin" : "weapon", i_Name);
            m_Tracer.Emit(SimTraceLine::Event("SlotPrize", what));
        });
}

// The lambdas capture this, so one left in a list would be called on a destroyed object.
SlotTracer::~SlotTracer()
{
    SlotMachineV2::PullListeners.RemoveAll(this);
    SlotMachineV2::ResultListeners.RemoveAll(this);
    SlotMachineV2::OneMoreBoughtListeners.RemoveAll(this);
    SlotPrizeWindowBase::GrantedListeners.RemoveAll(this);
}

} // namespace Lumo::App::Sim
