#include "game/objects/Car.h"

#include "game/objects/Wheel.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <glm/geometric.hpp>

namespace Lumo::Game::Testing
{
namespace
{

using Objects::Car;
using Objects::ExplosionData;
using Objects::RangeValue;
using Objects::Wheel;

class TestWheel : public Wheel
{
public:
    void SetBody(Engine::Rigidbody& i_Body) { m_Body = &i_Body; }
};

class TestCar : public Car
{
public:
    void SetUp(Engine::Rigidbody& i_Body, std::vector<Engine::Ref<Wheel>> i_Wheels, float i_BreakDistance)
    {
        m_Body = &i_Body;
        m_Force = 10.0f;
        m_Wheels = std::move(i_Wheels);
        m_WheelExplosion = ExplosionData{RangeValue(4.0f), 2.0f, 0.0f};
        m_WheelExplosionTrigger = i_BreakDistance;
    }
    void Touch(Engine::Collider& i_Other) { OnTriggerEnter(i_Other); }
};

// A floating car of mass 100 with four wheels at (+-1, -0.5, +-1.25) from its centre, front left
// first, each with its loose body waiting under it.
class CarTest : public CharacterTestScene
{
protected:
    static constexpr float k_BreakDistance = 1.0f;

    TestCar& SpawnCar(glm::vec3 i_Position, float i_BreakDistance = k_BreakDistance)
    {
        Engine::GameObject& object = Spawn("Car", i_Position);
        auto& body = object.AddComponent<Engine::Rigidbody>();
        body.SetUseGravity(false);
        body.SetMass(100.0f);
        object.AddComponent<Engine::BoxCollider>().SetSize({1.8f, 0.8f, 4.0f});
        auto& trigger = object.AddComponent<Engine::BoxCollider>();
        trigger.SetSize({2.0f, 1.5f, 4.2f});
        trigger.SetIsTrigger(true);
        std::vector<Engine::Ref<Wheel>> wheels;
        m_LooseWheels.clear();
        const glm::vec3 offsets[] = {
            {-1.0f, -0.5f, 1.25f}, {1.0f, -0.5f, 1.25f}, {-1.0f, -0.5f, -1.25f}, {1.0f, -0.5f, -1.25f}};
        for (const glm::vec3 offset : offsets)
        {
            Engine::GameObject& wheelObject = Spawn("Wheel", i_Position + offset, &object.GetTransform());
            auto& wheel = wheelObject.AddComponent<TestWheel>();
            Engine::Rigidbody& loose =
                SpawnPiece("Loose Wheel", i_Position + offset, &wheelObject.GetTransform());
            loose.GetGameObject().SetActive(false);
            loose.SetUseGravity(false);
            wheel.SetBody(loose);
            m_LooseWheels.push_back(&loose);
            wheels.emplace_back(&wheel);
        }
        auto& car = object.AddComponent<TestCar>();
        car.SetUp(body, wheels, i_BreakDistance);
        return car;
    }

    TestBullet& Hit(TestCar& io_Car, glm::vec3 i_Position)
    {
        TestBullet& bullet = SpawnBullet("Bullet", i_Position, {0.0f, 0.0f, 1.0f}, 1, 0.0f);
        io_Car.Touch(*bullet.GetGameObject().GetComponent<Engine::SphereCollider>());
        return bullet;
    }

