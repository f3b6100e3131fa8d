#pragma once

#include <PellmoraCore/Presets/Preset.h>
#include <PellmoraViews/Presenter.h>

namespace Pellmora {

class AppDocument;
class InstalledApplications;
class MenuBarImageModel;
class PresetLibrary;

struct PresetEditorRequest {
    Preset preset{};
    bool isNew = false;
};

/// The sheet that edits one preset. It works on a draft, of which nothing reaches the configuration until it is saved.
///
/// Its pieces, the item tiles and the marker for all other items, are known by their `PresetPayload`. Each lies in a
/// zone: a region, by its raw value, or "palette".
class PresetEditorPresenter final : public Presenter {
    Q_OBJECT

public:
    /// Where the draft is saved, and what its tiles are drawn from.
    struct Parts {
        AppDocument& document;
        PresetLibrary& presetLibrary;
        const MenuBarImageModel& menuBarImages;
        InstalledApplications& installedApplications;
    };

    PresetEditorPresenter(Parts parts, QObject* parent);

    [[nodiscard]] ViewRecord describe() const override;

    void open(PresetEditorRequest request);
    Q_INVOKABLE void close();
    Q_INVOKABLE void save();
    Q_INVOKABLE void deletePreset();

    Q_INVOKABLE void setName(const QString& name);
    Q_INVOKABLE void setNote(const QString& note);
    Q_INVOKABLE void setSymbol(const QString& symbol);
    Q_INVOKABLE void addItemsNormallyIn(const QString& zone);

    /// Puts the piece in front of the piece `before`, or else at the end of the zone. False when it is refused.
    Q_INVOKABLE bool drop(const QString& payload, const QString& zone, const QString& before = {});
    /// Has an item change places with its neighbour.
    Q_INVOKABLE void shift(const QString& payload, bool forward);

private:
    [[nodiscard]] ViewRecord describeRegion(ItemRegion region) const;
    [[nodiscard]] QVariantList describePalette() const;
    [[nodiscard]] ViewRecord describeTile(const KeyedItem& item) const;
    [[nodiscard]] ViewRecord describeMarker() const;
    void finish(bool succeeded);

    Parts m_parts;
    Preset m_draft;
    bool m_isOpen = false;
    bool m_isNew = false;
    QString m_failure;
};

} // namespace Pellmora
