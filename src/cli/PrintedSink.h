#pragma once
// What balvora-cli says while draws are fetched and stored, for download, notice and import
// alike: the log lines (when asked) and every message of the storing (the batch's own, a draw
// that was not stored) on standard output as they come, where the windows show a log line or
// a box; a stored draw is not announced.
#include "Commands.h"
#include "core/download/DrawDownload.h"

inline DownloadSink printedSink(const CliContext &ctx, bool withLog)
{
    DownloadSink sink;
    sink.log = [&ctx, withLog](const QString &line) {
        if (withLog)
            ctx.out << line << Qt::endl;
    };
    sink.message = [&ctx](const Outcome &message) { ctx.out << message.message << '\n'; };
    return sink;
}
