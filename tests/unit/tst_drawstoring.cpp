// The one way draws are stored: what the hooks hear, in order, and a draw stored with its
// further rows or not at all.
#include "HistoryRows.h"
#include "ProgramDir.h"
#include "core/history/DrawStoring.h"

#include <QtTest>

namespace {
// Every hook call as a line: "storing Q", "stored Q next N", or the message with its status.
struct Heard {
    QStringList lines;

    DrawStoringHooks hooks()
    {
        DrawStoringHooks h;
        h.storing = [this](const EntryFields &f) { lines << QStringLiteral("storing ") + f.qishu; };
        h.stored = [this](const EntryFields &f, const Result<QString> &r) {
            lines << QStringLiteral("stored %1 next %2").arg(f.qishu, r.value);
        };
        h.message = [this](const Outcome &o) {
            const char *status = o.status == Outcome::Status::Refused ? "refused" : o.ok() ? "ok" : "failed";
            lines << QStringLiteral("%1: %2").arg(QLatin1String(status), o.message);
        };
        return h;
    }
};
} // namespace

class TestDrawStoring : public QObject {
    Q_OBJECT
private slots:
    // A batch: each draw is announced before it is stored and reported after; the batch's own
    // messages (a draw stored already, a line that stops it) arrive as refusals, in line order.
    void batchReportsEachDrawInOrder()
    {
        ProgramDir dir;
        QVERIFY(dir.isOpen());
        dir.addLines({QStringLiteral("2007002 01 02 03 04 05 06 07")});
        Heard heard;
        const BatchReport report = storeDraws(dir.db(),
                                              {QStringLiteral("2007001 06 05 04 03 02 01 07 09"),
                                               QStringLiteral("2007002 01 02 03 04 05 06 07"),
                                               QStringLiteral("2007003 01 02 03 04 05 06 08"),
                                               QStringLiteral("2007004 01 02 03 04 05 34 08"),
                                               QStringLiteral("2007005 01 02 03 04 05 06 08")},
                                              heard.hooks());
        QCOMPARE(heard.lines, (QStringList{QStringLiteral("storing 2007001"), QStringLiteral("stored 2007001 next 2007002"),
                                           QStringLiteral("refused: ") + EntryTexts::alreadyExistsSkipped("2007002"),
                                           QStringLiteral("storing 2007003"), QStringLiteral("stored 2007003 next 2007004"),
                                           QStringLiteral("refused: ") + EntryTexts::redAbove33}));
        QCOMPARE(report.inserted, 2);
        QCOMPARE(report.skipped, 1);
        QVERIFY(report.stopped);
        QCOMPARE(report.stopLine, 3);
        QCOMPARE(countRows(dir.db(), QStringLiteral("data")), 3);
        QCOMPARE(countRows(dir.db(), QStringLiteral("append")), 3);
    }

    // Further rows are written in the draw's transaction: when they fail, the draw is not
    // stored either, the failure is the draw's message and the batch stops there.
    void furtherRowsFailingLeaveNoDraw_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::newRow("written") << false;
        QTest::newRow("failing") << true;
    }
    void furtherRowsFailingLeaveNoDraw()
    {
        QFETCH(bool, fail);
        ProgramDir dir;
        QVERIFY(dir.isOpen());
        Heard heard;
        DrawStoringHooks hooks = heard.hooks();
        QStringList written;
        hooks.alsoWrite = [&](QSqlDatabase db, const EntryFields &f) {
            written << f.qishu;
            // A row of the draw itself is there to be seen inside the transaction.
            if (countRows(db, QStringLiteral("data"), f.qishu) != 1)
                return Outcome::failed(QStringLiteral("the draw is not there"));
            return fail ? Outcome::failed(QStringLiteral("details not written")) : Outcome::success();
        };
        const BatchReport report = storeDraws(
            dir.db(), {QStringLiteral("2007001 01 02 03 04 05 06 07"), QStringLiteral("2007002 01 02 03 04 05 06 08")},
            hooks);
        if (fail) {
            QCOMPARE(heard.lines, (QStringList{QStringLiteral("storing 2007001"),
                                               QStringLiteral("failed: details not written")}));
            QCOMPARE(written, QStringList{QStringLiteral("2007001")});
            QCOMPARE(report.inserted, 0);
            QVERIFY(report.stopped);
        } else {
            QCOMPARE(written, (QStringList{QStringLiteral("2007001"), QStringLiteral("2007002")}));
            QCOMPARE(report.inserted, 2);
        }
        QCOMPARE(countRows(dir.db(), QStringLiteral("data")), fail ? 0 : 2);
        QCOMPARE(countRows(dir.db(), QStringLiteral("append")), fail ? 0 : 2);
    }

    // One typed draw: refused by the rules, it is said and nothing is stored.
    void oneDrawRefused()
    {
        ProgramDir dir;
        QVERIFY(dir.isOpen());
        Heard heard;
        EntryFields f;
        f.qishu = QStringLiteral("200");
        f.reds = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                  QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06")};
        f.blue = QStringLiteral("07");
        const Result<QString> r = storeDraw(dir.db(), f, heard.hooks());
        QCOMPARE(r.outcome.status, Outcome::Status::Refused);
        QCOMPARE(heard.lines, (QStringList{QStringLiteral("storing 200"), QStringLiteral("refused: ") + EntryTexts::noDrawNumber}));
        QCOMPARE(countRows(dir.db(), QStringLiteral("data")), 0);
    }
};

QTEST_GUILESS_MAIN(TestDrawStoring)
#include "tst_drawstoring.moc"
