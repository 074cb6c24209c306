#pragma once
// A web server on 127.0.0.1 inside the test: answers GET path with the page set for it
// (404 otherwise) and counts the requests. Pages are served on the test's event loop.
#include "HttpTestServer.h"

#include <QSet>

class PageServer : public HttpTestServer {
public:
    // A request for path is read and never answered, as from a server that hangs.
    void hold(const QString &path) { m_held.insert(path); }

    void serve(const QString &path, const QByteArray &body, const QByteArray &contentType)
    {
        m_pages[path] = response("200 OK", contentType, body);
    }
    // Answers path with these bytes as they stand: status line, headers and body.
    void serveRaw(const QString &path, const QByteArray &wholeResponse) { m_pages[path] = wholeResponse; }
    int requests(const QString &path) const { return m_requests.value(path); }

protected:
    QByteArray answer(const Request &request) override
    {
        const QString path = request.target.path();
        m_requests[path] += 1;
        if (m_held.contains(path))
            return QByteArray();
        return m_pages.value(path, notFound());
    }

private:
    QHash<QString, QByteArray> m_pages;
    QHash<QString, int> m_requests;
    QSet<QString> m_held;
};
