/*
 * Describes one node of the edited widget for the settings panel and turns the panel's requests
 * into edits of that node. The panel works on m_node, a copy that readNode takes when a node is
 * opened and whenever the edited widget changes. Requests do not alter the copy: they go through
 * EditedWidget by the node's id, and the result comes back through readNode. Plain settings travel
 * by key through a JSON form of the node's kind, while lists, shortcuts and line colours are
 * changed as typed settings.
 */
#include <PellmoraApp/Widgets/Editor/Fields/WidgetNodeSettingsPresenter.h>

#include <PellmoraApp/Hotkeys/Recorder/KeyCapture.h>
#include <PellmoraApp/Widgets/Editor/EditedWidget.h>
#include <PellmoraApp/Widgets/Editor/WidgetNodeEditorFacts.h>
#include <PellmoraApp/Widgets/Editor/WidgetNodePresentation.h>
#include <PellmoraApp/Widgets/WidgetModel.h>
#include <PellmoraCore/Hotkeys/ShortcutText.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Json/Coding.h>
#include <PellmoraFoundation/Json/Variants.h>
#include <PellmoraFoundation/Text.h>
#include <PellmoraPlatform/Widgets/WidgetInputReading.h>
#include <PellmoraViews/ViewEngine.h>
#include <PellmoraViews/ViewTypes.h>

#include <QDir>

