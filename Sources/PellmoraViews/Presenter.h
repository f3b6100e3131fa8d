#pragma once

#include <QObject>
#include <QVariantMap>

#include <ranges>

class QQmlPropertyMap;

namespace Pellmora {

/// A value as a view reads it: `{{"id", ...}, {"title", ...}}` is `row.id` and `row.title`. Fields hold texts,
/// numbers, flags, colours, images, objects, and further records or lists of them. Ids and enumerations go as text.
using ViewRecord = QVariantMap;

/// The records that `describe` makes of a range of values.
template <typename Range, typename Describe>
[[nodiscard]] QVariantList viewRecords(Range&& values, Describe describe)
{
    QVariantList records;
    for (auto&& value : values)
        records.append(ViewRecord(describe(value)));
    return records;
}

/// The C++ half of a view. A subclass says what the view shows in `describe()`, and takes the view's requests in
/// `Q_INVOKABLE` functions. The view reads `presenter.state.title`, and hears only of the fields that changed.
class Presenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* state READ state CONSTANT)

public:
    using QObject::QObject;

    /// Everything that the view shows, with the same fields every time.
    [[nodiscard]] virtual ViewRecord describe() const = 0;

    /// Brings the view up to date. A change of language does so by itself. Free until a view has read the state.
    void refresh();

    /// While asleep, a refresh only notes that the state is stale, and waking brings it up to date. The presenters of
    /// a window that nobody sees sleep, and so do their sections: the presenters among their children.
    void setAsleep(bool asleep);
    [[nodiscard]] bool isAsleep() const { return m_asleep; }

Q_SIGNALS:
    void languageChanged();
    /// It has woken, and what it owns may catch up.
    void awoke();

protected:
    /// Refreshes whenever one of the models emits `changed()`.
    template <typename... Models>
    void follow(const Models&... models)
    {
        (connect(&models, &Models::changed, this, &Presenter::refresh), ...);
    }

private:
    [[nodiscard]] QObject* state();
    void bringUpToDate();

    QQmlPropertyMap* m_state = nullptr;
    bool m_refreshing = false;
    bool m_stale = false;
    bool m_asleep = false;
};

} // namespace Pellmora
