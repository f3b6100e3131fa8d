#pragma once

#include <PellmoraDesktop/Session/DesktopFacilities.h>

#include <memory>

namespace Pellmora {

class Clock;
class Defaults;
class X11Connection;

/// Creates and owns the live backend of every facility. Needs a `QGuiApplication`, whose desktop file name and display
/// name are taken as this application's identifier and name.
class X11Facilities {
public:
    X11Facilities(X11Connection& connection, Clock& clock, const Defaults& defaults);
    ~X11Facilities();

    [[nodiscard]] DesktopFacilities facilities() const;

private:
    struct Backends;

    std::unique_ptr<Backends> m_backends;
};

} // namespace Pellmora