namespace Pellmora {
namespace {

// What a line starts with when its own colour is switched on, before one is picked.
constexpr WidgetColor firstCustomColor{0.2, 0.5, 1};

/// The view that shows the settings of a type. None for a type that has nothing to set.
QString fieldsView(WidgetNodeType type)
{
    return WidgetNodeEditorFacts::of(type).fields.toString();
}

// An empty result means that the calendar may not be read yet. calendarAction relies on this to
// decide whether to offer its button, so a text for that state would hide the button.
QString calendarRemark(const WidgetModel& widgets)
{
    if (widgets.isSuspended())
        return L10n::translate(u"预览时不连接日历。"_s);
    if (widgets.calendarAccess() == ShelfCalendarAuthorization::authorized)
        return L10n::translate(u"已允许读取日历。读哪些日历跟刘海栏的日历设置一致，内容不保存。"_s);
    return {};
}

/// The title of the button that stands in the remark's place while the calendar may not be read.
QString calendarAction(WidgetNodeType type, const WidgetModel& widgets)
{
    if (WidgetNodeEditorFacts::of(type).remark != WidgetNodeEditorFacts::Remark::calendar
        || !calendarRemark(widgets).isEmpty())
        return {};
    // Before the first request the button offers to allow access. After it, in any state but
    // authorized, it names the system settings instead.
    const bool wasAsked = widgets.calendarAccess() != ShelfCalendarAuthorization::notDetermined;
    return L10n::translate(wasAsked ? u"打开系统设置…"_s : u"允许读取日历…"_s);
}

/// What is worth knowing about a type.
QString remark(WidgetNodeType type, const WidgetModel& widgets)
{
    using enum WidgetNodeEditorFacts::Remark;
    switch (WidgetNodeEditorFacts::of(type).remark) {
    case none: return {};
    case calendar: return calendarRemark(widgets);
    case musicSource: return L10n::translate(u"音乐来源跟刘海栏的音乐设置一致。歌名只显示在这台电脑上，不保存。"_s);
    case desktopAppearance: return L10n::translate(u"改的是桌面的深浅色偏好，跟随这项偏好的应用会一起切换。"_s);
    case emptiesTrash: return L10n::translate(u"直接清空废纸篓，不会先询问。"_s);
    }
    std::unreachable();
}

// Writes the whole kind as JSON and takes its "settings" member, so the keys are the ones that
// withSetting writes to. A kind without that member gives an empty record.
ViewRecord storedSettings(const WidgetNodeKind& kind)
{
    Json::Document document;
    Json::write(document.writer(), kind);
    return Json::toVariant(document.reader()).toMap().value(u"settings"_s).toMap();
}

// Writes the kind as JSON, puts the value over the one member and reads the whole kind back. The
// new value thus passes through the same reading as a stored one. A value that the reading rejects
// with an Error gives nothing, and the caller then leaves the node alone.
std::optional<WidgetNodeKind> withSetting(const WidgetNodeKind& kind, const QString& key, const QVariant& value)
{
    try {
        Json::Document document;
        Json::write(document.writer(), kind);
        Json::writeVariant(document.writer().member("settings").member(key.toStdString()), value);
        return Json::read<WidgetNodeKind>(document.reader());
    } catch (const Error&) {
        return std::nullopt;
    }
}

QColor shownColor(const std::optional<WidgetColor>& color)
{
    // QColor takes components from 0 to 1, so a stored 1.4 is shown as 1. Only the shown colour is
    // clamped, not the stored one.
    const auto component = [](double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); };
    return color ? QColor::fromRgbF(component(color->red), component(color->green), component(color->blue),
                                    component(color->alpha))
                 : QColor(Qt::transparent);
}

WidgetColor storedColor(const QColor& color)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

QString countTitle(GraphSettings::Style style)
{
    using enum GraphSettings::Style;
    return L10n::translate(style == line ? u"线数"_s : style == pie ? u"扇形数"_s : u"柱数"_s);
}

// Adds what the fields need beyond the stored values: the limits of the inputs, the title for the
// count, which depends on the style, and the lines in a form the view can show.
ViewRecord describeGraph(const GraphSettings& graph)
{
    // Only the lines in use. Those past the count keep their settings and come back when the count
    // is raised. The count must not exceed the number of lines, or the span would reach past the
    // end.
    const auto shown = std::span(graph.lines).first(static_cast<std::size_t>(graph.lineCount.value()));
    // Counts along as the lines are described, so the ids are "0", "1" and so on. They are the
    // indexes that editLine expects.
    const auto describeLine = [index = 0](const GraphSettings::Line& line) mutable {
        return ViewRecord{{"id", QString::number(index++)},
                          {"hasColor", line.color.has_value()},
                          {"color", shownColor(line.color)},
                          {"fill", shownColor(line.fill)},
                          {"inverted", line.inverted}};
    };
    return {{"countTitle", countTitle(graph.style)},
            {"maxLines", GraphSettings::maxLines},
            {"dataPointRange", QVariantList{GraphSettings::dataPointRange.first, GraphSettings::dataPointRange.second}},
            {"widthRange", QVariantList{GraphSettings::widthRange.first, GraphSettings::widthRange.second}},
            {"lines", viewRecords(shown, describeLine)}};
}

QVariantList durationOptions()
{
    return viewRecords(ShelfNotice::durations, [](double seconds) {
        return ViewRecord{{"value", seconds}, {"title", L10n::format(u"%@ 秒"_s, static_cast<int>(seconds))}};
    });
}

/// The stored settings, with what the type's fields need beyond them.
ViewRecord describeSettings(const WidgetNodeKind& kind)
{
    // The branches below add to this record according to the kind of settings. A node whose
    // settings match none of them is described by its stored values alone.
    ViewRecord settings = storedSettings(kind);
    if (const auto* graph = kind.settings<GraphSettings>())
        settings.insert(describeGraph(*graph));
    else if (const auto* hotKey = kind.settings<HotKeySettings>())
        settings.insert(u"shortcut"_s, hotKey->shortcut ? displayText(*hotKey->shortcut) : QString());
    else if (kind.settings<ShelfNoticeSettings>())
        settings.insert(u"durations"_s, durationOptions());
    else if (kind.settings<TargetSettings>())
        settings.insert(u"isURL"_s, kind.type() == WidgetNodeType::openURL);
    return settings;
}

// The end of the entries if none has the id, so callers check before they use it.
auto findEntry(MenuSettings& menu, QUuid id)
{
    return std::ranges::find(menu.entries, id, &MenuSettings::Entry::id);
}

} // namespace

