#pragma once
// The ads' part of a headless run's trace: every request, load, show, close, reward and failure
// of the ads and every decision of the interstitial pacing, as "ad" lines (the fact's action as
// the name, its detail as the text). Part of SimTracer, for as long as the tracer lives.

namespace Lumo::App::Sim
{

class SimTracer;

class AdsTracer
{
public:
    explicit AdsTracer(const SimTracer& i_Tracer);
    AdsTracer(const AdsTracer&) = delete;
    AdsTracer& operator=(const AdsTracer&) = delete;
    ~AdsTracer();

private:
    const SimTracer& m_Tracer;
};

} // namespace Lumo::App::Sim
