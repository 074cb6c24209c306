#include "core/download/DrawDownload.h"

#include "core/download/DrawPage.h"
#include "core/download/PageFetch.h"
#include "core/history/DrawDatabase.h"
#include "core/history/DrawStoring.h"

#include <QUrl>

DrawStoringHooks storingHooks(const DownloadSink &sink, const ProgressFn &progress)
{
    DrawStoringHooks hooks;
    hooks.message = sink.message;
    if (sink.stored)
        hooks.stored = [stored = sink.stored](const EntryFields &fields, const Result<QString> &) { stored(fields.qishu); };
    hooks.progress = progress;
    return hooks;
}

DrawDownload::DrawDownload(DownloadSink sink) : m_sink(std::move(sink)) {}

void DrawDownload::fetching() const
{
    m_sink.log(DrawPageTexts::downloading);
}

DownloadResult DrawDownload::storePage(QSqlDatabase db, const QString &pageText, const ProgressFn &progress) const
{
    DownloadResult result;
    m_sink.log(DrawPageTexts::analysing);
    const PageAnalysis analysis = analyseDrawPage(db, pageText);
    if (!analysis.outcome.ok()) {
        result.outcome = analysis.outcome;
        return result;
    }
    for (const QString &line : analysis.logLines)
        m_sink.log(line);
    if (!analysis.foundNew()) {
        result.outcome = Outcome::success(DrawPageTexts::nothingNew);
        return result;
    }
    result.foundNew = true;
    if (m_sink.storing)
        m_sink.storing(analysis.batchLines.size());

    // The batch as the entry dialog runs it for a download: its own messages and every draw
    // it could not store are said, a stored draw is not announced.
    result.batch = storeDraws(db, analysis.batchLines, storingHooks(m_sink, progress));
    if (result.batch.cancelled) {
        result.outcome = Outcome::cancelled();
        return result;
    }
    if (!result.batch.outcome.ok()) {
        result.outcome = result.batch.outcome;
        return result;
    }
    m_sink.log(DrawPageTexts::updated);
    return result;
}

DownloadResult DrawDownload::storePageAt(const QString &historyDir, const QString &pageText,
                                         const ProgressFn &progress) const
{
    return onHistoryAt<DownloadResult>(historyDir, [&](QSqlDatabase db) { return storePage(db, pageText, progress); });
}

DownloadResult DrawDownload::run(QSqlDatabase db, const QUrl &address) const
{
    fetching();
    const FetchedPage page = PageFetch::fetchAndWait(address);
    if (!page.ok) {
        DownloadResult result;
        result.outcome = Outcome::failed(DrawPageTexts::fetchFailed(page.error));
        return result;
    }
    return storePage(db, page.text());
}
