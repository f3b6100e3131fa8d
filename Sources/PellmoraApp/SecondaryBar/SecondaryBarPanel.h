#pragma once

#include <PellmoraApp/SecondaryBar/SecondaryBarPanelItem.h>
#include <PellmoraCore/SecondaryBar/SecondaryBarLayout.h>
#include <PellmoraDesktop/Input/InputEvent.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraViews/Presenter.h>

#include <QColor>

#include <memory>

namespace Pellmora {

class ViewEngine;
class ViewPanel;

/// The floating row of item pictures under the menu bar. It never takes the keyboard. Places are in points from the
/// top left of the primary screen.
class SecondaryBarPanel final : public Presenter {
    Q_OBJECT

public:
    /// What the user does in the panel.
    struct Hooks {
        Hook<void(const QUuid&, MouseButton)> onSelect;
        Hook<void(bool inside)> onPointerInside;
    };

    SecondaryBarPanel(ViewEngine& views, Hooks hooks, SecondaryBarMetrics metrics = SecondaryBarMetrics::standard);
    ~SecondaryBarPanel() override;

    /// Takes the items and the colour that their pictures were made for, and gives the size of the panel.
    QSizeF layout(QList<SecondaryBarPanelItem> items, std::optional<QColor> background);
    /// Shows the panel there, or moves it.
    void present(QPointF topLeft);
    /// Hides the panel, which forgets its items.
    void dismiss();

    [[nodiscard]] bool isVisible() const;
    [[nodiscard]] QRectF frame() const { return {m_topLeft, size()}; }
    [[nodiscard]] const QList<SecondaryBarPanelItem>& items() const { return m_items; }
    /// The window, built on first use.
    [[nodiscard]] ViewPanel& host();

    [[nodiscard]] ViewRecord describe() const override;
    Q_INVOKABLE void select(const QString& id, Qt::MouseButton button);
    Q_INVOKABLE void setPointerInside(bool inside);

private:
    [[nodiscard]] QSizeF size() const;

    ViewEngine& m_views;
    Hooks m_hooks;
    SecondaryBarMetrics m_metrics;
    QList<SecondaryBarPanelItem> m_items;
    QColor m_background = Qt::gray;
    QPointF m_topLeft;
    std::unique_ptr<ViewPanel> m_host;
};

} // namespace Pellmora