WidgetNodeSettingsPresenter::WidgetNodeSettingsPresenter(EditedWidget& edited, WidgetModel& widgets)
    : m_edited(edited)
    , m_widgets(widgets)
{
    registerViewType<KeyCapture>();
    follow(widgets);
    connect(&edited, &EditedWidget::changed, this, &WidgetNodeSettingsPresenter::readNode);
}

ViewRecord WidgetNodeSettingsPresenter::describe() const
{
    // The title and note are the node's own and may be empty. The prompts are the defaults of its
    // kind, and shownTitle is whichever of the two titles applies.
    const WidgetNodeType type = m_node.kind.type();
    const QString fields = fieldsView(type);
    return {
        {"isOpen", m_isOpen},
        {"title", m_node.title},
        {"note", m_node.note},
        {"shownTitle", WidgetNodePresentation::shownTitle(m_node)},
        {"titlePrompt", WidgetNodePresentation::displayTitle(m_node.kind)},
        {"notePrompt", WidgetNodePresentation::defaultNote(m_node.kind)},
        {"fields", fields.isEmpty() ? QUrl() : ViewEngine::urlOf(fields)},
        {"settings", describeSettings(m_node.kind)},
        {"remark", remark(type, m_widgets)},
        {"calendarAction", calendarAction(type, m_widgets)},
    };
}

void WidgetNodeSettingsPresenter::open(QUuid nodeID)
{
    // The id goes first, since readNode looks the node up by it. If the widget has no such node,
    // readNode sets m_isOpen back to false.
    m_node.id = nodeID;
    m_isOpen = true;
    readNode();
    // Only after readNode does m_node hold the kind of the node that was opened.
    if (m_node.kind.type() == WidgetNodeType::nextEvent)
        m_widgets.refreshCalendarAccess();
}

void WidgetNodeSettingsPresenter::close()
{
    m_isOpen = false;
    refresh();
}

void WidgetNodeSettingsPresenter::readNode()
{
    // A node that was deleted closes the panel, and the last copy of it is kept.
    if (const WidgetNode* node = m_edited.widget().node(m_node.id))
        m_node = *node;
    else
        m_isOpen = false;
    refresh();
}

template <typename Settings>
void WidgetNodeSettingsPresenter::edit(const std::function<void(Settings&)>& change)
{
    // Does nothing if the node's settings are of another type, so a late request from the fields
    // of one type cannot touch a node of another. The lambda captures by reference and has to run
    // before editNode returns, as do the others in this class.
    m_edited.editNode(m_node.id, [&](WidgetNode& node) {
        if (auto* settings = node.kind.settings<Settings>())
            change(*settings);
    });
}

void WidgetNodeSettingsPresenter::setTitle(const QString& title)
{
    m_edited.editNode(m_node.id, [&](WidgetNode& node) { node.title = title; });
}

void WidgetNodeSettingsPresenter::setNote(const QString& note)
{
    m_edited.editNode(m_node.id, [&](WidgetNode& node) { node.note = note; });
}

// Starts from the kind in m_node and replaces the node's whole kind with the result, not just the
// one setting.
void WidgetNodeSettingsPresenter::set(const QString& key, const QVariant& value)
{
    if (const std::optional<WidgetNodeKind> kind = withSetting(m_node.kind, key, value))
        m_edited.editNode(m_node.id, [&](WidgetNode& node) { node.kind = *kind; });
}

void WidgetNodeSettingsPresenter::addMenuEntry(bool isSeparator)
{
    // A new entry goes to the end without a title. Its id also makes the name of its socket, so it
    // has to be unique and stays the same when the entry is renamed or moved.
    edit<MenuSettings>(
        [&](MenuSettings& menu) { menu.entries.push_back({.id = QUuid::createUuid(), .isSeparator = isSeparator}); });
}

