#pragma once

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

namespace Pellmora::Testing {

/// A small HTTP server on a free port of 127.0.0.1, served by the test's own event loop.
class LoopbackServer {
public:
    struct Request {
        QByteArray method;
        QByteArray target; ///< The path with its query.
        QHash<QByteArray, QByteArray> headers; ///< By lower-case name.
        QByteArray body;
    };

    struct Response {
        int status = 200;
        QByteArray body{};
        QHash<QByteArray, QByteArray> headers{};
    };

    LoopbackServer();

    /// Answers each request. Giving no response leaves the client waiting.
    std::function<std::optional<Response>(const Request&)> respond = [](const Request&) { return Response{404}; };

    void alwaysRespond(std::optional<Response> response);

    /// From now on connections to url() are refused.
    void stopListening() { m_server.close(); }

    [[nodiscard]] QUrl url(const QString& path = {}) const;
    [[nodiscard]] const std::vector<Request>& requests() const { return m_requests; }

private:
    void serve(QTcpSocket& socket);

    std::vector<Request> m_requests;
    QTcpServer m_server;
    quint16 m_port = 0;
};

} // namespace Pellmora::Testing
