/*
 * Starts the program with four foreign items and two of its own, a spacer and an empty group, and
 * gives the palette tests short ways to reach and describe them. live() and stored() write the bar
 * and the configuration in the same notation, so a test can compare them with each other or with
 * initialLayout. Changes take effect over time, so a test usually calls rest() before it reads
 * live(). Derived fixtures add their own helpers and, for editors, fill in `controller`.
 */
#pragma once

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Palette/ItemGroups.h>
#include <PellmoraApp/Palette/Palette.h>
#include <PellmoraApp/Palette/PaletteController.h>
#include <PellmoraApp/Shell/PaletteEditing.h>
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <Support/App/AppRig.h>
#include <Support/Core/ScopedLanguage.h>

#include <gtest/gtest.h>

namespace Pellmora::Testing {

/// A started program whose bar reads "x | a | b, spacer, c, group".
class PaletteRig : public testing::Test {
protected:
    PaletteRig()
    {
        using enum ItemRegion;
        Configuration configuration;
        configuration.revision = 1;
        configuration.preferences.onboardingCompleted = true;
        const auto addItem = [&](const QString& name, ItemRegion region) {
            rig.bar.add(u"org.example."_s + name, name);
            configuration.entries.push_back(AppRig::entry(u"org.example."_s + name, name, region));
        };
        // These go into the configuration only. The program puts its own items on the bar, so the
        // fake bar must not get them as well.
        const auto addOwn = [&](PaletteItem::Kind kind, QUuid id) {
            configuration.entries.push_back(
                PaletteItem::entry(PaletteItem::make(kind), ProductIdentifiers::application, visible, id));
        };
        // The order of these calls is the order within each section, and initialLayout has to
        // match it.
        addItem(u"x"_s, alwaysHidden);
        addItem(u"a"_s, hidden);
        addItem(u"b"_s, visible);
        addOwn(PaletteItem::Kind::spacer, spacer);
        addItem(u"c"_s, visible);
        addOwn(PaletteItem::Kind::group, group);
        // Must come before the start, which reads the stored configuration.
        rig.store(configuration);

        rig.start();
        QObject::connect(&palette(), &Palette::editRequested, &palette(),
                         [this](const PaletteEditRequest& request) { edits.append(request); });
    }

    [[nodiscard]] AppModel& model() const { return rig.model(); }
    [[nodiscard]] Palette& palette() const { return model().palette(); }
    [[nodiscard]] ItemGroups& groups() const { return model().groups(); }
    // The ID must be that of one of the program's own items, since the anchor is dereferenced
    // unchecked.
    [[nodiscard]] StatusItem& statusItem(QUuid id) const { return *model().paletteHost().anchorView(id); }

    // Differs from `spacer` and `group`, which are logical IDs. The name must belong to a listed
    // item.
    [[nodiscard]] QUuid runtimeID(const QString& name) const
    {
        const QList<DiscoveredItem>& items = model().discovery().displayItems();
        return std::ranges::find(items, std::optional(name), &DiscoveredItem::accessibilityIdentifier)->id;
    }

    /// Our own items go by their kinds, and those that a test has added by "new".
    [[nodiscard]] QString name(const std::optional<QString>& key) const
    {
        // Only the keys of our own items yield a logical ID. A foreign key such as "a" yields none
        // and is returned as it is.
        const std::optional<QUuid> id = PaletteItem::logicalID(key);
        return !id ? key.value_or(u""_s) : id == spacer ? u"spacer"_s : id == group ? u"group"_s : u"new"_s;
    }

    [[nodiscard]] QString names(const QList<DiscoveredItem>& items) const
    {
        QStringList found;
        for (const DiscoveredItem& item : items) {
            // Pinned items are not part of the notation, so they are skipped.
            if (!LayoutBoard::isPinned(item))
                found.append(name(item.accessibilityIdentifier));
        }
        return found.join(u' ');
    }

    // An empty section still gets its place, which leaves two spaces between the bars, as in "x a
    // |  | b".
    [[nodiscard]] QString live() const
    {
        QStringList sections;
        for (const ItemRegion region : LayoutBoard::regionsLeftToRight)
            sections.append(names(model().mirror().liveMirror().value(region)));
        return sections.join(u" | ");
    }

    [[nodiscard]] QString stored() const
    {
        const Configuration configuration = rig.stored().value();
        QStringList sections;
        for (const ItemRegion region : LayoutBoard::regionsLeftToRight) {
            QStringList section;
            for (const LayoutEntry& entry : configuration.entries) {
                // Leaves out the system's own entries, so that the text can equal that of live().
                // Within a section, the order of the entries counts.
                if (entry.region == region && entry.identity.bundleIdentifier != u"com.apple.controlcenter")
                    section.append(name(entry.identity.itemKey));
            }
            sections.append(section.join(u' '));
        }
        return sections.join(u" | ");
    }

    /// Lets enough time pass for every move, read and save.
    void rest()
    {
        // The condition is never met, so the full 20 s pass. The result says only that, and is
        // ignored.
        std::ignore = rig.advanceUntil([] { return false; }, 20s);
        rig.finishOperations();
    }

    const QString initialLayout = u"x | a | b spacer c group"_s;
    // Made anew for each test and declared before the constructor body needs them for the entries.
    const QUuid spacer = QUuid::createUuid();
    const QUuid group = QUuid::createUuid();
    // Declared before the rig, so the language is set when the program is built and lasts until it
    // is gone. The tests compare messages in Chinese.
    ScopedLanguage language{InterfaceLanguage::chinese};
    AppRig rig;
    /// What was asked of the editor's owner.
    QList<PaletteEditRequest> edits;
    /// Only where a test opens editors.
    std::unique_ptr<PaletteController> controller;
};

} // namespace Pellmora::Testing
