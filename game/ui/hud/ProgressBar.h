#pragma once
// The HUD's optional progress bar: a filled image whose fill follows the progress (or its
// complement when inverted). The HUD manager opens, closes and sets it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Lumo::Engine
{
class Image;
class Reflector;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class ProgressBar : public Lumo::Engine::Component
{
public:
    bool InvertProgress = false;                             // the fill shows 1 - progress
    Lumo::Engine::Ref<Lumo::Engine::Image> ProgressBarImage; // a filled image

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    virtual void Open();
    virtual void Close();
    virtual void SetProgress(float i_Progress);
};

} // namespace OrvaneSDKSlim
