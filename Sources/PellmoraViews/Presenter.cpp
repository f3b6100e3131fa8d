#include <PellmoraViews/Presenter.h>

#include <QImage>
#include <QJSEngine>
#include <QQmlPropertyMap>
#include <QScopedValueRollback>

namespace Pellmora {

namespace {

/// QML frees a `QImage` inside a record as soon as the expression that read the record has ended. It leaves this
/// alone, which reads as a `QImage` wherever C++ asks for one.
struct LastingImage {
    QImage image;

    bool operator==(const LastingImage&) const = default;
};

void makeImagesLast(QVariant& value)
{
    [[maybe_unused]] static const bool converts =
        QMetaType::registerConverter<LastingImage, QImage>([](const LastingImage& lasting) { return lasting.image; });

    switch (value.typeId()) {
    case QMetaType::QImage: value = QVariant::fromValue(LastingImage{value.value<QImage>()}); break;
    case QMetaType::QVariantList:
        std::ranges::for_each(*static_cast<QVariantList*>(value.data()), makeImagesLast);
        break;
    case QMetaType::QVariantMap: std::ranges::for_each(*static_cast<QVariantMap*>(value.data()), makeImagesLast); break;
    default: break;
    }
}

} // namespace

QObject* Presenter::state()
{
    if (!m_state) {
        m_state = new QQmlPropertyMap(this);
        if (const QJSEngine* engine = qjsEngine(this))
            connect(engine, &QJSEngine::uiLanguageChanged, this, &Presenter::languageChanged);
        connect(this, &Presenter::languageChanged, this, &Presenter::refresh);
        // A view that reads the state finds it filled in, even while the presenter sleeps.
        m_stale = true;
        bringUpToDate();
    }
    return m_state;
}

void Presenter::refresh()
{
    m_stale = true;
    if (!m_asleep)
        bringUpToDate();
}

void Presenter::setAsleep(bool asleep)
{
    if (asleep != m_asleep) {
        if (!asleep) {
            // Still asleep, so that the refreshes that the catching up asks for are done once, below.
            for (Following& following : m_followings) {
                if (std::exchange(following.missed, false))
                    following.handle();
            }
        }
        m_asleep = asleep;
        for (std::size_t index = 0; index < m_followings.size(); ++index)
            listen(index);
    }
    for (Presenter* section : findChildren<Presenter*>(Qt::FindDirectChildrenOnly))
        section->setAsleep(asleep);
    if (!asleep && m_stale)
        bringUpToDate();
    if (!asleep)
        Q_EMIT awoke();
}

void Presenter::addFollowing(const QObject* model, Following::Listen listen, std::function<void()> handle)
{
    m_followings.push_back({.model = model, .listen = std::move(listen), .handle = std::move(handle)});
    this->listen(m_followings.size() - 1);
}

void Presenter::listen(std::size_t index)
{
    Following& following = m_followings[index];
    disconnect(following.connection);
    // A model that is gone says nothing more.
    if (!following.model)
        return;
    if (!m_asleep) {
        following.connection = following.listen(following.handle, Qt::AutoConnection);
        return;
    }
    // Asleep, the first change is noted, and the connection goes with it.
    if (!following.missed) {
        following.connection =
            following.listen([this, index] { m_followings[index].missed = true; }, Qt::SingleShotConnection);
    }
}

void Presenter::bringUpToDate()
{
    if (!m_state || m_refreshing)
        return;

    // The view may answer one field with a request that changes others; those then get a round of their own.
    const QScopedValueRollback refreshing(m_refreshing, true);
    while (std::exchange(m_stale, false)) {
        ViewRecord record = describe();
        std::ranges::for_each(record, makeImagesLast);
        for (const auto& [field, value] : record.asKeyValueRange())
            m_state->insert(field, value);
    }
}

} // namespace Pellmora

#include "moc_Presenter.cpp"
