#pragma once
// A component that writes every hook call it receives into a shared journal, for tests of the
// order in which the scene calls hooks.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Lumo::Engine::Tests
{

using Journal = std::vector<std::string>;

class HookRecorder : public Component
{
public:
    HookRecorder(Journal& io_Journal, std::string i_Name, int i_Order = 0)
        : m_Journal(&io_Journal), m_Name(std::move(i_Name)), m_Order(i_Order)
    {
    }
    int ExecutionOrder() const override { return m_Order; }

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void FixedUpdate() override { Write("FixedUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* i_Hook) { m_Journal->push_back(m_Name + "." + i_Hook); }

    Journal* m_Journal;
    std::string m_Name;
    int m_Order;
};

// The entries of the journal that mention the hook, in order.
inline std::vector<std::string> Only(const Journal& i_Journal, const std::string& i_Hook)
{
    std::vector<std::string> picked;
    for (const std::string& entry : i_Journal)
        if (entry.ends_with("." + i_Hook))
            picked.push_back(entry);
    return picked;
}

} // namespace Lumo::Engine::Tests
