#pragma once

#include <PellmoraDesktop/Applications/InstalledApplications.h>
#include <PellmoraViews/Presenter.h>

namespace Pellmora {

/// Asks for one of the installed applications, in the sheet `ApplicationChooser`. Cancelling emits nothing.
class ApplicationChooserPresenter final : public Presenter {
    Q_OBJECT

public:
    explicit ApplicationChooserPresenter(const InstalledApplications& installed);

    [[nodiscard]] ViewRecord describe() const override;

    /// `message` is a source text, and takes the place of the usual heading.
    void choose(const QString& message = {});

    Q_INVOKABLE void search(const QString& text);
    Q_INVOKABLE void select(int index);
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void close();
    /// Asked row by row, since finding an icon goes to the disk.
    Q_INVOKABLE QVariant icon(const QString& iconName) const;

Q_SIGNALS:
    void chosen(const QString& bundleIdentifier, const QString& name);

private:
    const InstalledApplications& m_installed;
    bool m_isOpen = false;
    QString m_message;
    QString m_search;
    QList<InstalledApplication> m_matches;
    int m_selection = 0;
};

} // namespace Pellmora
