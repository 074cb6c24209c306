#pragma once
// The results service on 127.0.0.1 inside a test: answers GET path?query with the answer set
// for its pageNo (404 otherwise), keeps the header lines of every request, and can answer
// with an HTTP error or a body cut short of its Content-Length.
#include "HttpTestServer.h"

#include <QUrlQuery>

class NoticeServer : public HttpTestServer {
public:
    struct Answer {
        QByteArray body;
        QByteArray contentType = "application/json;charset=UTF-8";
        QByteArray status = "200 OK";
        qint64 cutAt = -1;  // send this many bytes of the body only, then close
    };

    void page(int pageNo, const Answer &answer) { m_pages[pageNo] = answer; }
    void page(int pageNo, const QByteArray &json) { m_pages[pageNo] = Answer{json}; }

    // The notice's address as user/Notice.txt would hold it.
    QUrl address() const
    {
        return url(QStringLiteral("/cwl_admin/front/cwlkj/search/kjxx/findDrawNotice"
                                  "?name=ssq&pageNo=1&pageSize=3&systemType=PC"));
    }
    QList<int> requestedPages() const { return m_requested; }
    // The header lines of the last request, lower-case names.
    QHash<QByteArray, QByteArray> lastHeaders() const { return m_lastHeaders; }

protected:
    QByteArray answer(const Request &request) override
    {
        m_lastHeaders = request.headers;
        const int pageNo = QUrlQuery(request.target).queryItemValue(QStringLiteral("pageNo")).toInt();
        m_requested << pageNo;
        if (!m_pages.contains(pageNo))
            return notFound();
        const Answer &a = m_pages[pageNo];
        return response(a.status, a.contentType, a.cutAt >= 0 ? a.body.left(a.cutAt) : a.body, a.body.size());
    }

private:
    QHash<int, Answer> m_pages;
    QList<int> m_requested;
    QHash<QByteArray, QByteArray> m_lastHeaders;
};
