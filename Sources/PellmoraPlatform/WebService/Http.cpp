#include <PellmoraPlatform/WebService/Http.h>

#include <PellmoraFoundation/Tasks/Completion.h>
#include <PellmoraFoundation/Tasks/Timeout.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Pellmora::Http {
namespace {

/// Qt reports a status of 400 and above as an error too, from `ContentAccessDenied` on.
bool transportFailed(const QNetworkReply& reply, bool hasStatus)
{
    return reply.error() != QNetworkReply::NoError
           && (!hasStatus || reply.error() < QNetworkReply::ContentAccessDenied);
}

Response responseOf(QNetworkReply& reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (transportFailed(reply, status.isValid()))
        throw TransportError(reply.errorString());
    return {.status = status.isValid() ? std::optional(status.toInt()) : std::nullopt, .body = reply.readAll()};
}

QNetworkReply* send(QNetworkAccessManager& network, const Request& request)
{
    QNetworkRequest head(request.url);
    for (const auto& [name, value] : request.headers.asKeyValueRange())
        head.setRawHeader(name, value);
    return request.method == "GET" ? network.get(head) : network.sendCustomRequest(head, request.method, request.body);
}

} // namespace

Task<Response> fetch(Clock* clock, Request request)
{
    // The manager owns the reply, and takes its thread and connection along however this task ends.
    QNetworkAccessManager network;
    QNetworkReply* reply = send(network, request);

    const Completion<> ended;
    const auto timeOut = [ended] { ended.reject(std::make_exception_ptr(TimeoutError())); };
    const Clock::Alarm total = clock->schedule(clock->now() + request.totalLimit, timeOut);
    Clock::Alarm silence;
    const auto noteProgress = [&] {
        silence = clock->schedule(clock->now() + request.silenceLimit, timeOut);
        if (reply->bytesAvailable() > request.sizeLimit)
            ended.reject(std::make_exception_ptr(TransportError(u"服务器的回应过大。"_s)));
    };
    noteProgress();

    const QObject receiver;
    QObject::connect(reply, &QNetworkReply::uploadProgress, &receiver, noteProgress);
    QObject::connect(reply, &QNetworkReply::readyRead, &receiver, noteProgress);
    QObject::connect(reply, &QNetworkReply::finished, &receiver, [ended] { ended.resolve(); });
    co_await ended.wait();
    co_return responseOf(*reply);
}

bool isTrustworthy(const QUrl& url)
{
    const bool isLocal = url.host() == "localhost"_L1 || url.host() == "127.0.0.1"_L1;
    return url.isValid() && (isLocal || url.scheme() == "https"_L1);
}

} // namespace Pellmora::Http
