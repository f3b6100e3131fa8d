/*
 * Holds the presenters of one editor as members and hands them to the view as constant properties.
 * The canvas and the panel share a single EditedWidget, so both read and change the same working
 * copy, while the library does not touch it.
 */
#pragma once

#include <PellmoraApp/Widgets/Editor/Canvas/WidgetCanvasPresenter.h>
#include <PellmoraApp/Widgets/Editor/EditedWidget.h>
#include <PellmoraApp/Widgets/Editor/Fields/WidgetNodeSettingsPresenter.h>
#include <PellmoraApp/Widgets/Editor/Library/WidgetLibraryPresenter.h>

namespace Pellmora {

class AppDocument;
class SettingsNavigation;
class WidgetCommands;

/// The editor of one widget's graph: its warning, and the presenters of its canvas, library and settings panel.
class WidgetEditorPresenter final : public Presenter {
    Q_OBJECT
    Q_PROPERTY(QObject* canvas READ canvas CONSTANT)
    Q_PROPERTY(QObject* library READ library CONSTANT)
    Q_PROPERTY(QObject* panel READ panel CONSTANT)

public:
    /// What it shows and edits.
    struct Parts {
        // These are references, kept for as long as the presenter lives, so all three have to
        // outlive it.
        AppDocument& document;
        SettingsNavigation& navigation;
        WidgetCommands& widgets;
    };

    explicit WidgetEditorPresenter(Parts parts);

    [[nodiscard]] ViewRecord describe() const override;

    // Points to a member, as the two below do, so it is valid as long as this presenter and must
    // not be deleted.
    [[nodiscard]] WidgetCanvasPresenter* canvas() { return &m_canvas; }
    [[nodiscard]] WidgetLibraryPresenter* library() { return &m_library; }
    [[nodiscard]] WidgetNodeSettingsPresenter* panel() { return &m_panel; }

    Q_INVOKABLE void trust();
    Q_INVOKABLE void saveNow();

private:
    Parts m_parts;
    // Stays above the canvas and the panel. Members are built in this order and destroyed in
    // reverse, and both of those take a reference to it.
    EditedWidget m_edited;
    WidgetCanvasPresenter m_canvas;
    WidgetLibraryPresenter m_library;
    WidgetNodeSettingsPresenter m_panel;
};

} // namespace Pellmora
