#pragma once

#include <PellmoraFoundation/Clock.h>

#include <QMap>
#include <QUrl>

/// One HTTP exchange at a time, leaving no cookies, cache or credentials behind.
namespace Pellmora::Http {

struct Request {
    QUrl url;
    QByteArray method = "GET";
    QMap<QByteArray, QByteArray> headers{};
    QByteArray body{};
    Duration silenceLimit = 15s;
    Duration totalLimit = 40s;
    qint64 sizeLimit = qint64{8} << 20;
};

struct Response {
    std::optional<int> status{}; ///< Absent when the answer did not come by HTTP.
    QByteArray body{};

    [[nodiscard]] bool isSuccess() const { return status >= 200 && status < 300; }
};

/// No whole answer arrived.
class TransportError : public Error {
public:
    using Error::Error;
};

using Fetch = std::function<Task<Response>(Request)>;

/// An answer of any status is a response. Throws `TransportError`, or `TimeoutError` once a limit of time has passed.
Task<Response> fetch(Clock* clock, Request request);

/// HTTPS, or anything on this machine for development.
[[nodiscard]] bool isTrustworthy(const QUrl& url);

} // namespace Pellmora::Http
