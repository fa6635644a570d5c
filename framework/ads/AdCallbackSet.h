#pragma once
// What the three callback sets of the ads (rewarded video, interstitial, banner) share: the
// placement id of the request and the combining of two sets. A set holds four multicast callbacks
// and hands each the placement id first; Derived lists them in Callbacks() (in its declared order).

#include "engine/core/Event.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace OrvaneSDKSlim
{

inline constexpr std::string_view k_NonePlacement = "None";

template <typename Derived> class AdCallbackSet
{
public:
    std::string PlacementId{k_NonePlacement};

    // With append, adds each of the other set's callbacks to this set's; without, replaces them.
    void InjectCallBacks(const Derived& i_Other, bool i_Append)
    {
        auto mine = static_cast<Derived&>(*this).Callbacks();
        const auto theirs = i_Other.Callbacks();
        injectEach(mine, theirs, i_Append, std::make_index_sequence<std::tuple_size_v<decltype(mine)>>{});
    }

protected:
    // A request's own callback, when it has one.
    template <typename Event, typename Handler> void addRequestCallback(Event& io_Event, Handler i_Handler)
    {
        if (i_Handler)
            io_Event.Add(this, std::move(i_Handler));
    }
    // "None" keeps the placement of the previous request.
    void setPlacement(std::string_view i_PlacementId)
    {
        if (i_PlacementId != k_NonePlacement)
            PlacementId = std::string(i_PlacementId);
    }

private:
    template <typename Mine, typename Theirs, std::size_t... I>
    static void injectEach(Mine& io_Mine, const Theirs& i_Theirs, bool i_Append, std::index_sequence<I...>)
    {
        (inject(std::get<I>(io_Mine), std::get<I>(i_Theirs), i_Append), ...);
    }
    template <typename Event> static void inject(Event& io_Mine, const Event& i_Theirs, bool i_Append)
    {
        if (i_Append)
            io_Mine.Append(i_Theirs);
        else if (&io_Mine != &i_Theirs)
            io_Mine = i_Theirs;
    }
};

} // namespace OrvaneSDKSlim
