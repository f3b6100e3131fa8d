#pragma once

#include <Support/App/LayoutScene.h>

namespace Pellmora::Testing {

/// A `LayoutScene` in the live layout mode, with presets and triggers.
struct PresetScene : LayoutScene {
    PresetScene();

    [[nodiscard]] static KeyedItem item(QChar letter);
    /// A preset that names the items of `layout`, and is named so too.
    [[nodiscard]] static Preset preset(QStringView layout, std::optional<ItemRegion> others = ItemRegion::hidden);
    /// The reverse.
    [[nodiscard]] static QString layoutOf(const Preset& preset);

    /// These two add to `preferences`. The trigger fires while the application is open.
    QUuid addPreset(QStringView layout, std::optional<ItemRegion> others = ItemRegion::hidden);
    Trigger& addTrigger(const QString& application);
    void openApplication(const QString& application);
    void quitApplication(const QString& application);

    /// Lets time pass until the bar stands so, and all is quiet.
    [[nodiscard]] testing::AssertionResult comesTo(QStringView layout);
    /// Lets a minute pass, in which the bar must stand so.
    [[nodiscard]] testing::AssertionResult staysAt(QStringView layout);
};

} // namespace Pellmora::Testing
