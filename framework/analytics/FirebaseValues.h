#pragma once
// The remotely settable values: each has a key in the preferences store and a built-in default,
// and every read goes to the store, so a value stored once (by a fetch or by the design tools)
// wins over the default from then on, across restarts. FirebaseRemoteConfigBase declares them;
// the fetch stores new values through FirebaseValueBase without knowing each value's kind.

#include "engine/assets/Reflector.h"

#include <cstdint>
#include <string>
#include <variant>

namespace OrvaneSDKSlim
{

// A value of any of the four kinds, in the order bool, int, float, string.
using FirebaseValue = std::variant<bool, std::int32_t, float, std::string>;

// "true"/"false", integers in decimal, floats in their shortest form, strings as they are.
std::string FirebaseValueText(const FirebaseValue& i_Value);

class FirebaseValueBase
{
public:
    virtual ~FirebaseValueBase() = default;

    virtual const std::string& StoredKey() const = 0;
    // The stored value, else the default.
    virtual FirebaseValue EffectiveValue() const = 0;
    // Whether the value is of this value's kind.
    virtual bool Accepts(const FirebaseValue& i_Value) const = 0;
    // Stores a value of this value's kind; false (nothing stored) for another kind or a refused write.
    virtual bool Store(const FirebaseValue& i_Value) = 0;

protected:
    FirebaseValueBase() = default;
    FirebaseValueBase(const FirebaseValueBase&) = default;
    FirebaseValueBase& operator=(const FirebaseValueBase&) = default;
};

template <typename T> class FirebaseGenericValueType : public FirebaseValueBase
{
public:
    FirebaseGenericValueType(std::string i_Key, T i_DefaultValue)
        : Key(std::move(i_Key)), m_DefaultValue(std::move(i_DefaultValue))
    {
    }

    virtual T Value() const = 0;
    // False when the store refused the write.
    virtual bool SetValue(const T& i_Value) = 0;

    const T& DefaultValue() const { return m_DefaultValue; }
    // Replaces the default; with i_UpdateValue the value is also stored (the design tools' write).
    void SetToDefaultValue(const T& i_Value, bool i_UpdateValue)
    {
        m_DefaultValue = i_Value;
        if (i_UpdateValue)
            SetValue(i_Value);
    }

    const std::string& StoredKey() const override { return Key; }
    FirebaseValue EffectiveValue() const override { return Value(); }
    bool Accepts(const FirebaseValue& i_Value) const override { return std::holds_alternative<T>(i_Value); }
    bool Store(const FirebaseValue& i_Value) override
    {
        const T* const value = std::get_if<T>(&i_Value);
        return value != nullptr && SetValue(*value);
    }

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("Key", Key);
        io_Reflector.Field("m_DefaultValue", m_DefaultValue);
    }

    // The key the value is stored under.
    std::string Key;

protected:
    // Answered while nothing is stored under the key.
    T m_DefaultValue;
};

// Stored as the integer 1 or 0; any other stored number reads as false.
class FirebaseBoolValue final : public FirebaseGenericValueType<bool>
{
public:
    using FirebaseGenericValueType::FirebaseGenericValueType;
    bool Value() const override;
    bool SetValue(const bool& i_Value) override;
};

class FirebaseIntValue final : public FirebaseGenericValueType<std::int32_t>
{
public:
    using FirebaseGenericValueType::FirebaseGenericValueType;
    std::int32_t Value() const override;
    bool SetValue(const std::int32_t& i_Value) override;
};

class FirebaseFloatValue final : public FirebaseGenericValueType<float>
{
public:
    using FirebaseGenericValueType::FirebaseGenericValueType;
    float Value() const override;
    bool SetValue(const float& i_Value) override;
};

class FirebaseStringValue final : public FirebaseGenericValueType<std::string>
{
public:
    using FirebaseGenericValueType::FirebaseGenericValueType;
    std::string Value() const override;
    bool SetValue(const std::string& i_Value) override;
};

} // namespace OrvaneSDKSlim
