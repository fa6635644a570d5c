/*
 * Checks the tween helpers for UI properties: colour and alpha of images, texts and canvas groups,
 * and position and size of rectangles. Each test starts linear tweens on its own manager, advances
 * them by hand with Step and compares the values part of the way through.
 */
#include "engine/tween/ColorTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTweens.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace Lumo::Engine::Tests
{
namespace
{

class ColorAndRectTweensTest : public UiFixture
{
protected:
    void Step(float i_Seconds) { m_Tweens.Update(i_Seconds, i_Seconds); }
    TweenManager m_Tweens;
};

TEST_F(ColorAndRectTweensTest, ImagesTextsAndGroupsFadeThroughTheirColour)
{
    RectTransform& canvas = MakeCanvas();
    Image& icon = MakeImage(canvas, "Icon", {0, 0}, {50, 50});
    icon.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    Text& label =
        MakeRect(canvas, "Label", glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {10, 10})
            .GetGameObject()
            .AddComponent<Text>();
    CanvasGroup& group = canvas.GetGameObject().AddComponent<CanvasGroup>();

    TweenAlpha(icon, 0.0f, 1.0f, m_Tweens).SetEase(Ease::Linear);
    TweenColor(label, Color(0.0f, 0.0f, 1.0f, 0.5f), 1.0f, m_Tweens).SetEase(Ease::Linear);
    TweenAlpha(group, 0.0f, 1.0f, m_Tweens).SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_FLOAT_EQ(icon.GetColor().a, 0.75f);
    EXPECT_FLOAT_EQ(icon.GetColor().r, 1.0f) << "a fade keeps the colour";
    // The label starts with red 1 and alpha 1. A quarter of the way to red 0 and alpha 0.5 gives
    // 0.75 and 0.875.
    EXPECT_FLOAT_EQ(label.GetColor().r, 0.75f);
    EXPECT_FLOAT_EQ(label.GetColor().a, 0.875f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.75f);

    m_Scene.DestroyImmediate(icon.GetGameObject());
    Step(0.25f); // the fade of the destroyed image stops without touching it
    // The other fades must carry on after the icon is gone: two quarter steps bring the group from
    // 1 to 0.5.
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
}

TEST_F(ColorAndRectTweensTest, AnchoredPositionAndSizeTween)
{
    RectTransform& canvas = MakeCanvas();
    RectTransform& coin =
        MakeRect(canvas, "Coin", glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {100, 0}, {40, 40});
    TweenAnchoredPosition(coin, {0, 0}, 0.5f, m_Tweens).SetEase(Ease::Linear);
    TweenSizeDelta(coin, {80, 20}, 0.5f, m_Tweens).SetEase(Ease::Linear);
    Step(0.25f);
    // Step covers half of the 0.5 s, so x goes from 100 to 50 and the width from 40 to 60. Size
    // equals the size delta here because the anchors coincide.
    EXPECT_FLOAT_EQ(coin.AnchoredPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(coin.Size().x, 60.0f);
    // Both tweens are only halfway, so both are still there to be counted and killed.
    EXPECT_EQ(m_Tweens.KillTarget(coin.Handle()), 2u) << "found under the rectangle";
}

} // namespace
} // namespace Lumo::Engine::Tests
