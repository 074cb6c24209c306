#include "core/history/DrawStoring.h"

#include "core/history/DrawDatabase.h"

#include <QSqlError>

namespace {

Result<QString> insertWithMoreRows(QSqlDatabase db, const EntryFields &fields, const DrawStoringHooks &hooks)
{
    Result<QString> r;
    Transaction transaction(db);
    if (!transaction.isActive()) {
        r.outcome = Outcome::failed(writeErrorText(db, db.lastError()));
        return r;
    }
    r = insertDraw(db, fields);
    if (r.ok()) {
        const Outcome written = hooks.alsoWrite(db, fields);
        const Outcome committed = written.ok() ? transaction.commit() : written;
        if (!committed.ok())
            r.outcome = committed;
    }
    return r;
}

} // namespace

Result<QString> storeDraw(QSqlDatabase db, const EntryFields &fields, const DrawStoringHooks &hooks)
{
    if (hooks.storing)
        hooks.storing(fields);
    const Result<QString> r = hooks.alsoWrite ? insertWithMoreRows(db, fields, hooks) : insertDraw(db, fields);
    if (r.ok()) {
        if (hooks.stored)
            hooks.stored(fields, r);
    } else if (hooks.message) {
        hooks.message(r.outcome);
    }
    return r;
}

BatchReport storeDraws(QSqlDatabase db, const QStringList &lines, const DrawStoringHooks &hooks)
{
    BatchHooks batch;
    batch.message = [&hooks](const QString &text) {
        if (hooks.message)
            hooks.message(Outcome::refused(text));
    };
    batch.insert = [db, &hooks](const EntryFields &fields) { return storeDraw(db, fields, hooks); };
    batch.progress = hooks.progress;
    return insertDrawBatch(db, lines, batch);
}