    std::vector<Engine::Rigidbody*> m_LooseWheels; // of the last car spawned, in wheel order
};

// Only a wheel closer to the bullet than the break distance comes off; every hit rocks the car
// along the bullet's flight and bursts the bullet.
TEST_F(CarTest, AWheelBreaksOffOnlyWithinItsDistance)
{
    struct Case
    {
        const char* Name;
        glm::vec3 Offset; // from the car's centre
        int Broken;       // index of the wheel that comes off, -1 for none
    };
    const Case cases[] = {{"OnTheFrontRightWheel", {1.0f, -0.5f, 1.25f}, 1},
                          {"JustInside", {1.0f, 0.49f, 1.25f}, 1},
                          {"AtTheDistance", {1.0f, 0.5f, 1.25f}, -1},
                          {"NearerTheBackLeft", {-0.5f, -0.5f, -0.75f}, 2},
                          {"FarFromEveryWheel", {0.0f, 0.5f, 0.0f}, -1}};
    float x = 0.0f;
    for (const Case& c : cases)
    {
        x += 50.0f;
        const glm::vec3 centre(x, 2.0f, 0.0f);
        TestCar& car = SpawnCar(centre);
        const std::vector<Engine::Ref<Wheel>> wheels = car.Wheels();
        const std::vector<Engine::Rigidbody*> looseWheels = m_LooseWheels;
        const TestBullet& bullet = Hit(car, centre + c.Offset);

        EXPECT_EQ(car.Wheels().size(), c.Broken < 0 ? 4u : 3u) << c.Name;
        for (int i = 0; i < 4; ++i)
        {
            const Wheel& wheel = *wheels[static_cast<std::size_t>(i)];
            const Engine::Rigidbody& loose = *looseWheels[static_cast<std::size_t>(i)];
            const bool broken = i == c.Broken;
            EXPECT_EQ(wheel.GetGameObject().ActiveSelf(), !broken) << c.Name << " " << i;
            EXPECT_EQ(loose.GetGameObject().ActiveInHierarchy(), broken) << c.Name << " " << i;
            EXPECT_EQ(IsInLevel(loose.GetGameObject()), broken) << c.Name << " " << i;
            EXPECT_EQ(loose.IsKinematic(), !broken) << c.Name << " " << i;
        }
        const Engine::Rigidbody& carBody = *car.GetGameObject().GetComponent<Engine::Rigidbody>();
        EXPECT_NEAR(carBody.Velocity().z, 10.0f / 100.0f, 1e-4f) << c.Name;
        EXPECT_FALSE(bullet.GetGameObject().ActiveSelf()) << c.Name;
    }
}

// Each wheel breaks once: the next hit at the same spot takes the nearest wheel still on; a
// point as near to two wheels takes the earlier one.
TEST_F(CarTest, TheNearestRemainingWheelBreaksAndTiesTakeTheEarlier)
{
    TestCar& car = SpawnCar(glm::vec3(0.0f, 2.0f, 0.0f), 1.5f);
    const std::vector<Engine::Ref<Wheel>> wheels = car.Wheels();
    const glm::vec3 between(0.0f, 1.5f, 1.25f); // 1 from both front wheels

    EXPECT_EQ(car.WheelToBreak(between), wheels[0].Get());
    Hit(car, between);
    EXPECT_FALSE(wheels[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(car.WheelToBreak(between), wheels[1].Get());
    Hit(car, between);
    EXPECT_FALSE(wheels[1]->GetGameObject().ActiveSelf());
    EXPECT_EQ(car.WheelToBreak(between), nullptr) << "the back wheels are out of reach";
    Hit(car, between);
    EXPECT_EQ(car.Wheels().size(), 2u);
}

// Characters and bodies that are not bullets touch the car without effect.
TEST_F(CarTest, OnlyBulletsCount)
{
    TestCar& car = SpawnCar(glm::vec3(0.0f, 2.0f, 0.0f));
    TestCharacter& character = SpawnCharacter("Runner", {1.0f, 1.5f, 1.25f});
    GiveCharacterBody(character);
    car.Touch(*character.GetGameObject().GetComponent<Engine::Collider>());
    Engine::GameObject& untagged = Spawn("Untagged", {1.0f, 1.5f, 1.25f});
    untagged.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    untagged.AddComponent<TestBullet>();
    car.Touch(untagged.AddComponent<Engine::SphereCollider>());

    EXPECT_EQ(car.Wheels().size(), 4u);
    EXPECT_NEAR(glm::length(car.GetGameObject().GetComponent<Engine::Rigidbody>()->Velocity()), 0.0f, 1e-6f);
}

} // namespace
} // namespace Lumo::Game::Testing
