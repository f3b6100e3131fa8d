#include <PellmoraPlatform/WebService/PellmoraAPI.h>

#include <PellmoraFoundation/Json/Coding.h>
#include <PellmoraPlatform/Identity/Bundle.h>

namespace Pellmora {
namespace {

using enum PellmoraAPIError::Kind;

constexpr std::array kindNames{"rejected"_L1, "unavailable"_L1, "rateLimited"_L1, "unexpectedResponse"_L1};
constexpr int tooManyRequests = 429;
constexpr int firstServerError = 500;

struct ErrorResponse {
    QString error;

    void describe(Json::Fields& fields) { fields.required("error", error); }
};

template <typename T>
T decoded(const QByteArray& body)
try {
    return Json::decode<T>(body);
} catch (const Json::DecodingError&) {
    throw PellmoraAPIError(unexpectedResponse);
}

QByteArray acceptedBody(const Http::Response& response)
{
    if (response.isSuccess())
        return response.body;
    if (!response.status)
        throw PellmoraAPIError(unexpectedResponse);
    if (response.status == tooManyRequests)
        throw PellmoraAPIError(rateLimited);
    if (response.status >= firstServerError)
        throw PellmoraAPIError(unavailable);
    throw PellmoraAPIError(rejected, decoded<ErrorResponse>(response.body).error);
}

Task<QByteArray> perform(Http::Fetch fetch, Http::Request request)
{
    Http::Response response;
    try {
        response = co_await fetch(std::move(request));
    } catch (const CancellationError&) {
        throw;
    } catch (const std::exception&) {
        throw PellmoraAPIError(unavailable);
    }
    co_return acceptedBody(response);
}

Task<> post(Http::Fetch fetch, Http::Request request, FeedbackSubmission submission)
{
    request.method = "POST";
    request.headers.insert("Content-Type", "application/json");
    request.body = Json::encode(submission);
    co_await perform(std::move(fetch), std::move(request));
}

Task<RemoteConfiguration> configurationIn(Task<QByteArray> answer)
{
    co_return decoded<RemoteConfiguration>(co_await std::move(answer));
}

} // namespace

PellmoraAPIError::PellmoraAPIError(Kind kind, QString code)
    : Error(kind == rejected ? code : kindNames.at(std::to_underlying(kind)))
    , m_kind(kind)
    , m_code(std::move(code))
{
}

std::optional<PellmoraAPI> PellmoraAPI::fromBundle(const Bundle& bundle, Clock& clock)
{
    const QUrl address(bundle.information.value(baseURLKey), QUrl::StrictMode);
    if (!Http::isTrustworthy(address))
        return std::nullopt;
    return PellmoraAPI(address, std::bind_front(Http::fetch, &clock), bundle.shortVersion());
}

PellmoraAPI::PellmoraAPI(QUrl baseURL, Http::Fetch fetch, const std::optional<QString>& version)
    : m_baseURL(std::move(baseURL))
    , m_fetch(std::move(fetch))
    , m_userAgent("Pellmora/" + version.value_or(u"dev"_s).toUtf8())
{
}

Task<> PellmoraAPI::sendFeedback(const FeedbackSubmission& submission) const
{
    return post(m_fetch, requestFor("api/v1/feedback"_L1), submission);
}

Task<RemoteConfiguration> PellmoraAPI::remoteConfiguration() const
{
    return configurationIn(perform(m_fetch, requestFor("api/v1/config"_L1)));
}

Http::Request PellmoraAPI::requestFor(QLatin1StringView path) const
{
    const QString basePath = m_baseURL.path(QUrl::FullyEncoded);
    QUrl url = m_baseURL;
    url.setPath((basePath.endsWith(u'/') ? basePath : basePath + u'/') + path, QUrl::TolerantMode);
    return {.url = url, .headers = {{"User-Agent", m_userAgent}}};
}

} // namespace Pellmora
