#pragma once
// What every scene singleton answers regardless of its manager type.

namespace OrvaneSDKSlim
{

class ISingelton
{
public:
    virtual ~ISingelton() = default;

    virtual bool IsSingletonLogsEnabled() const = 0;
    virtual void SetIsSingletonLogsEnabled(bool i_Enabled) = 0;

protected:
    ISingelton() = default;
    ISingelton(const ISingelton&) = default;
    ISingelton& operator=(const ISingelton&) = default;
};

} // namespace OrvaneSDKSlim
