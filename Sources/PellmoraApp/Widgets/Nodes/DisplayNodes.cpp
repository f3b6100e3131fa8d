/*
 * Shows status items, charts and menus, and turns clicks and choices back into messages. A status
 * item answers an activation by sending its own id, which a menu node uses to pop up below that
 * item. Charts are drawn anew from the stored series whenever data or settings change, and leave
 * as an image that a status item can take in.
 */
#include <PellmoraApp/Widgets/Nodes/DisplayNodes.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraPlatform/StatusItems/StatusItemGlyph.h>
#include <PellmoraPlatform/Widgets/WidgetGraphRenderer.h>

#include <QMenu>

namespace Pellmora {

namespace Name = WidgetSocketName;

void MenuItemNode::begin()
{
    // The symbol has to be set before refresh(), which falls back on it, and the content is in
    // place before the item may become visible.
    m_symbol = StatusItemGlyph::menuBarSymbol(settings<MenuItemSettings>().symbol);
    refresh();
    services().host.setVisible(id(), settings<MenuItemSettings>().showsAtStart);
}

void MenuItemNode::receive(const WidgetMessage& message)
{
    const auto* image = std::get_if<StatusImage>(&message.payload.value);
    const auto text = message.payload.text();
    if (message.socket == Name::image && image) {
        m_receivedImage = *image;
        refresh();
    } else if (message.socket == Name::text && text) {
        m_receivedText = text;
        refresh();
    } else if (message.socket == Name::show || message.socket == Name::hide) {
        services().host.setVisible(id(), message.socket == Name::show);
    } else {
        // An activation changes nothing about the item's look, so this branch leaves before
        // itemsChanged() is sent.
        if (message.socket == Name::activate)
            emit(Name::leftClick, {WidgetPayload::Item{id()}}, message.hops);
        return;
    }
    Q_EMIT model().itemsChanged();
}

void MenuItemNode::reconfigure(const WidgetNodeKind& previous)
{
    const MenuItemSettings& before = *previous.settings<MenuItemSettings>();
    const MenuItemSettings& now = settings<MenuItemSettings>();
    // A received text gives way only when the text setting itself changes; editing just the layout
    // keeps it. The image follows the same rule with the symbol.
    if (now.text != before.text)
        m_receivedText.reset();
    if (now.symbol != before.symbol) {
        m_symbol = StatusItemGlyph::menuBarSymbol(now.symbol);
        m_receivedImage.reset();
    }
    refresh();
    // Compared first so that other edits do not undo a show or hide that came by message.
    if (now.showsAtStart != before.showsAtStart)
        services().host.setVisible(id(), now.showsAtStart);
    Q_EMIT model().itemsChanged();
}

void MenuItemNode::refresh()
{
    const auto& item = settings<MenuItemSettings>();
    services().host.setContent(id(), m_receivedImage.value_or(m_symbol), m_receivedText.value_or(item.text),
                               item.layout);
}

void GraphNode::receive(const WidgetMessage& message)
{
    if (const auto line = Name::graphLineIndex(message.socket)) {
        m_series.append(message.payload.numbers(), *line, settings<GraphSettings>().dataPoints);
        emitChart(message.hops);
    }
}

void GraphNode::reconfigure(const WidgetNodeKind&)
{
    // Redraws the data already gathered under the new settings. No message led here, so the hops
    // start at 0.
    if (!m_series.isEmpty())
        emitChart(0);
}

void GraphNode::emitChart(int hops)
{
    emit(Name::graphImage, {WidgetGraphRenderer::image(settings<GraphSettings>(), m_series)}, hops);
}

MenuNode::~MenuNode()
{
    // The menu is created without a parent, so the node must delete it; the pointer is still null
    // if no message ever came.
    delete m_menu;
}

void MenuNode::receive(const WidgetMessage& message)
{
    rebuildMenu();
    const auto* item = std::get_if<WidgetPayload::Item>(&message.payload.value);
    // The pointer's position serves both when the payload is no item and when the host could not
    // pop the menu up there.
    if (!item || !services().host.popUp(*m_menu, item->nodeID))
        m_menu->popup(QCursor::pos());
}

void MenuNode::rebuildMenu()
{
    // A choice in the previous menu may be what led here.
    if (QMenu* previous = std::exchange(m_menu, new QMenu))
        previous->deleteLater();

    int position = 0;
    for (const MenuSettings::Entry& entry : settings<MenuSettings>().entries) {
        // Separators count too: an untitled entry after one entry and one separator is numbered 3.
        ++position;
        if (entry.isSeparator) {
            m_menu->addSeparator();
            continue;
        }
        QString title = entry.title.isEmpty() ? L10n::format(u"菜单项 %@"_s, position) : entry.title;
        // A single ampersand would mark a mnemonic.
        m_menu->addAction(title.replace(u'&', u"&&"_s), this,
                          [this, output = Name::menuEntry(entry.id)] { emit(output, {}); });
    }
}

} // namespace Pellmora
