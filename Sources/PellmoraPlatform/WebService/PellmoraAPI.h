#pragma once

#include <PellmoraCore/Feedback/FeedbackSubmission.h>
#include <PellmoraCore/WebService/RemoteConfiguration.h>
#include <PellmoraPlatform/WebService/Http.h>

namespace Pellmora {

struct Bundle;

/// Why a request to the web service failed. The caller words it for the user.
class PellmoraAPIError : public Error {
public:
    enum class Kind { rejected, unavailable, rateLimited, unexpectedResponse };

    explicit PellmoraAPIError(Kind kind, QString code = {});

    [[nodiscard]] Kind kind() const { return m_kind; }

    /// The reason that the service named for a rejection.
    [[nodiscard]] const QString& code() const { return m_code; }

private:
    Kind m_kind;
    QString m_code;
};

/// The client of the maker's web service. Its tasks don't refer to it, so it need not outlive them.
class PellmoraAPI {
public:
    static constexpr auto baseURLKey = "PellmoraAPIBaseURL"_L1;

    /// Nothing unless the bundle names an address that can be trusted.
    [[nodiscard]] static std::optional<PellmoraAPI> fromBundle(const Bundle& bundle, Clock& clock);

    PellmoraAPI(QUrl baseURL, Http::Fetch fetch, const std::optional<QString>& version = {});

    [[nodiscard]] const QUrl& baseURL() const { return m_baseURL; }

    /// Both throw `PellmoraAPIError`, and neither tries again.
    Task<> sendFeedback(const FeedbackSubmission& submission) const;
    Task<RemoteConfiguration> remoteConfiguration() const;

private:
    [[nodiscard]] Http::Request requestFor(QLatin1StringView path) const;

    QUrl m_baseURL;
    Http::Fetch m_fetch;
    QByteArray m_userAgent;
};

} // namespace Pellmora
