#pragma once

#include <PellmoraApp/Widgets/Editor/Library/WidgetLibraryEntry.h>
#include <PellmoraViews/Presenter.h>

namespace Pellmora {

/// The nodes on offer beside the canvas, narrowed by a search and a category.
class WidgetLibraryPresenter final : public Presenter {
    Q_OBJECT

public:
    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void setQuery(const QString& query);
    /// Any text that names no category stands for all of them.
    Q_INVOKABLE void setCategory(const QString& category);
    void clearFilter();

    Q_INVOKABLE void choose(const QString& entryID);

Q_SIGNALS:
    void chosen(const Pellmora::WidgetNodeKind& kind);

private:
    [[nodiscard]] QVariantList describeSections() const;
    [[nodiscard]] bool passes(const WidgetLibraryEntry& entry) const;

    QString m_query;
    std::optional<WidgetCategory> m_category;
};

} // namespace Pellmora
