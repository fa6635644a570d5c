#pragma once
// A manager that exists once in the running scene and is reached from anywhere as T::Instance().
// A manager placed in the scene registers itself when it is awoken; one that nobody placed is
// created on first access as a new object "[Singleton] <full type name>". A second copy (for
// example one brought in by a reloaded scene) destroys its whole object, and the first stays.
//
//   class StorageManager : public Singleton<StorageManager>
//   {
//   protected:
//       void OnAwakeEvent() override { Singleton::OnAwakeEvent(); /* set-up */ }
//   };
//
// Managers do their set-up in OnAwakeEvent, never in the raw creation hook (which is final here).
// Overrides of OnAwakeEvent, Start, OnDisable and OnDestroy call the base first.
// The instance is held as a Ref, so it reads null once its object is gone and the next access
// finds or creates a new one. Outside an Application::Session (or while quitting) nothing is
// created and Instance() answers null: code that may run during shutdown tests IsInstanceNull().

#include "engine/assets/Reflector.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "framework/core/Application.h"
#include "framework/core/ISingelton.h"
#include "framework/core/SingletonBase.h"
#include "framework/core/TypeName.h"

#include <string>

namespace OrvaneSDKSlim
{

template <typename T> class Singleton : public SingletonBase<T>, public ISingelton
{
public:
    static T* Instance()
    {
        if (T* const existing = s_Instance.Get())
            return existing;
        Lumo::Engine::Scene* const scene = Application::CurrentScene();
        if (scene == nullptr)
            return nullptr;
        if (T* const found = scene->FindObjectOfType<T>())
        {
            s_Instance = found;
            return found;
        }
        if (Application::IsQuitting())
            return nullptr;
        Lumo::Engine::GameObject& object = scene->CreateGameObject(ObjectName());
        T& added = object.template AddComponent<T>();
        s_Instance = &added;
        return &added;
    }

    // True while there is no instance; never creates one.
    static bool IsInstanceNull() { return s_Instance.IsNull(); }

    // "[Singleton] " and the full type name: the name of an object made by Instance().
    static std::string ObjectName() { return "[Singleton] " + FullTypeName<T>(); }

    bool IsSingletonLogsEnabled() const override { return m_IsSingletonLogsEnabled; }
    void SetIsSingletonLogsEnabled(bool i_Enabled) override { m_IsSingletonLogsEnabled = i_Enabled; }
    // Set on a copy that found another instance already registered and removed itself.
    bool IsDestroyedAsDuplicate() const { return m_IsDestroyed; }

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("KeepAcrossLoads", KeepAcrossLoads);
        io_Reflector.Field("m_IsSingletonLogsEnabled", m_IsSingletonLogsEnabled);
    }

    // Designers' flag: the object survives scene reloads.
    bool KeepAcrossLoads = false;

protected:
    Singleton() = default;

    void Awake() final
    {
        SingletonBase<T>::Awake();
        if (s_Instance.IsNull())
            s_Instance = this->template GetComponent<T>();
        else if (s_Instance.Get() != this)
        {
            m_IsDestroyed = true;
            this->GetScene().Destroy(this->GetGameObject());
            return;
        }
        if (KeepAcrossLoads)
            setKeepAcrossLoads();
        OnAwakeEvent();
    }

    virtual void OnAwakeEvent() {}
    void Start() override {}
    void OnDisable() override {}
    void OnDestroy() override {}

    // Only root objects survive a reload, so the object leaves its parent first.
    void setKeepAcrossLoads()
    {
        KeepAcrossLoads = true;
        Lumo::Engine::Transform& transform = this->GetTransform();
        if (transform.Parent() != nullptr)
            transform.SetParent(nullptr);
        this->GetScene().KeepAcrossLoads(this->GetGameObject());
    }

    bool m_IsSingletonLogsEnabled = false;
    bool m_IsDestroyed = false;

private:
    static inline Lumo::Engine::Ref<T> s_Instance;
};

} // namespace OrvaneSDKSlim
