#pragma once

#include <PellmoraApp/Widgets/Nodes/LiveNode.h>
#include <PellmoraCore/Widgets/Rules/WidgetSeries.h>

/// The nodes that the user sees in the menu bar.
namespace Pellmora {

/// A status item. What it has received takes the place of the symbol and the text of its settings.
class MenuItemNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    void begin() override;
    void receive(const WidgetMessage& message) override;

private:
    void reconfigure(const WidgetNodeKind& previous) override;
    void refresh();

    StatusImage m_symbol;
    std::optional<StatusImage> m_receivedImage;
    std::optional<QString> m_receivedText;
};

class GraphNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    void receive(const WidgetMessage& message) override;

private:
    void reconfigure(const WidgetNodeKind& previous) override;
    void emitChart(int hops);

    WidgetSeries m_series;
};

/// Pops up below the item that was clicked, or else at the pointer. Each entry is an output.
class MenuNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    ~MenuNode() override;
    void receive(const WidgetMessage& message) override;

private:
    void rebuildMenu();

    QMenu* m_menu = nullptr;
};

} // namespace Pellmora
