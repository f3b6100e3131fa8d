/*
 * Wires up a widget node by node and runs it in a real model on fake services. Tests add nodes and
 * link them first, then call `run`, which seals and applies the widget; later changes to `widget`
 * need another `run`. The hooks lead back to the rig's own fields.
 */
#include <Support/App/WidgetRig.h>

namespace Pellmora::Testing {

void WidgetRig::link(QUuid source, const char* output, QUuid target, const char* input)
{
    // A refused link throws, so a wrong output or input name can't leave a widget silently
    // unconnected.
    if (!widget.link({{source, QString::fromUtf8(output)}, {target, QString::fromUtf8(input)}}))
        throw std::logic_error(std::string(output) + " can't be linked to " + input);
}

QUuid WidgetRig::display(QUuid source, const char* output)
{
    const QUuid item = add(WidgetNodeType::menuItem);
    link(source, output, item, "text");
    return item;
}

WidgetModel::Hooks WidgetRig::hooks()
{
    // The lambdas look the fields up at each call, so a test can replace them after the model is
    // built. They capture `this`, so the rig must stay where it is.
    return {
        .runScript =
            [this](QString script, ScriptSettings::Language language, QStringList arguments) {
                return runScript(std::move(script), language, std::move(arguments));
            },
        .postShelfNotice = [this](const ShelfNotice& notice) { return postShelfNotice(notice); },
        .placement = [] { return std::optional<double>(); },
        .calendarSelection = [] { return QStringList(); },
        .mediaProvider = [] { return ShelfMediaProvider::automatic; },
    };
}

void WidgetRig::run()
{
    // The key is obtained before `trusted` seals the widget.
    await(model.obtainKey());
    model.apply(WidgetPreferences({model.trusted(widget)}));
    settle();
}

void WidgetRig::click(QUuid item)
{
    model.click(item, WidgetClick::left);
    settle();
}

} // namespace Pellmora::Testing
