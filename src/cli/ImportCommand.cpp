#include "Commands.h"
#include "PrintedSink.h"

#include "core/history/DrawDatabase.h"
#include "core/history/DrawStoring.h"
#include "core/download/ImportLayouts.h"
#include "core/download/NoticeUpdate.h"

#include <QFile>

void setupImport(QCommandLineParser &parser)
{
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("one draw a line: 2007001 01 02 03 04 05 06 07 [extra], or 22135 01,02,03,04,05,06+07, "
                       "or CSV rows draw,six reds,blue[,...] after a header; - reads stdin; "
                       "or one or more draw notices saved from the results service (JSON)"));
}

namespace {

// The file's lines in the batch's own layout; the first line that fits no layout ends them
// there, after the lines before it, as a wrong line of the batch would.
struct ConvertedLines {
    QStringList batchLines;
    QVector<int> origin;  // the file line of each batch line
    int unreadable = -1;  // the file line that fits no layout
    bool header = false;  // line 1 was a header and is left out
};

ConvertedLines convertLines(const ImportText &text)
{
    ConvertedLines c;
    const QStringList &lines = text.lines;
    for (int i = 0; i < lines.size(); ++i) {
        const bool tooLong = text.endsInLongLine && i == lines.size() - 1;
        const ImportLine converted = tooLong ? ImportLine{} : toBatchLine(lines[i], i == 0);
        if (converted.kind == ImportLine::Header) {
            c.header = true;
            continue;
        }
        if (converted.kind == ImportLine::Unreadable) {
            c.unreadable = i;
            break;
        }
        c.batchLines << converted.text;
        c.origin << i;
    }
    return c;
}

// Whether the import names saved notices (each file begins as one), or lines of draws.
bool allNotices(const QStringList &paths)
{
    int notices = 0;
    for (const QString &p : paths) {
        QFile f(p);
        if (p != QLatin1String("-") && f.open(QIODevice::ReadOnly) && looksLikeNotice(f.read(4096)))
            ++notices;
    }
    return notices > 0 && notices == paths.size();
}

int storeLines(const CliContext &ctx, DrawDatabase &data, const ImportText &text, const QString &source)
{
    const ConvertedLines converted = convertLines(text);
    // Every line the batch read as a draw is either skipped as stored already or tried,
    // whatever became of it.
    DrawStoringHooks hooks = storingHooks(printedSink(ctx, false));
    int drawsTried = 0;
    hooks.storing = [&drawsTried](const EntryFields &) { ++drawsTried; };
    BatchReport report = storeDraws(data.database(), converted.batchLines, hooks);
    if (!report.outcome.ok())
        ctx.err << report.outcome.message << Qt::endl;
    int stopLine = report.stopped ? converted.origin.value(report.stopLine) : -1;
    if (!report.stopped && converted.unreadable >= 0) {
        const int line = converted.unreadable;
        const bool cut = text.endsInLongLine && line == text.lines.size() - 1;
        ctx.out << unreadableLineMessage(line + 1, text.lines[line], cut) << '\n';
        report.stopped = true;
        stopLine = line;
    }
    if (report.stopped)
        ctx.err << "stopped at line " << stopLine + 1 << Qt::endl;
    ctx.out << "inserted " << report.inserted << ", skipped " << report.skipped;
    if (converted.header)
        ctx.out << ", header line 1 ignored";
    ctx.out << Qt::endl;
    // A file of which no line reads as a draw is no history, whatever the lines were.
    if (drawsTried == 0 && report.skipped == 0) {
        ctx.err << "balvora-cli: no draw could be read from " << source << Qt::endl;
        return 1;
    }
    return report.stopped ? 1 : 0;
}

} // namespace

int runImport(const CliContext &ctx, const QCommandLineParser &parser)
{
    // Saved notices are told by their content: JSON, where a history file has lines of draws.
    const QStringList paths = parser.positionalArguments();
    if (allNotices(paths))
        return runNoticeImport(ctx, paths);
    if (paths.size() > 1) {
        ctx.err << "balvora-cli import: several files are read only when each is a saved draw notice (JSON)\n"
                   "usage: balvora-cli [--dir DIR] import FILE [FILE.json...]"
                << Qt::endl;
        return 2;
    }
    const QString path = paths.first();
    const bool fromStdin = path == QLatin1String("-");
    QFile file;
    const bool readable = fromStdin ? file.open(stdin, QIODevice::ReadOnly)
                                    : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!readable) {
        ctx.err << "balvora-cli: cannot read " << path << ": " << file.errorString() << Qt::endl;
        return 2;
    }
    const ImportText text = readImportText(file);

    DrawDatabase data;
    const Outcome opened = openOrStartHistory(ctx, data);
    if (!opened.ok()) {
        ctx.err << opened.message << Qt::endl;
        return 2;
    }
    return storeLines(ctx, data, text, fromStdin ? QStringLiteral("standard input") : path);
}
