/*
 * Checks how an event keeps its subscribers and calls them. A handler is stored under its owner's
 * address, plus a method when it has one, and that identity is what Remove and RemoveAll match.
 * Invoke calls the handlers that were subscribed when the raise began, and passes over those whose
 * component has been destroyed.
 */
#include "engine/core/Event.h"

#include "engine/core/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{
using ::testing::ElementsAre;

// Folds listener, method and argument into one number: listener 1 given 5 records 105 from OnValue
// and -105 from OnOther.
struct Listener
{
    std::vector<int>* Calls;
    int Id;
    void OnValue(int i_Value) { Calls->push_back(Id * 100 + i_Value); }
    void OnOther(int i_Value) { Calls->push_back(-(Id * 100 + i_Value)); }
};

TEST(EventTest, RaisingWithoutSubscribersIsFine)
{
    Event<int> event;
    event.Invoke(1);
    EXPECT_EQ(event.Count(), 0u);
}

TEST(EventTest, RemoveByIdentityTakesOnlyThatOwnerAndMethod)
{
    std::vector<int> calls;
    Listener a{&calls, 1};
    Listener b{&calls, 2};
    Event<int> event;
    event.Add(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnOther);
    event.Add(&b, &Listener::OnValue);
    event.Remove(&a, &Listener::OnValue);
    event.Invoke(5);
    EXPECT_THAT(calls, ElementsAre(-105, 205));

    calls.clear();
    event.RemoveAll(&b);
    event.Remove(&b, &Listener::OnValue); // removing what is not there does nothing
    event.Invoke(6);
    EXPECT_THAT(calls, ElementsAre(-106));
}

TEST(EventTest, RaiseWorksOnASnapshot)
{
    std::vector<int> calls;
    Listener late{&calls, 9};
    Listener removed{&calls, 2};
    Event<int> event;
    // A lambda has no method to be identified by, so the address of the vector serves as its owner
    // and RemoveAll can find it later.
    event.Add(&calls,
              [&](int i_Value)
              {
                  calls.push_back(i_Value);
                  event.Add(&late, &Listener::OnValue);       // waits for the next raise
                  event.Remove(&removed, &Listener::OnValue); // still runs in this raise
              });
    event.Add(&removed, &Listener::OnValue);
    event.Invoke(1);
    // 201 comes from the listener removed during this raise; 901 is absent because the late one
    // had only just been added.
    EXPECT_THAT(calls, ElementsAre(1, 201));
    calls.clear();
    event.RemoveAll(&calls);
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre(902));
}

class Subscriber : public Component
{
public:
    int Calls = 0;
    void OnRaised() { ++Calls; }
};

TEST(EventTest, HandlersOfDestroyedComponentsAreSkipped)
{
    Engine engine;
    GameObject& object = engine.GetScene().CreateGameObject("A");
    auto& subscriber = object.AddComponent<Subscriber>();
    Event<> event;
    event.Add(&subscriber, &Subscriber::OnRaised);
    event.Invoke();
    EXPECT_EQ(subscriber.Calls, 1);
    // The handler stays subscribed, so the event itself must notice that its owner is gone. The
    // counter cannot be read after this, since the reference dangles.
    engine.GetScene().DestroyImmediate(object);
    event.Invoke(); // would call into freed memory under ASan if not skipped
}

} // namespace
} // namespace Lumo::Engine::Tests
