#pragma once

#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraApp/Widgets/WidgetCommands.h>
#include <PellmoraApp/Widgets/WidgetWorkingCopies.h>
#include <PellmoraFoundation/Text.h>
#include <PellmoraViews/ViewHost.h>
#include <Support/App/SettingsRig.h>
#include <Support/Foundation/Await.h>
#include <Support/Views/Gallery.h>

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace Pellmora::Testing {

/// The name of a part of a node's card, such as "header" or "input.text".
inline QString cardPart(QUuid node, const char* part)
{
    return u"widget.node.%1.%2"_s.arg(Text::uuidString(node), QString::fromUtf8(part));
}

/// The settings window over a hub with one trusted widget, which a test fills before it opens the editor.
class WidgetEditorScene : public testing::Test, protected SettingsRig {
protected:
    WidgetEditorScene() { id = await(app.start().widgets().addWidget(u"Load"_s, u"Processor load"_s)).value(); }

    QUuid add(const WidgetNodeKind& kind, QPointF place)
    {
        const WidgetNode node{.id = QUuid::createUuid(), .x = place.x(), .y = place.y(), .kind = kind};
        model().widgets().updateWidget(id, [&](Widget& widget) { widget.nodes.push_back(node); });
        return node.id;
    }

    QUuid add(WidgetNodeType type, QPointF place = {20, 20}) { return add(WidgetNodeKind::make(type), place); }

    void link(QUuid source, const char* output, QUuid target, const char* input)
    {
        const WidgetLink wire{{source, QString::fromUtf8(output)}, {target, QString::fromUtf8(input)}};
        model().widgets().updateWidget(id, [&](Widget& widget) { EXPECT_TRUE(widget.link(wire)); });
    }

    ViewDriver openEditor(QSize size = {1240, 720})
    {
        model().navigation().setEditingWidget(id);
        const ViewDriver view = open(SettingsPage::widgets);
        view.host().root().window()->resize(size);
        EXPECT_TRUE(eventually([&] { return view.host().root().size() == size; }));
        view.settle();
        return view;
    }

    [[nodiscard]] const Widget& working() const { return *model().widgets().workingCopies().working(id); }
    /// As it is in the file.
    [[nodiscard]] Widget stored() const { return *app.stored()->preferences.widgets[id]; }

    QUuid id;
};

} // namespace Pellmora::Testing
