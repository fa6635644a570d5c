#pragma once
// A tiny physics scene for the tests: an engine with its physics world, helpers that build
// objects with a body and a collider in one line, and a receiver that counts notices.

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsReceiver.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Lumo::Engine::Testing
{

class NoticeCounter : public Component, public PhysicsReceiver
{
public:
    int Enters = 0;
    int Stays = 0;
    int Exits = 0;
    int Collisions = 0;
    int JointBreaks = 0;
    std::vector<std::string> ExitedBodies; // the other side's attached body at each exit, "" for none
    Collision LastCollision;

    void OnTriggerEnter(Collider&) override { ++Enters; }
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider& i_Other) override
    {
        ++Exits;
        const Rigidbody* body = i_Other.AttachedRigidbody();
        ExitedBodies.push_back(body != nullptr ? body->GetGameObject().Name() : "");
    }
    void OnCollisionEnter(const Collision& i_Collision) override
    {
        ++Collisions;
        LastCollision = i_Collision;
    }
    void OnJointBreak(Joint&) override { ++JointBreaks; }
};

class PhysicsScene : public ::testing::Test
{
protected:
    static constexpr float k_Step = 0.02f;

    GameObject& Spawn(std::string i_Name, glm::vec3 i_Position, Transform* i_Parent = nullptr)
    {
        GameObject& object = m_Scene.CreateGameObject(std::move(i_Name), i_Parent);
        object.GetTransform().SetPosition(i_Position);
        return object;
    }

    BoxCollider& AddBox(GameObject& io_Object, glm::vec3 i_Size, bool i_Trigger = false)
    {
        auto& box = io_Object.AddComponent<BoxCollider>();
        box.SetSize(i_Size);
        box.SetIsTrigger(i_Trigger);
        return box;
    }

    SphereCollider& AddSphere(GameObject& io_Object, float i_Radius, bool i_Trigger = false)
    {
        auto& sphere = io_Object.AddComponent<SphereCollider>();
        sphere.SetRadius(i_Radius);
        sphere.SetIsTrigger(i_Trigger);
        return sphere;
    }

    Rigidbody& AddBody(GameObject& io_Object, bool i_Kinematic = false, float i_Mass = 1.0f)
    {
        auto& body = io_Object.AddComponent<Rigidbody>();
        body.SetIsKinematic(i_Kinematic);
        body.SetMass(i_Mass);
        return body;
    }

    // A static box the size of a floor, its top at y = 0.
    GameObject& Ground()
    {
        GameObject& ground = Spawn("Ground", {0.0f, -0.5f, 0.0f});
        AddBox(ground, {40.0f, 1.0f, 40.0f});
        return ground;
    }

    void Frames(int i_Count) { m_Engine.RunFrames(i_Count, k_Step); }

    Engine m_Engine;
    PhysicsWorld m_World{m_Engine};
    Scene& m_Scene = m_Engine.GetScene();
};

} // namespace Lumo::Engine::Testing
