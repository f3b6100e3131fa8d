/*
 * Decides which widgets may run and keeps a runner for each of those. apply() remembers the
 * preferences, asks for the key if a seal calls for it, and runs the active widgets whose seal is
 * valid; when the key arrives later, fetchKey() runs the remembered ones again. Each pass brings
 * runners, status items, problems and input watches in line with the list. State that views read
 * is set through publish(), which signals only real changes.
 */
#include <PellmoraApp/Widgets/WidgetModel.h>

#include <PellmoraApp/Widgets/WidgetRunner.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraCore/Widgets/WidgetSeal.h>
#include <PellmoraPlatform/Scripts/ScriptRunner.h>
#include <PellmoraPlatform/Widgets/WidgetActing.h>
#include <PellmoraPlatform/Widgets/WidgetInputReading.h>
#include <PellmoraPlatform/Widgets/WidgetSealKey.h>

namespace Pellmora {

namespace {

QList<WidgetStatusEntry> statusEntries(const std::vector<Widget>& widgets)
{
    QList<WidgetStatusEntry> entries;
    for (const Widget& widget : widgets) {
        for (const WidgetNode& node : widget.menuItemNodes())
            entries.append({node.id, widget.title.isEmpty() ? L10n::translate(u"未命名小组件"_s) : widget.title});
    }
    return entries;
}

// Looks at the nodes of the given widgets, whether or not they are linked to anything.
bool usesType(const std::vector<Widget>& widgets, WidgetNodeType type)
{
    return std::ranges::any_of(widgets, [&](const Widget& widget) {
        return std::ranges::any_of(widget.nodes, [&](const WidgetNode& node) { return node.kind.type() == type; });
    });
}

} // namespace

WidgetModel::WidgetModel(const WidgetServices& services, Hooks hooks)
    : m_services(services)
    , m_hooks(std::move(hooks))
{
    connect(&m_services.inputs, &WidgetInputReading::calendarChanged, this, &WidgetModel::refreshCalendarAccess);
}

WidgetModel::~WidgetModel() = default;

// The field is set before the signal, so listeners read the new value. The type_identity_t lets
// callers pass `{}`, false or nullopt, which then convert to the field's type.
template <typename T>
void WidgetModel::publish(T& field, std::type_identity_t<T> value)
{
    if (field == value)
        return;
    field = std::move(value);
    Q_EMIT changed();
}

void WidgetModel::apply(const WidgetPreferences& preferences)
{
    m_applied = preferences;
    publish(m_suspended, false);
    // Without any seal no widget could be valid, so the keyring is not troubled. Otherwise the
    // pass below finds no key the first time and runs nothing until fetchKey() repeats it.
    if (std::ranges::any_of(preferences.widgets, [](const Widget& widget) { return widget.seal.has_value(); }))
        requestKey();
    runWidgets(preferences.widgets);
}

void WidgetModel::suspend()
{
    publish(m_suspended, true);
    stopAll();
    // The host is told only if something was shown, so suspending twice does no more than
    // suspending once.
    if (!std::exchange(m_shownEntries, {}).isEmpty()) {
        m_services.host.apply({}, std::nullopt);
        Q_EMIT itemsChanged();
    }
    publish(m_problems, {});
}

void WidgetModel::stopAll()
{
    // Must be forgotten here, or a key that arrives later would make fetchKey() start the widgets
    // again.
    m_applied.reset();
    stopRunnersExcept({});
    watchInputs({});
}

// Joins a request that is already under way instead of starting a second one. After a failure the
// next call tries anew, since requestKey() looks only for a key or a running request.
Task<bool> WidgetModel::obtainKey()
{
    requestKey();
    if (m_keyRequest.isRunning())
        co_await m_keyRequest.finished();
    co_return m_key.has_value();
}

Widget WidgetModel::trusted(Widget widget) const
{
    // Without a key this takes away the seal that the widget had.
    widget.seal = m_key ? WidgetSeal::seal(widget, *m_key) : std::nullopt;
    return widget;
}

bool WidgetModel::hasValidSeal(const Widget& widget) const
{
    return m_key && WidgetSeal::isValid(widget, *m_key);
}

Task<ScriptOutcome> WidgetModel::runScript(QString script, ScriptSettings::Language language,
                                           QStringList arguments) const
{
    return m_hooks.runScript(std::move(script), language, std::move(arguments));
}

std::optional<QString> WidgetModel::postShelfNotice(const ShelfNotice& notice) const
{
    return m_hooks.postShelfNotice(notice);
}

Task<ScriptOutcome> WidgetModel::runLocally(QString script, ScriptSettings::Language language, QStringList arguments)
{
    return ScriptRunner::run(std::move(script), language, std::move(arguments), scriptLimit);
}

std::optional<QString> WidgetModel::withoutShelf(const ShelfNotice&)
{
    return L10n::translate(u"刘海栏已停用，消息没有显示。"_s);
}

void WidgetModel::refreshCalendarAccess()
{
    if (!m_suspended)
        publish(m_calendarAccess, m_services.inputs.calendarAuthorization());
}

void WidgetModel::report(QUuid nodeID, const std::optional<QString>& problem)
{
    // Changes a copy, so that publish() can compare it with the old problems and stay silent when
    // nothing differs.
    QHash<QUuid, QString> problems = m_problems;
    if (problem)
        problems.insert(nodeID, *problem);
    else if (problems.contains(nodeID))
        problems.remove(nodeID);
    publish(m_problems, std::move(problems));
}

QString WidgetModel::describe(const WidgetActionFailure& failure)
{
    using enum WidgetActionFailure::Kind;
    switch (failure.kind) {
    case notPermitted:
        return L10n::format(u"没有允许 Pellmora 控制“%@”。请到“系统设置 › 隐私与安全性 › 自动化”里打开。"_s,
                            failure.detail);
    case failed: return L10n::format(u"没做成：%@"_s, L10n::translate(failure.detail));
    case invalidTarget: return L10n::translate(u"网址或路径是空的、认不出或不存在。"_s);
    case cannotOpen: return L10n::translate(u"没有应用能打开这个网址或文件。"_s);
    case cannotMute: return L10n::translate(u"当前的输出设备不能静音。"_s);
    case noAccessibility: return L10n::translate(u"Pellmora 没有辅助功能授权，按不了键。请到权限页处理。"_s);
    case unsupported: return L10n::translate(u"这个节点没有可做的动作。"_s);
    }
    // Each kind returns above. A new kind needs a case of its own, for reaching this point is
    // undefined behaviour.
    std::unreachable();
}

void WidgetModel::requestKey()
{
    if (!m_key && !m_keyRequest.isRunning())
        m_keyRequest = m_tasks.start(fetchKey());
}

std::optional<QString> WidgetModel::keyProblem() const
{
    if (!m_keyFailure)
        return std::nullopt;
    return L10n::format(u"密钥环里的小组件密钥读不到（%@），小组件暂不运行。"_s, L10n::translate(*m_keyFailure));
}

Task<> WidgetModel::fetchKey()
{
    try {
        // The key must be in place before runWidgets() below, which checks the seals with it.
        m_key = co_await m_services.sealKeys.key();
    } catch (const Error& error) {
        publish(m_keyFailure, error.outcomeReason());
        co_return;
    }
    publish(m_keyFailure, std::nullopt);
    // A copy, because a listener may call apply() or stopAll() during the pass and so replace or
    // reset m_applied.
    if (const auto applied = m_applied)
        runWidgets(applied->widgets);
}

void WidgetModel::runWidgets(const std::vector<Widget>& widgets)
{
    QSet<QUuid> untrusted;
    // While there is no key no seal is valid, so each widget lands in this set and none runs.
    for (const Widget& widget : widgets) {
        if (!hasValidSeal(widget))
            untrusted.insert(widget.id);
    }
    publish(m_untrusted, untrusted);
    std::vector<Widget> running = widgets;
    std::erase_if(running, [&](const Widget& widget) { return !widget.isActive || untrusted.contains(widget.id); });

    stopRunnersExcept(running);
    // The host must know an item before its node begins to fill it.
    const QList<WidgetStatusEntry> entries = statusEntries(running);
    // A changed title or order counts as well as an added or removed item, since whole entries are
    // compared in sequence.
    const bool entriesChanged = std::exchange(m_shownEntries, entries) != entries;
    if (entriesChanged)
        m_services.host.apply(entries, m_hooks.placement());
    for (const Widget& widget : running)
        startOrUpdate(widget);

    // Gets all widgets, not just the running ones: a widget that is merely switched off keeps what
    // the host remembers of its items.
    forgetDeletedItems(widgets);
    dropProblemsExcept(running);
    watchInputs(running);
    // Comes last, so that listeners find the runners and watches already in line with the new
    // entries.
    if (entriesChanged)
        Q_EMIT itemsChanged();
}

void WidgetModel::stopRunnersExcept(const std::vector<Widget>& running)
{
    // keys() gives a list of its own, so taking runners out of the hash does not disturb the loop.
    for (const QUuid id : m_runners.keys()) {
        if (std::ranges::count(running, id, &Widget::id) > 0)
            continue;
        // It may be in the middle of the delivery that led here.
        WidgetRunner* runner = m_runners.take(id);
        runner->stop();
        runner->deleteLater();
    }
}

void WidgetModel::startOrUpdate(const Widget& widget)
{
    // value() gives null for an unknown id without inserting it. A new runner is put into the hash
    // before start() is called, so it can already be found while it starts.
    if (WidgetRunner* runner = m_runners.value(widget.id))
        runner->update(widget);
    else
        (m_runners[widget.id] = new WidgetRunner(widget, *this))->start();
}

void WidgetModel::forgetDeletedItems(const std::vector<Widget>& widgets)
{
    QSet<QUuid> known;
    for (const WidgetStatusEntry& entry : statusEntries(widgets))
        known.insert(entry.nodeID);
    // With A and B known before and B and C now, only A is forgotten.
    if (const QSet<QUuid> deleted = std::exchange(m_knownMenuItemNodes, known) - known; !deleted.isEmpty())
        m_services.host.forget(deleted.values());
}

void WidgetModel::dropProblemsExcept(const std::vector<Widget>& running)
{
    QHash<QUuid, QString> problems = m_problems;
    // A problem stays only while its node belongs to a running widget, so stopping a widget clears
    // what it reported.
    problems.removeIf([&](QHash<QUuid, QString>::iterator problem) {
        return std::ranges::none_of(running, [&](const Widget& widget) { return widget.node(problem.key()); });
    });
    publish(m_problems, std::move(problems));
}

void WidgetModel::watchInputs(const std::vector<Widget>& running)
{
    // An empty list turns all three watches off. The hooks are asked even then, so what they read
    // must still exist when stopAll() is called.
    m_services.inputs.watchBattery(usesType(running, WidgetNodeType::batteryLevel));
    m_services.inputs.watchCalendar(usesType(running, WidgetNodeType::nextEvent), m_hooks.calendarSelection());
    m_services.inputs.watchMedia(usesType(running, WidgetNodeType::nowPlaying), m_hooks.mediaProvider());
}

void WidgetModel::click(QUuid nodeID, WidgetClick click)
{
    // Only widgets with a runner are searched, so a click that arrives after its widget was
    // stopped is dropped.
    const auto owner = std::ranges::find_if(std::as_const(m_runners),
                                            [&](const WidgetRunner* runner) { return runner->widget().node(nodeID); });
    if (owner == m_runners.cend())
        return;
    const auto output = click == WidgetClick::left ? WidgetSocketName::leftClick : WidgetSocketName::rightClick;
    (*owner)->emit({nodeID, output}, {WidgetPayload::Item{nodeID}}, 0);
}

} // namespace Pellmora

#include "moc_WidgetModel.cpp"
