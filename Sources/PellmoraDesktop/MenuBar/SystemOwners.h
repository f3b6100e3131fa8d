#pragma once

#include <QStringView>

#include <cstdint>

/// The pseudo-applications that own the parts of the menu bar which belong to no program.
namespace Pellmora::SystemOwners {

struct Owner {
    /// Above the kernel's highest process id, so that no real process has it.
    std::int32_t processID;
    QStringView name;
    QStringView bundleIdentifier;
};

inline constexpr Owner windowServer{5'000'001, u"Window Server", u""};
inline constexpr Owner dock{5'000'002, u"Dock", u"com.apple.dock"};
inline constexpr Owner controlCenter{5'000'003, u"Control Center", u"com.apple.controlcenter"};

inline constexpr QStringView clockIdentifier = u"com.apple.menuextra.clock";

} // namespace Pellmora::SystemOwners
