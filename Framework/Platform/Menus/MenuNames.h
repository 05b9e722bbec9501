#pragma once

namespace tavik {

/// The menu's screens; one is shown at a time.
enum class e_ScreenNames {
    loginPanel = 0,
    loginDevicePanel = 1,
    otp = 2,
    applicationPIN = 3,
    mainMenu = 4,
    simList = 5,
    joinSession = 6,
    startSession = 7,
    loading = 8,
    cancelJoin = 9,
    profile = 10,
    device_OTP = 11,
    device_Login = 12,
    device_ForgotPassword = 13,
    device_ResetOTPSent = 14,
    none = 15,
};

/// The tabs of the menu's bottom bar.
enum class e_ModeNames { None = 0, Solo = 1, Multiplayer = 2, Profile = 3 };

}  // namespace tavik
