#pragma once

#include <PellmoraApp/Layout/Strips/MirrorCollection.h>

namespace Pellmora {

class AppDocument;
class DiscoveryModel;
class ItemGroups;
class MenuBarImageModel;
class Palette;

/// The editor of a spacer or a group. It keeps no copy: every change goes to the palette at once, and there is no
/// cancelling.
class PaletteEditorPresenter final : public Presenter {
    Q_OBJECT

public:
    /// What it shows and edits.
    struct Parts {
        AppDocument& document;
        Palette& palette;
        ItemGroups& groups;
        DiscoveryModel& discovery;
        MenuBarImageModel& menuBarImages;
    };

    PaletteEditorPresenter(Parts parts, QUuid id);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void setWidth(double width);
    Q_INVOKABLE void setLabel(const QString& label);
    Q_INVOKABLE void setNeedsModifier(bool needs);

    Q_INVOKABLE void setTitle(const QString& title);
    Q_INVOKABLE void setSymbol(const QString& symbol);
    Q_INVOKABLE void setShowsOnHover(bool shows);

    Q_INVOKABLE void remove();

Q_SIGNALS:
    void itemGone();

private:
    void update();
    /// A click sends an item to the other strip.
    [[nodiscard]] std::unique_ptr<MirrorCollection> makeStrip(bool ofMembers);
    [[nodiscard]] MirrorCollection::Content content(const QList<DiscoveredItem>& items, const QString& hint,
                                                    const QString& emptyText) const;
    /// Does nothing to an item of the other kind.
    template <typename Payload>
    void edit(const std::function<void(Payload&)>& change);

    Parts m_parts;
    const QUuid m_id;
    const std::unique_ptr<MirrorCollection> m_members;
    const std::unique_ptr<MirrorCollection> m_candidates;
};

} // namespace Pellmora
