#pragma once

#include <PellmoraApp/SecondaryBar/SecondaryBar.h>
#include <PellmoraCore/SecondaryBar/SecondaryBarRules.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraPlatform/Discovery/DiscoveredItem.h>

namespace Pellmora {

class AppDocument;
class Clock;
class Cursor;
class ItemGroups;
class Palette;
class Screens;
struct Screen;

/// Has the secondary bar show the running members of a group, under the group's status item.
class GroupBar {
public:
    /// A click that comes this soon after a hover has opened the bar was meant to open it too.
    static constexpr auto clickGrace = 500ms;

    /// What it reads and drives.
    struct Parts {
        AppDocument& document;
        Clock& clock;
        Palette& palette;
        ItemGroups& groups;
        SecondaryBar& secondaryBar;
        Screens& screens;
        Cursor& cursor;
    };

    explicit GroupBar(Parts parts);

    /// Answers a click on the group's status item, or the pointer's rest on it. Only a click is told of a refusal.
    void toggleGroupBar(QUuid groupID, bool fromHover);

    /// Gives the sentence of a refusal.
    std::optional<QString> presentGroupBar(QUuid groupID, std::optional<double> centerX);

private:
    [[nodiscard]] std::optional<double> iconCenterX(QUuid groupID) const;
    [[nodiscard]] BarUpdate groupBarUpdate(QUuid groupID, const Screen& screen) const;

    Parts m_parts;
};

} // namespace Pellmora
