// A results server that does not play fair: every page it sends wrong is refused, once, with
// one Chinese text saying what went wrong, and without a Qt warning on the way.
#include "PageServer.h"
#include "core/download/PageFetch.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

class TestPageFetch : public QObject {
    Q_OBJECT
private slots:
    void hostileServer_data()
    {
        QTest::addColumn<QByteArray>("response"); // empty: the server never answers
        QTest::addColumn<QString>("error");
        QTest::newRow("no answer within the timeout") << QByteArray() << PageFetchTexts::timedOut(1);
        QTest::newRow("redirect to a file") << QByteArray("HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n"
                                                          "Content-Length: 0\r\nConnection: close\r\n\r\n")
                                            << PageFetchTexts::redirectRefused(QUrl(QStringLiteral("file:///etc/passwd")));
        QTest::newRow("body that does not decompress")
            << HttpTestServer::response("200 OK", "text/html", "this is no gzip stream", -1, "Content-Encoding: gzip\r\n")
            << PageFetchTexts::decompressionFailed();
        QTest::newRow("page over the limit")
            << HttpTestServer::response("200 OK", "text/plain", QByteArray(PageFetch::kMaxBytes + 1, 'x'))
            << PageFetchTexts::tooBig(PageFetch::kMaxBytes);
    }
    void hostileServer()
    {
        QFETCH(QByteArray, response);
        QFETCH(QString, error);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        PageServer server;
        QVERIFY(server.listening());
        if (response.isEmpty())
            server.hold(QStringLiteral("/page"));
        else
            server.serveRaw(QStringLiteral("/page"), response);
        PageFetch fetch;
        fetch.setTimeout(1);
        QSignalSpy finished(&fetch, &PageFetch::finished);
        fetch.start(server.url(QStringLiteral("/page")));
        QVERIFY(finished.wait(20000));
        const FetchedPage page = finished.first().first().value<FetchedPage>();
        QVERIFY(!page.ok);
        QCOMPARE(page.error, error);
        QVERIFY(page.body.isEmpty());
        QCOMPARE(finished.count(), 1);
    }

    // An address of a scheme that is not fetched at all says which address it was.
    void unsupportedAddress()
    {
        PageFetch fetch;
        QSignalSpy finished(&fetch, &PageFetch::finished);
        const QUrl url(QStringLiteral("ftp://127.0.0.1/page.html"));
        fetch.start(url);
        QVERIFY(finished.count() == 1 || finished.wait(20000));
        const FetchedPage page = finished.first().first().value<FetchedPage>();
        QVERIFY(!page.ok);
        QCOMPARE(page.error, PageFetchTexts::unsupportedAddress(url));
    }
};

QTEST_GUILESS_MAIN(TestPageFetch)
#include "tst_pagefetch.moc"
