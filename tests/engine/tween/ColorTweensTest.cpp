/*
 * Checks that colour and alpha tweens drive a component through the ColorTarget interface. The
 * tests start tweens in m_Tweens, advance them with Step, then inspect the swatch's stored colour
 * or the tween handle.
 */
#include "engine/tween/ColorTweens.h"

#include "TweenTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/tween/ColorTarget.h"

namespace Lumo::Engine::Tests
{
namespace
{

// The smallest colour holder: what an interface image or a material will look like to tweens.
class Swatch final : public Component, public ColorTarget
{
public:
    Color GetColor() const override { return Value; }
    void SetColor(const Color& i_Color) override { Value = i_Color; }
    ObjectHandle ColorOwner() const override { return Handle(); }

    Color Value = Color::White();
};

// The tolerance absorbs rounding in blended values; end values are compared exactly instead.
void ExpectNear(const Color& i_Actual, const Color& i_Expected)
{
    EXPECT_NEAR(i_Actual.r, i_Expected.r, 1e-5f);
    EXPECT_NEAR(i_Actual.g, i_Expected.g, 1e-5f);
    EXPECT_NEAR(i_Actual.b, i_Expected.b, 1e-5f);
    EXPECT_NEAR(i_Actual.a, i_Expected.a, 1e-5f);
}

class ColorTweensTest : public TweenFixture
{
protected:
    // Must stay declared first: members initialise in order, and both references below come from
    // this scene.
    Scene m_Scene;
    GameObject& m_Object = m_Scene.CreateGameObject("Swatch");
    Swatch& m_Swatch = m_Object.AddComponent<Swatch>();
};

TEST_F(ColorTweensTest, ColourTweensBlendEveryChannel)
{
    TweenColor(m_Swatch, Color(1, 0, 0, 0), 1.0f, m_Tweens).SetEase(Ease::Linear);
    Step(0.5f);
    // Halfway from white, red stays at 1 while the others go from 1 to 0.5.
    ExpectNear(m_Swatch.Value, Color(1, 0.5f, 0.5f, 0.5f));
    Step(0.5f);
    EXPECT_EQ(m_Swatch.Value, Color(1, 0, 0, 0));
}

TEST_F(ColorTweensTest, AFadeChangesOnlyAlphaAndKeepsColourSetMeanwhile)
{
    m_Swatch.Value = Color(0.2f, 0.4f, 0.6f, 1.0f);
    TweenAlpha(m_Swatch, 0.0f, 1.0f, m_Tweens).SetEase(Ease::Linear);
    Step(0.5f);
    ExpectNear(m_Swatch.Value, Color(0.2f, 0.4f, 0.6f, 0.5f));
    // Keeps the faded alpha, so only red, green and blue change under the running tween.
    m_Swatch.Value = Color(1, 1, 0, m_Swatch.Value.a); // recoloured by game code mid-fade
    Step(0.5f);
    EXPECT_EQ(m_Swatch.Value, Color(1, 1, 0, 0));

    // Alpha is 0 after the first fade, so the relative 0.5 ends at 0 + 0.5.
    TweenAlpha(m_Swatch, 0.5f, 1.0f, m_Tweens).SetRelative();
    Step(1.0f);
    EXPECT_FLOAT_EQ(m_Swatch.Value.a, 0.5f);
}

TEST_F(ColorTweensTest, TheOwnerIsTheTargetForKillingAndForLiveness)
{
    const Tween fade = TweenAlpha(m_Swatch, 0.0f, 1.0f, m_Tweens);
    EXPECT_EQ(m_Tweens.KillTarget(m_Swatch.ColorOwner(), TweenProperty::Alpha), 1u);
    EXPECT_FALSE(fade.IsActive());

    int completions = 0;
    const Tween colour =
        TweenColor(m_Swatch, Color::Black(), 1.0f, m_Tweens).OnComplete([&completions] { ++completions; });
    Step(0.25f);
    // Destroyed a quarter of the way through; the next step would pass the end, so a surviving
    // tween would complete and be counted.
    m_Scene.DestroyImmediate(m_Object);
    Step(1.0f);
    EXPECT_FALSE(colour.IsActive());
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace Lumo::Engine::Tests
