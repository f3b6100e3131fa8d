/*
 * Answers HTTP requests on a free loopback port from within the event loop. Arriving bytes run
 * `serve`, which waits until `parse` finds a whole request, records it and asks `respond` for the
 * answer. A response closes the connection; without one it stays open and the client goes on
 * waiting.
 */
#include <Support/Platform/LoopbackServer.h>

#include <QTcpSocket>

#include <stdexcept>

namespace Pellmora::Testing {

namespace {

/// The request in `bytes`, once all of it has arrived.
std::optional<LoopbackServer::Request> parse(const QByteArray& bytes)
{
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;

    // Splitting at "\n" leaves a "\r" at the end of each line, which `trimmed` takes off the
    // header values.
    QByteArrayList lines = bytes.first(headEnd).split('\n');
    const QByteArrayList requestLine = lines.takeFirst().split(' ');
    LoopbackServer::Request request{requestLine.value(0), requestLine.value(1), {}, bytes.sliced(headEnd + 4)};
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        // Names are stored in lower case, so the lookup below works for any spelling. Only the
        // first colon separates: "Host: localhost:80" gives "host" and "localhost:80".
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    // Without a Content-Length the value is 0, and the request is complete at its blank line. With
    // a length of 5 and 3 bytes of body, it is not.
    if (request.body.size() < request.headers.value("content-length").toLongLong())
        return std::nullopt;
    return request;
}

QByteArray serialize(const LoopbackServer::Response& response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\nConnection: close\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    for (const auto& [name, value] : response.headers.asKeyValueRange())
        head += name + ": " + value + "\r\n";
    return head + "\r\n" + response.body;
}

} // namespace

LoopbackServer::LoopbackServer()
{
    if (!m_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error(m_server.errorString().toStdString());
    // `listen` was given no port, so the system chose one, which is known only now.
    m_port = m_server.serverPort();

    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, &m_server, [this, socket] { serve(*socket); });
    });
}

void LoopbackServer::alwaysRespond(std::optional<Response> response)
{
    respond = [response = std::move(response)](const Request&) { return response; };
}

QUrl LoopbackServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port) + path);
}

void LoopbackServer::serve(QTcpSocket& socket)
{
    // Peeking leaves the bytes in the socket, so that after an incomplete request the next
    // `readyRead` sees it from its start.
    const std::optional<Request> request = parse(socket.peek(socket.bytesAvailable()));
    if (!request)
        return;

    socket.skip(socket.bytesAvailable());
    m_requests.push_back(*request);
    if (const std::optional<Response> response = respond(*request)) {
        socket.write(serialize(*response));
        // Qt closes the socket only after the pending bytes are written, so the response is not
        // cut short.
        socket.disconnectFromHost();
    }
}

} // namespace Pellmora::Testing
