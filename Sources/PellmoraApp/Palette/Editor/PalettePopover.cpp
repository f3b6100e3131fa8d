/*
 * Puts the editor of one palette item into a panel and decides when that panel closes. A caller
 * first gets a rectangle from placement(), and the constructor uses it both to limit the view's
 * height and to position the panel. From then on the presenter's itemGone signal or a click
 * outside the frame closes it.
 */
#include <PellmoraApp/Palette/Editor/PalettePopover.h>

#include <PellmoraApp/Layout/Mirror/LiveMenuBar.h>
#include <PellmoraDesktop/Input/EventHub.h>
#include <PellmoraFoundation/Literals.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace Pellmora {

namespace {

constexpr int screenClearance = 24;

QScreen* screenShowing(const QRect& rect)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto screen = std::ranges::find_if(screens, [&](QScreen* each) { return each->geometry().intersects(rect); });
    return screen != screens.end() ? *screen : nullptr;
}

View editorView(PaletteEditorPresenter& editor, const QRect& anchor)
{
    const QScreen* screen = screenShowing(anchor);
    const QRect area = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    return {
        u"PaletteEditor"_s,
        {{"editor", QVariant::fromValue(&editor)}, {"availableHeight", PalettePopover::availableHeight(anchor, area)}}};
}

} // namespace

std::optional<QRect> PalettePopover::placement(const std::optional<QRectF>& anchor)
{
    if (anchor && screenShowing(anchor->toRect()))
        return anchor->toRect();
    const QWindow* window = SettingsWindowVisibility::shownWindow();
    return window ? std::optional(QRect(window->mapToGlobal(QPoint(window->width() / 2, 0)), QSize(1, 1)))
                  : std::nullopt;
}

int PalettePopover::availableHeight(const QRect& anchor, const QRect& usableArea)
{
    // With a usable area from 25 to 900 and an anchor from 0 to 24, there is 876 below and -25
    // above, so the result is 876 - 24 = 852.
    return std::max(usableArea.bottom() - anchor.bottom(), anchor.top() - usableArea.top()) - screenClearance;
}

// The order of the members matters: the view refers to the editor, so the editor is built first
// and destroyed last. The click tap goes first, so no click can reach a panel that is already
// destroyed.
PalettePopover::PalettePopover(const Parts& parts, QUuid id, const QRect& anchor)
    : m_editor(parts.editor, id)
    , m_panel(parts.views, editorView(m_editor, anchor), {.takesKeyboard = true})
    , m_clicks(parts.events.addTap({InputEventType::leftMouseDown, InputEventType::rightMouseDown},
                                   std::bind_front(&PalettePopover::closeIfOutside, this)))
{
    connect(&m_editor, &PaletteEditorPresenter::itemGone, &m_panel, &ViewHost::close);
    m_panel.presentBeside(anchor);
}

PalettePopover::~PalettePopover() = default;

void PalettePopover::closeIfOutside(const InputEvent& click)
{
    // The move of a new member is made of clicks too, but not of the user's.
    if (click.sourceProcessID == 0 && !m_panel.frame().contains(click.location.toPoint()))
        m_panel.close();
}

} // namespace Pellmora
