#pragma once
// The game's touch and aiming settings: which input surface is active, how the crosshair behaves
// and how drags turn the player's hands. Designers fill them in the root configuration; the
// defaults below are what a value missing from the file keeps.

#include "engine/assets/EnumNames.h"
#include "engine/assets/Reflector.h"

namespace Lumo::Game::Data
{

enum class eInputType
{
    Drag = 0,
    Crosshair = 1
};
LUMO_ENUM_NAMES(eInputType, Drag, Crosshair)

enum class eDragType
{
    Add = 0,
    Position = 1,
    Cross = 2,
    CrossStopParallel = 3,
    BothHands = 4
};
LUMO_ENUM_NAMES(eDragType, Add, Position, Cross, CrossStopParallel, BothHands)

struct ButtonInputCrosshairData
{
    float CrosshairSize = 100.0f;        // icon width and height, canvas units
    bool AlwaysVisiable = false;         // the crosshair stays shown without a finger
    bool ResetPositionAfterShow = false; // a new touch re-centres a hidden crosshair

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("CrosshairSize", CrosshairSize);
        io_Reflector.Field("AlwaysVisiable", AlwaysVisiable);
        io_Reflector.Field("ResetPositionAfterShow", ResetPositionAfterShow);
    }
};

// Drag adds to the hand angle.
struct DragAddData
{
    float Kof = 0.45f; // drag (in screen widths) that gives the full angle
    bool IsUpDownWork = true;
    float MaxHandAngle = 120.0f;
    bool m_IsCanCross = false;
    float m_MinHandAngleCross = -80.0f;
    float m_MinHandAngle = 0.75f;

    float MinHandAngle() const { return m_IsCanCross ? m_MinHandAngleCross : m_MinHandAngle; }

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("Kof", Kof);
        io_Reflector.Field("IsUpDownWork", IsUpDownWork);
        io_Reflector.Field("MaxHandAngle", MaxHandAngle);
        io_Reflector.Field("m_IsCanCross", m_IsCanCross);
        io_Reflector.Field("m_MinHandAngleCross", m_MinHandAngleCross);
        io_Reflector.Field("m_MinHandAngle", m_MinHandAngle);
    }
};

// The finger's distance from the screen's centre gives the hand angle.
struct DragPositionData
{
    float PositionMax = 0.95f; // fractions of the screen width
    float PositionMin = 0.55f;
    float MaxHandAngle = 120.0f;
    float MinHandAngle = 2.0f;

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("PositionMax", PositionMax);
        io_Reflector.Field("PositionMin", PositionMin);
        io_Reflector.Field("MaxHandAngle", MaxHandAngle);
        io_Reflector.Field("MinHandAngle", MinHandAngle);
    }
};

// The hands cross when the finger is on the left half.
struct DragCrossData
{
    float PositionMax = 0.95f;
    float PositionMiddle = 0.55f;
    float MaxHandAngle01 = 120.0f;
    float MaxHandAngle02 = 45.0f;

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("PositionMax", PositionMax);
        io_Reflector.Field("PositionMiddle", PositionMiddle);
        io_Reflector.Field("MaxHandAngle01", MaxHandAngle01);
        io_Reflector.Field("MaxHandAngle02", MaxHandAngle02);
    }
};

// As the cross, but the right half keeps the hands parallel.
struct DragCrossStopParallerData
{
    float PositionMax = 0.95f;
    float PositionMiddle = 0.55f;
    float MaxHandAngle = 120.0f;
    float MinHandAngle = 2.0f;

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("PositionMax", PositionMax);
        io_Reflector.Field("PositionMiddle", PositionMiddle);
        io_Reflector.Field("MaxHandAngle", MaxHandAngle);
        io_Reflector.Field("MinHandAngle", MinHandAngle);
    }
};

// Drag turns both hands together.
struct DragBothHandsData
{
    float Kof = 0.45f;
    bool IsUpDownWork = true;
    float MaxHandAngle = 80.0f;

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("Kof", Kof);
        io_Reflector.Field("IsUpDownWork", IsUpDownWork);
        io_Reflector.Field("MaxHandAngle", MaxHandAngle);
    }
};

struct ButtonInputDragData
{
    bool InvertedX = false;
    bool InvertedY = false;
    eDragType DragType = eDragType::Add;
    DragAddData Add;
    DragPositionData Position;
    DragCrossData Cross;
    DragCrossStopParallerData CrossStopParaller;
    DragBothHandsData BothHands;
    bool CrossHair = false;      // show the aim marker while firing with drag aiming
    float CrossHairSize = 80.0f; // that marker's width and height, canvas units

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("InvertedX", InvertedX);
        io_Reflector.Field("InvertedY", InvertedY);
        io_Reflector.Field("DragType", DragType);
        io_Reflector.Field("Add", Add);
        io_Reflector.Field("Position", Position);
        io_Reflector.Field("Cross", Cross);
        io_Reflector.Field("CrossStopParaller", CrossStopParaller);
        io_Reflector.Field("BothHands", BothHands);
        io_Reflector.Field("CrossHair", CrossHair);
        io_Reflector.Field("CrossHairSize", CrossHairSize);
    }
};

// Fire by toggling (a stored accessibility choice): what counts as a tap rather than a drag.
struct FireToggleData
{
    float TapMaxTime = 0.3f;      // longest touch, in real seconds, that still counts as a tap
    float TapMaxDistance = 0.03f; // farthest a tapping finger may stray, in screen widths

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("TapMaxTime", TapMaxTime);
        io_Reflector.Field("TapMaxDistance", TapMaxDistance);
    }
};

struct InputData
{
    eInputType m_InputType = eInputType::Drag;
    ButtonInputCrosshairData CrosshairData;
    ButtonInputDragData DragData;
    FireToggleData FireToggle;

    eInputType InputType() const { return m_InputType; }
    // Stores the type and, while the game runs, switches the scene's input surfaces at once.
    void SetInputType(eInputType i_Type);

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("m_InputType", m_InputType);
        io_Reflector.Field("CrosshairData", CrosshairData);
        io_Reflector.Field("DragData", DragData);
        io_Reflector.Field("FireToggle", FireToggle);
    }
};

} // namespace Lumo::Game::Data
