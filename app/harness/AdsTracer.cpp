/*
 * Passes ads activities on to the tracer as facts. The listener captures this object and is
 * registered under its address, so the destructor has to remove it, and the tracer must outlive
 * this object.
 */
#include "app/harness/AdsTracer.h"

#include "app/harness/SimTracer.h"
#include "framework/ads/AdsActivity.h"

namespace Lumo::App::Sim
{

AdsTracer::AdsTracer(const SimTracer& i_Tracer) : m_Tracer(i_Tracer)
{
    OrvaneSDKSlim::AdsActivityLog::Listeners.Add(
        this,
        [this](const OrvaneSDKSlim::AdsActivity& i_Activity)
        {
            m_Tracer.Emit(SimTraceLine::Fact(SimTraceKind::Ad, i_Activity.Action, i_Activity.Detail,
                                             {{"detail", i_Activity.Detail}}));
        });
}

AdsTracer::~AdsTracer()
{
    OrvaneSDKSlim::AdsActivityLog::Listeners.RemoveAll(this);
}

} // namespace Lumo::App::Sim
