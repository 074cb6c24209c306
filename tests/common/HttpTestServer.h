#pragma once
// The socket half of a web server on 127.0.0.1 inside a test, shared by the test servers:
// reads each request up to its blank line, hands it to answer(), writes what that returns and
// closes the connection. An empty answer holds the request unanswered, as a server that hangs.
// Everything runs on the test's event loop.
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

class HttpTestServer : public QObject {
public:
    struct Request {
        QUrl target;                            // path and query as requested
        QHash<QByteArray, QByteArray> headers;  // lower-case names
    };

    HttpTestServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                handle(socket);
        });
    }
    bool listening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    QUrl url(const QString &pathAndQuery) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(pathAndQuery));
    }

    // A whole HTTP/1.1 response; contentLength, when not -1, is sent instead of the body's size
    // (a body cut short of what its header promised).
    static QByteArray response(const QByteArray &status, const QByteArray &contentType, const QByteArray &body,
                               qint64 contentLength = -1, const QByteArray &moreHeaders = QByteArray())
    {
        QByteArray head = "HTTP/1.1 " + status + "\r\n";
        if (!contentType.isEmpty())
            head += "Content-Type: " + contentType + "\r\n";
        return head + moreHeaders
               + "Content-Length: " + QByteArray::number(contentLength >= 0 ? contentLength : body.size())
               + "\r\nConnection: close\r\n\r\n" + body;
    }
    static QByteArray notFound() { return response("404 Not Found", QByteArray(), QByteArray()); }

    // An address on 127.0.0.1 where nothing listens: fetching it fails at once.
    static QUrl unreachableUrl(const QString &path = QStringLiteral("/version.html"))
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const quint16 port = probe.serverPort();
        probe.close();
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path));
    }

protected:
    virtual QByteArray answer(const Request &request) = 0;

private:
    void handle(QTcpSocket *socket)
    {
        socket->setParent(this);
        auto *buffer = new QByteArray;
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            buffer->clear();
            Request request;
            request.target = QUrl(QString::fromUtf8(lines.value(0).trimmed().split(' ').value(1)));
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
            const QByteArray reply = answer(request);
            if (reply.isEmpty())
                return;
            socket->write(reply);
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
};
