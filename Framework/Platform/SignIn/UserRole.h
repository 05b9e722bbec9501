#pragma once

#include "Framework/Runtime/PlatformLink.h"

namespace tavik {

/// Which sign-in screen is shown when no stored token is accepted.
enum class e_LoginType {
    /// User name and password.
    Username = 0,
    /// User name, then the device's check, a one-time code and the PIN.
    Device = 1,
};

/// Who the signed-in user is to the training: `None` until sign-in.
class UserRole {
public:
    void Set(e_UserRole value) { role = value; }
    e_UserRole Get() const { return role; }

    e_UserRole role = e_UserRole::None;
};

}  // namespace tavik
