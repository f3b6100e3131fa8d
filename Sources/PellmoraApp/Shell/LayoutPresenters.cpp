/*
 * Wires up the layout page from the application model. Each function picks the parts that one
 * presenter needs and hands them over in a single aggregate. The page function calls the other
 * three and adds the health and preview sections, so one call gives the complete page.
 */
#include <PellmoraApp/Shell/LayoutPresenters.h>

#include <PellmoraApp/Health/LayoutHealthPresenter.h>
#include <PellmoraApp/Hub/AppDependencies.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Layout/Board/LayoutBoardPresenter.h>
#include <PellmoraApp/Layout/History/LayoutHistoryPresenter.h>
#include <PellmoraApp/Layout/Mirror/LayoutMirrorPresenter.h>
#include <PellmoraApp/Layout/Page/LayoutPagePresenter.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/Preview/PreviewControlsPresenter.h>

namespace Pellmora::LayoutPresenters {

// Gets groups, palette and relocation, which neither the board nor the history is given.
// Designated initializers must follow the order in which Parts declares its members, so a new part
// goes in at its declared place.
std::unique_ptr<LayoutMirrorPresenter> mirror(AppModel& model)
{
    return std::make_unique<LayoutMirrorPresenter>(LayoutMirrorPresenter::Parts{
        .document = model,
        .discovery = model.discovery(),
        .images = model.menuBarImages(),
        .reindexer = model.reindexer(),
        .mirror = model.mirror(),
        .bindings = model.bindings(),
        .groups = model.groups(),
        .admission = model.admission(),
        .sections = model.sections(),
        .movement = model.movement(),
        .layout = model.layout(),
        .relocation = model.relocation(),
        .palette = model.palette(),
        .arrangement = model.arrangement(),
        .clock = model.clock(),
    });
}

// The installed applications come from the desktop facilities; the other parts are the model
// itself or come straight from it.
std::unique_ptr<LayoutBoardPresenter> board(AppModel& model)
{
    return std::make_unique<LayoutBoardPresenter>(LayoutBoardPresenter::Parts{
        .document = model,
        .editor = model.editor(),
        .images = model.menuBarImages(),
        .installedApplications = model.desktop().installedApplications,
        .discovery = model.discovery(),
        .bindings = model.bindings(),
        .layout = model.layout(),
        .sections = model.sections(),
        .movement = model.movement(),
    });
}

// The mirror part here is the model's own object, not the presenter that mirror() builds. The
// editor comes from the same accessor that the board uses.
std::unique_ptr<LayoutHistoryPresenter> history(AppModel& model)
{
    return std::make_unique<LayoutHistoryPresenter>(LayoutHistoryPresenter::Parts{
        .document = model,
        .history = model.layoutHistory(),
        .editor = model.editor(),
        .images = model.menuBarImages(),
        .mirror = model.mirror(),
        .bindings = model.bindings(),
        .admission = model.admission(),
        .layout = model.layout(),
        .discovery = model.discovery(),
        .sections = model.sections(),
        .movement = model.movement(),
    });
}

// The sections are built anew at each call and handed to the page as owning pointers. Within the
// braces they are made from top to bottom, and if a later one throws, those already made are
// destroyed.
std::unique_ptr<LayoutPagePresenter> page(AppModel& model)
{
    return std::make_unique<LayoutPagePresenter>(
        model,
        LayoutPagePresenter::Parts{
            .discovery = model.discovery(),
            .images = model.menuBarImages(),
            .layout = model.layout(),
            .arrangement = model.arrangement(),
            .admission = model.admission(),
            .presets = model.presets(),
            .statusActions = model.statusActions(),
            .windowRequests = model.windowRequests(),
            .clock = model.clock(),
            .bindings = model.bindings(),
            .sections = model.sections(),
            .movement = model.movement(),
            .reindexer = model.reindexer(),
        },
        LayoutPagePresenter::Sections{
            .mirror = mirror(model),
            .board = board(model),
            .history = history(model),
            .health = std::make_unique<LayoutHealthPresenter>(model.clock(), model.mirror()),
            .previewControls = std::make_unique<PreviewControlsPresenter>(model, model.preview()),
        });
}

} // namespace Pellmora::LayoutPresenters
