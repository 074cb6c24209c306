#pragma once
// The one way draws get into the history: a draw typed into the entry dialog, a batch, a
// download, the draw notice (its details with each draw), balvora-cli import and the bundled
// history on first start all store through storeDraw / storeDraws, and report each draw
// through the same hooks. Whatever has to follow every stored draw belongs here.
#include "core/Outcome.h"
#include "core/bets/Progress.h"
#include "core/history/DrawEntry.h"

#include <QSqlDatabase>
#include <QStringList>
#include <functional>

struct DrawStoringHooks {
    // What the storing has to say, in order: the batch's own messages (a stop, a draw stored
    // already; refused) and why a draw was not stored (refused by the rules, or failed).
    std::function<void(const Outcome &message)> message;
    // Optional: a draw was stored; its outcome carries the success text, its value the draw
    // number to propose next.
    std::function<void(const EntryFields &fields, const Result<QString> &stored)> stored;
    // Optional: a draw is about to be stored (the entry dialog shows each batch line's fields).
    std::function<void(const EntryFields &fields)> storing;
    // Optional: more rows of the draw (a notice's details), written in the draw's own
    // transaction, so the draw is stored with them or not at all.
    std::function<Outcome(QSqlDatabase db, const EntryFields &fields)> alsoWrite;
    // Optional, for a batch: asked before each line; false ends it there, the draws before stored.
    ProgressFn progress;
};

// One draw, through the rules of the entry dialog (insertDraw).
Result<QString> storeDraw(QSqlDatabase db, const EntryFields &fields, const DrawStoringHooks &hooks);

// Batch-entry lines, through the batch rules (insertDrawBatch), each draw through storeDraw.
BatchReport storeDraws(QSqlDatabase db, const QStringList &lines, const DrawStoringHooks &hooks);
