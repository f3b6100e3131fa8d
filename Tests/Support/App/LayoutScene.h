#pragma once

#include <Support/App/AppRig.h>
#include <Support/Core/ScopedLanguage.h>

#include <gtest/gtest.h>

namespace Pellmora::Testing {

/// A fixture in which a layout is a text: "a|bc|d" has `a` always hidden, `b` and `c` hidden and `d` visible. Each
/// letter is the one item of an application of its own.
struct LayoutScene : testing::Test {
    /// Starts the applications, so that their items stand in this order.
    void run(QStringView letters);
    [[nodiscard]] static std::vector<LayoutEntry> entries(QStringView layout);
    /// Saves the layout with `preferences`.
    void store(QStringView layout);
    /// Runs the layout's items, saves it, and starts Pellmora.
    AppModel& start(QStringView layout);
    /// Lets a read of the menu bar happen, with all that follows from it.
    void read();

    [[nodiscard]] AppModel& model() const { return rig.model(); }
    [[nodiscard]] QUuid runtimeID(QChar letter) const;
    [[nodiscard]] LayoutEntry entry(QChar letter) const;

    [[nodiscard]] static QString text(const std::vector<LayoutEntry>& entries);
    [[nodiscard]] QString stored() const { return text(rig.stored().value().entries); }
    /// The menu bar as it stands.
    [[nodiscard]] QString live() const;

    ScopedLanguage language{InterfaceLanguage::chinese};
    AppRig rig;
    AppPreferences preferences{.onboardingCompleted = true};
    double itemLength = 24;
};

} // namespace Pellmora::Testing
