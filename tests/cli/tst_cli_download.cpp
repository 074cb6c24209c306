// balvora-cli download against pages served from 127.0.0.1, and import of the usual layouts.
#include "CliRun.h"
#include "PageServer.h"
#include "core/history/DrawDatabase.h"
#include "core/download/DrawPage.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

class TestCliDownload : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    PageServer m_server;

    // Runs balvora-cli on the test's folder while the test's event loop keeps serving pages.
    CliRun cli(const QStringList &args, const QByteArray &input = QByteArray())
    {
        CliOptions options;
        options.input = input;
        options.serveEvents = true;
        return runCli(QStringList{"--dir", m_dir.path()} + args, options);
    }

    QStringList drawsStored()
    {
        DrawDatabase data;
        QStringList numbers;
        if (!data.open(m_dir.path()).ok())
            return numbers;
        QSqlQuery q(data.database());
        q.exec(QStringLiteral("select qishu, c1, c7, lxingqitian from data order by qishu"));
        while (q.next())
            numbers << QStringLiteral("%1 %2 %3 %4").arg(q.value(0).toString(), q.value(1).toString(),
                                                        q.value(2).toString(), q.value(3).isNull() ? "-" : "x");
        return numbers;
    }

    void clearDraws()
    {
        DrawDatabase data;
        QVERIFY(data.open(m_dir.path()).ok());
        QSqlQuery(data.database()).exec(QStringLiteral("delete from data"));
        QSqlQuery(data.database()).exec(QStringLiteral("delete from append"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listening());
        QVERIFY(DrawDatabase::createDatabase(m_dir.path()).ok());
        QDir(m_dir.path()).mkpath(QStringLiteral("user"));
        QFile f(m_dir.filePath(QStringLiteral("user/DownUpdate.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(m_server.url(QStringLiteral("/latest.html")).toEncoded() + "\n"
                + m_server.url(QStringLiteral("/all.html")).toEncoded() + "\n");
        QStringEncoder gbk("GBK");
        m_server.serve(QStringLiteral("/latest.html"),
                       gbk(QString::fromUtf8("<p>双色球：2007001期01020304050607<br>2007002期08091011121314</p>")),
                       "text/html; charset=gbk");
        m_server.serve(QStringLiteral("/all.html"),
                       QString::fromUtf8("<p>双色球：2003001期10111213262811</p>").toUtf8(), "text/html; charset=utf-8");
    }

    void downloadsThenFindsNothing()
    {
        CliRun first = cli({"download"});
        QCOMPARE(first.status, 0);
        QCOMPARE(first.outLines(), (QStringList{DrawPageTexts::downloading, DrawPageTexts::analysing, DrawPageTexts::drawLog("2007001"),
                                         DrawPageTexts::numbersLog("01 02 03 04 05 06 07"), DrawPageTexts::drawLog("2007002"),
                                         DrawPageTexts::numbersLog("08 09 10 11 12 13 14"), DrawPageTexts::updated, "inserted 2, skipped 0"}));
        QCOMPARE(drawsStored(), (QStringList{"2007001 01 07 -", "2007002 08 14 -"}));
        CliRun second = cli({"download"});
        QCOMPARE(second.status, 0);
        QCOMPARE(second.outLines(), (QStringList{DrawPageTexts::downloading, DrawPageTexts::analysing, DrawPageTexts::nothingNew}));
        CliRun history = cli({"download", "--history"});
        QCOMPARE(history.status, 0);
        QCOMPARE(m_server.requests(QStringLiteral("/all.html")), 1);
        QCOMPARE(drawsStored().first(), QStringLiteral("2003001 10 11 -"));
        clearDraws();
    }

    void unreachablePageFails()
    {
        CliRun run = cli({"download", "--url", PageServer::unreachableUrl().toString()});
        QCOMPARE(run.status, 1);
        QVERIFY(run.err.contains(QString::fromUtf8("开奖数据页面无法下载")));
        CliRun missing = cli({"download", "--url", m_server.url(QStringLiteral("/gone.html")).toString()});
        QCOMPARE(missing.status, 1);
        QCOMPARE(drawsStored(), QStringList());
    }

    // A mixed file: a CSV header, CSV rows, the other layouts; the unreadable line stops the
    // import after the lines before it, naming its line.
    void importLayouts()
    {
        const QByteArray file = "issue,red1,red2,red3,red4,red5,red6,blue,date\n"
                                "22001,06,05,04,03,02,01,07,2022-01-02\n"
                                "22002 01,02,03,04,05,06+08\n"
                                "2022003 01.02.03.04.05.06|09 10\n"
                                "2022004 01-02-03-04-05-06-07\n"
                                "2022005 01 02 03 04 05 06 07\n";
        CliRun run = cli({"import", "-"}, file);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.outLines(), (QStringList{QString::fromUtf8("第5行（2022004 01-02-03-04-05-06-07）："
                                                         "您输入的彩票开奖号码位数不对,请检查后重新输入！"),
                                       "inserted 3, skipped 0, header line 1 ignored"}));
        QVERIFY(run.err.contains(QStringLiteral("stopped at line 5")));
        QCOMPARE(drawsStored(), (QStringList{"2022001 01 07 -", "2022002 01 08 -", "2022003 01 09 x"}));
        clearDraws();
    }

    // Without --dir the per-user data folder is made ready before download or notice reads its
    // user/ files, once; when it cannot be made, the cause is said before what follows from it.
    void unpreparableDataFolderIsReported_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::newRow("download") << QStringList{"download"} << 2;
        QTest::newRow("notice") << QStringList{"notice"} << 2;
        QTest::newRow("download --url") << QStringList{"download", "--url", "/nonexistent/page.html"} << 2;
        QTest::newRow("notice --url") << QStringList{"notice", "--url", "/nonexistent/notice.json"} << 2;
    }
    void unpreparableDataFolderIsReported()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QTemporaryDir home;
        QFile blocker(home.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        CliOptions options;
        options.environment.insert(QStringLiteral("XDG_DATA_HOME"), blocker.fileName());
        const CliRun run = runCli(args, options);
        QCOMPARE(run.status, status);
        const QString cause = QStringLiteral("cannot create %1/Balvora/user").arg(blocker.fileName());
        QVERIFY2(run.err.startsWith(cause + QLatin1Char('\n')), qPrintable(run.err));
        QCOMPARE(run.err.count(cause), 1);
    }
};

QTEST_GUILESS_MAIN(TestCliDownload)
#include "tst_cli_download.moc"
