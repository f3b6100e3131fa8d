#pragma once

#include <PellmoraApp/Settings/PagePresenter.h>
#include <PellmoraCore/Layout/KeyedItem.h>

namespace Pellmora {

class DiscoveryModel;
class InstalledApplications;
class ItemBindings;
class LayoutMirror;
class MenuBarImageModel;
struct DiscoveredItem;

/// The sheet in which menu bar items are ticked. It saves nothing, and hands the list to whoever opened it.
class TriggerItemPickerPresenter final : public PagePresenter {
    Q_OBJECT

public:
    /// What it shows and reads.
    struct Parts {
        DiscoveryModel& discovery;
        MenuBarImageModel& menuBarImages;
        LayoutMirror& mirror;
        ItemBindings& bindings;
        InstalledApplications& installed;
    };

    TriggerItemPickerPresenter(AppDocument& document, Parts parts);

    [[nodiscard]] ViewRecord describe() const override;

    void open(std::vector<KeyedItem> selected);
    Q_INVOKABLE void close();
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void setTicked(const QString& bundleIdentifier, const QString& itemKey, bool isTicked);
    Q_INVOKABLE void readMenuBar();

Q_SIGNALS:
    /// In the order of ticking.
    void done(const std::vector<Pellmora::KeyedItem>& items);

private:
    [[nodiscard]] QVariantList sections() const;
    /// Without a `note`, each row names its application.
    [[nodiscard]] QVariantList candidateRows(const QList<DiscoveredItem>& items, const QString& note = {}) const;
    [[nodiscard]] QVariantList missingRows() const;
    [[nodiscard]] ViewRecord row(const KeyedItem& item, const QString& title, const QString& detail) const;

    Parts m_parts;
    bool m_isOpen = false;
    std::vector<KeyedItem> m_selected;
};

} // namespace Pellmora
