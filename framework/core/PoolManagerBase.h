#pragma once
// The pools of reusable interface objects (flying coin and collectable icons, earn messages), so
// that a burst of icons does not create and destroy objects every time. Every pooled object is in
// exactly one list of its type: ActiveObjects while in use, AvailableObjects while parked
// (inactive, under its type's holder node, at the origin). When the game resets, every active
// object goes back to its pool.
//
// The pools are either baked at design time (a "Pool Holder" child with one node per type, as
// many nodes as definitions) and only re-listed when the manager awakes, or baked then from the
// definitions. A type without a definition is a configuration error: the call logs it and does
// nothing (a dequeue answers null).

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/ObjectList.h"
#include "framework/core/PoolConfig.h"
#include "framework/core/SerializedDictionary.h"
#include "framework/core/Singleton.h"
#include "framework/core/ePoolType.h"

#include <glm/vec3.hpp>

namespace OrvaneSDKSlim
{

class PoolManager;

using DictionaryPoolTypeListPoolConfig = SerializedDictionary<ePoolType, PoolConfig>;
using DictionaryPoolTypeListObject = SerializedDictionary<ePoolType, ObjectList>;
using DictionaryPoolTypeListNode =
    SerializedDictionary<ePoolType, Lumo::Engine::Ref<Lumo::Engine::Transform>>;

class PoolManagerBase : public Singleton<PoolManager>
{
public:
    int ExecutionOrder() const override;
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // An object of the type, active; a new copy when none is parked. Null when no copy can be made.
    Lumo::Engine::GameObject* Dequeue(ePoolType i_Type);
    // The same, moved to the world position before it is activated.
    Lumo::Engine::GameObject* Dequeue(ePoolType i_Type, const glm::vec3& i_Position);
    // An object of the type counted as active but left inactive.
    Lumo::Engine::GameObject* DequeueObject(ePoolType i_Type);
    // Parks the object: inactive, under its type's holder, at the origin. Parking twice changes
    // nothing; parking an object that was never active adds it to the pool.
    void Queue(ePoolType i_Type, Lumo::Engine::GameObject& io_Object);
    // Parks every active object (on every game reset).
    void OnCoreLoop_Reset();

    // Rebuilds the holder nodes and the copies from the definitions.
    void Prebake();
    void CreateTransforms();
    // Destroys every child of this object now.
    void RemoveTransforms();
    void CreateFromExistingTransforms();
    // Lists the parked copies found under the holder nodes already in place.
    void RebuildLists();
    void ClearLists();

    DictionaryPoolTypeListPoolConfig PoolItemsDefinition;
    DictionaryPoolTypeListObject ActiveObjects;
    DictionaryPoolTypeListObject AvailableObjects;
    Lumo::Engine::Ref<Lumo::Engine::Transform> PoolHolder;
    DictionaryPoolTypeListNode PoolHolderType;

protected:
    PoolManagerBase() = default;

    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A new copy of the type's template (a random listed one with UseList), inactive, under the
    // type's holder; null when there is nothing to copy.
    Lumo::Engine::GameObject* CreateCopy(ePoolType i_Type, const PoolConfig& i_Config);
    Lumo::Engine::GameObject* Copy(const Lumo::Engine::TemplateRef<>& i_Template,
                                   Lumo::Engine::Transform* i_Parent);
    const PoolConfig* Definition(ePoolType i_Type) const;
};

} // namespace OrvaneSDKSlim