void WidgetNodeSettingsPresenter::renameMenuEntry(QUuid id, const QString& title)
{
    edit<MenuSettings>([&](MenuSettings& menu) {
        if (const auto entry = findEntry(menu, id); entry != menu.entries.end())
            entry->title = title;
    });
}

void WidgetNodeSettingsPresenter::moveMenuEntryUp(QUuid id)
{
    edit<MenuSettings>([&](MenuSettings& menu) {
        // The first entry has nothing above it and an unknown id has no entry, so both change
        // nothing. With A, B, C, moving C up gives A, C, B.
        if (const auto entry = findEntry(menu, id); entry != menu.entries.begin() && entry != menu.entries.end())
            std::iter_swap(entry, entry - 1);
    });
}

void WidgetNodeSettingsPresenter::removeMenuEntry(QUuid id)
{
    edit<MenuSettings>([&](MenuSettings& menu) {
        std::erase_if(menu.entries, [&](const MenuSettings::Entry& entry) { return entry.id == id; });
    });
}

void WidgetNodeSettingsPresenter::editLine(int index, const std::function<void(GraphSettings::Line&)>& change)
{
    // Checked before the cast, which would turn -1 into a huge index. The limit is maxLines and
    // not the current count, so a line that is not shown can be edited too.
    if (index >= 0 && index < GraphSettings::maxLines)
        edit<GraphSettings>([&](GraphSettings& graph) { change(graph.lines[static_cast<std::size_t>(index)]); });
}

void WidgetNodeSettingsPresenter::setLineHasColor(int index, bool hasColor)
{
    editLine(index, [&](GraphSettings::Line& line) {
        // Switching the colour off discards it, so switching it on again starts from
        // firstCustomColor and not from the colour before.
        line.color = hasColor ? std::optional(firstCustomColor) : std::nullopt;
    });
}

void WidgetNodeSettingsPresenter::setLineColor(int index, const QColor& color)
{
    // Also gives the line a colour of its own if it had none, so hasColor becomes true.
    editLine(index, [&](GraphSettings::Line& line) { line.color = storedColor(color); });
}

void WidgetNodeSettingsPresenter::setLineFill(int index, const QColor& color)
{
    editLine(index, [&](GraphSettings::Line& line) { line.fill = storedColor(color); });
}

void WidgetNodeSettingsPresenter::setLineInverted(int index, bool inverted)
{
    editLine(index, [&](GraphSettings::Line& line) { line.inverted = inverted; });
}

void WidgetNodeSettingsPresenter::setTargetPath(const QString& path)
{
    const QString home = QDir::homePath();
    // The slash keeps out folders whose names merely begin alike. With the home /Users/me, the
    // path /Users/me/a becomes ~/a and the home itself becomes ~, but /Users/me2/a stays as it is.
    const bool isInHome = path == home || path.startsWith(home + u'/');
    set(u"target"_s, isInHome ? u'~' + path.sliced(home.size()) : path);
}

void WidgetNodeSettingsPresenter::setShortcut(int keyCode, int modifiers, const QString& displayKey)
{
    // The key, the modifiers and the text to show are stored as one value, so no edit leaves a
    // shortcut with parts of two.
    const KeyShortcut shortcut{static_cast<quint16>(keyCode), {static_cast<quint64>(modifiers)}, displayKey};
    edit<HotKeySettings>([&](HotKeySettings& hotKey) { hotKey.shortcut = shortcut; });
}

void WidgetNodeSettingsPresenter::clearShortcut()
{
    edit<HotKeySettings>([](HotKeySettings& hotKey) { hotKey.shortcut.reset(); });
}

void WidgetNodeSettingsPresenter::requestCalendarAccess()
{
    // While the widgets are suspended nothing is requested, in keeping with calendarRemark, which
    // says that a preview does not connect to the calendar.
    if (!m_widgets.isSuspended())
        m_widgets.services().inputs.requestCalendarAccess();
}

} // namespace Pellmora

#include "moc_WidgetNodeSettingsPresenter.cpp"
