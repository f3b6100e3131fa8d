#pragma once

#include <PellmoraApp/Preview/PreviewScenario.h>
#include <PellmoraCore/Configuration/Configuration.h>

#include <QObject>
#include <QVariant>

#include <functional>
#include <optional>

namespace Pellmora {

/// The configuration as the parts see it: what is in force, the edit in hand, the one transaction that changes it,
/// and the sentences that tell the user how things went. The hub is its one implementation; a part that saves or
/// shows preferences takes this, never the hub.
class AppDocument : public QObject {
    Q_OBJECT

public:
    /// Turns the sentence of a failed commit into the one to show.
    using FailureWording = std::function<QString(const QString&)>;

    using QObject::QObject;

    /// What pages and editors show and change: the preview's copy during the preview, else the draft.
    [[nodiscard]] virtual const Configuration& configuration() const = 0;
    [[nodiscard]] virtual const Configuration& draft() const = 0;

    /// The document as it is on disk, if there is one.
    [[nodiscard]] virtual const std::optional<Configuration>& saved() const = 0;

    /// The saved document, or the default one while there is none.
    [[nodiscard]] virtual const Configuration& baseline() const = 0;

    /// The preferences in force. An edit takes effect only once it is saved.
    [[nodiscard]] const AppPreferences& appliedPreferences() const { return baseline().preferences; }

    /// Saves and applies an edit, or takes it into the preview's copy. An edit that is refused or cannot be written is
    /// put back, and `errorMessage` says why. True when the edit stands.
    virtual bool commit(Configuration configuration, const FailureWording& failure) = 0;
    bool commit(Configuration configuration) { return commit(std::move(configuration), {}); }

    /// For edits that are shown at once and saved a moment later, by `persist`.
    virtual void setDraft(Configuration configuration) = 0;
    virtual bool persist(const FailureWording& failure) = 0;
    bool persist() { return persist({}); }

    /// Commits a change of the preferences, unless editing is blocked.
    virtual bool editPreferences(const std::function<void(AppPreferences&)>& edit) = 0;

    /// Any preference by its stored path, such as "reveal.hoverDelay". See `PreferenceTree` for the values.
    [[nodiscard]] virtual QVariant preference(QStringView path) const = 0;
    virtual bool setPreference(QStringView path, const QVariant& value) = 0;

    /// An operation on the menu bar is running, so the configuration must hold still.
    [[nodiscard]] virtual bool editingBlocked() const = 0;
    [[nodiscard]] virtual std::optional<QString> preferenceEditingBlockedReason() const = 0;

    // What the user is told. All of it is translated already.

    [[nodiscard]] virtual const std::optional<QString>& message() const = 0;
    [[nodiscard]] virtual const std::optional<QString>& errorMessage() const = 0;
    virtual void setMessage(std::optional<QString> sentence) = 0;
    virtual void setErrorMessage(std::optional<QString> sentence) = 0;

    /// Why the document could not be read. While it is set, nothing is saved.
    [[nodiscard]] virtual const std::optional<QString>& loadError() const = 0;

    /// Sets the error message, and has it shown at the status item too.
    virtual void refuse(const QString& sentence) = 0;

    // The interface preview, in which edits go to a copy and touch nothing.

    [[nodiscard]] virtual bool isPreview() const = 0;
    [[nodiscard]] virtual PreviewScenario scenario() const = 0;

Q_SIGNALS:
    /// The configuration, a sentence or the preview has changed. It says nothing of the parts, which have signals
    /// of their own.
    void changed();

    /// A save or a reload has put new preferences in force.
    void preferencesApplied(const Pellmora::AppPreferences& previous);

    /// What the draft held beyond the saved document is gone: it was refused, or the file was read again.
    void draftDiscarded();

    /// A refusal that answers a shortcut or a click, and so belongs beside the status item.
    void openRefused(const QString& sentence);
};

} // namespace Pellmora
