#include <PellmoraApp/Search/MenuBarSearchPanel.h>

#include <PellmoraDesktop/Input/KeyboardHold.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraViews/ViewPanel.h>

#include <QWindow>

#include <algorithm>

namespace Pellmora {
namespace {

/// The share of the usable height that stays free above the panel.
constexpr double headroom = 0.15;

ViewRecord describeResult(const MenuBarSearchCandidate& result)
{
    return {{u"id"_s, result.id.toString()}, {u"name"_s, result.name}};
}

} // namespace

MenuBarSearchPanel::MenuBarSearchPanel(ViewEngine& views, const Screens& screens, EventHub& events,
                                       KeyboardHold* keyboard, Hooks hooks)
    : m_views(views)
    , m_screens(screens)
    , m_events(events)
    , m_keyboard(keyboard)
    , m_hooks(std::move(hooks))
{
}

MenuBarSearchPanel::~MenuBarSearchPanel() = default;

void MenuBarSearchPanel::toggle(const QList<MenuBarSearchCandidate>& candidates)
{
    if (isVisible())
        return close();
    m_candidates = candidates;
    const auto screen = m_screens.active();
    if (!screen)
        return close();
    // Building the panel for the first time takes a while, and the user types on meanwhile.
    holdKeyboard();
    show(*screen);
}

void MenuBarSearchPanel::holdKeyboard()
{
    if (m_keyboard && !isVisible())
        m_keyboard->hold();
}

void MenuBarSearchPanel::show(const Screen& screen)
{
    setQuery({});
    const QRectF& area = screen.visibleFrame;
    const QPointF topLeft(area.center().x() - host().size().width() / 2.0, area.top() + headroom * area.height());
    host().present(topLeft.toPoint());

    // The menu bar and the wallpaper take no keyboard, so a press on them would otherwise go unnoticed.
    using enum InputEventType;
    m_mouseMonitor = m_events.addTap({leftMouseDown, rightMouseDown, otherMouseDown},
                                     [this](const InputEvent& event) { pressed(event); });
}

void MenuBarSearchPanel::pressed(const InputEvent& event)
{
    if (event.sourceProcessID == 0 && !QRectF(m_host->frame()).contains(event.location))
        close();
}

/// The held keys go to the field once the panel has the keyboard and the window knows it, whichever comes last.
void MenuBarSearchPanel::handKeyboardOver()
{
    if (m_keyboard && m_hasKeyboard && m_host->window().isActive())
        m_keyboard->handTo(m_host->window());
}

void MenuBarSearchPanel::close()
{
    if (m_keyboard)
        m_keyboard->release();
    m_hasKeyboard = false;
    m_mouseMonitor.reset();
    if (m_host)
        m_host->close();
}

bool MenuBarSearchPanel::isVisible() const
{
    return m_host && m_host->isShown();
}

ViewPanel& MenuBarSearchPanel::host()
{
    if (!m_host) {
        const View view{u"MenuBarSearchView"_s, {{u"search"_s, QVariant::fromValue(this)}}};
        m_host = std::make_unique<ViewPanel>(m_views, view, PanelOptions{.takesKeyboard = true});
        m_host->setTitle(u"搜索菜单栏项目"_s);
        connect(m_host.get(), &ViewHost::deactivated, this, &MenuBarSearchPanel::close);
        connect(&m_host->panel(), &PanelWindow::keyboardTaken, this, [this] {
            m_hasKeyboard = true;
            handKeyboardOver();
        });
        connect(&m_host->window(), &QWindow::activeChanged, this, &MenuBarSearchPanel::handKeyboardOver);
    }
    return *m_host;
}

ViewRecord MenuBarSearchPanel::describe() const
{
    return {
        {u"query"_s, m_query},
        {u"results"_s, viewRecords(m_results, describeResult)},
        {u"highlighted"_s, m_results.isEmpty() ? QString() : m_results[m_highlighted].id.toString()},
    };
}

void MenuBarSearchPanel::setQuery(const QString& query)
{
    m_query = query;
    m_results = MenuBarSearch::results(query, m_candidates);
    m_highlighted = 0;
    refresh();
}

void MenuBarSearchPanel::moveHighlight(int step)
{
    if (m_results.isEmpty())
        return;
    m_highlighted = std::clamp<qsizetype>(m_highlighted + step, 0, m_results.size() - 1);
    refresh();
}

void MenuBarSearchPanel::selectHighlighted()
{
    if (!m_results.isEmpty())
        select(m_results[m_highlighted].id.toString());
}

void MenuBarSearchPanel::select(const QString& id)
{
    close();
    m_hooks.onSelect(QUuid(id));
}

} // namespace Pellmora

#include "moc_MenuBarSearchPanel.cpp"
