#pragma once
// Runs the balvora-cli built beside the tests and collects what it said.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include <csignal>
#include <functional>
#include <sys/resource.h>

struct CliRun {
    int status = -1;      // the exit status; -1 when it did not start, crashed or hung
    QByteArray out;       // standard output, byte for byte (bet lines end in CR LF)
    QString err;

    QString outText() const { return QString::fromUtf8(out); }
    // Standard output as lines, blank ones left out.
    QStringList outLines() const { return outText().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

struct CliOptions {
    QByteArray input;            // written to standard input, which is then closed
    // Keep the test's event loop running while balvora-cli runs, so a server inside the test
    // (PageServer, NoticeServer) answers it.
    bool serveEvents = false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Run in the child before balvora-cli starts (a resource limit, say).
    std::function<void()> childSetup;
};

// A child set-up that limits the files balvora-cli writes to BYTES, as a full disk would: a
// write past it fails with "File too large" (SIGXFSZ ignored, so the write returns the error).
inline std::function<void()> fileSizeLimit(rlim_t bytes)
{
    return [bytes] {
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit{bytes, bytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
}

inline CliRun runCli(const QStringList &args, const CliOptions &options)
{
    QProcess p;
    p.setProcessEnvironment(options.environment);
    if (options.childSetup)
        p.setChildProcessModifier(options.childSetup);
    QSignalSpy finished(&p, &QProcess::finished);
    p.start(QStringLiteral(BALVORA_BINARY_DIR "/balvora-cli"), args);
    CliRun r;
    if (!p.waitForStarted()) {
        r.err = QStringLiteral("balvora-cli did not start: ") + p.errorString();
        return r;
    }
    if (!options.input.isEmpty())
        p.write(options.input);
    p.closeWriteChannel();
    const bool ended = options.serveEvents ? finished.wait(60000) : p.waitForFinished(60000);
    if (!ended) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("balvora-cli did not finish");
        return r;
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

inline CliRun runCli(const QStringList &args, const QByteArray &input = QByteArray())
{
    CliOptions options;
    options.input = input;
    return runCli(args, options);
}

// One command of a golden transcript: "$ ARGS", what it wrote to standard output and standard
// error, and "exit N"; the source folder is written SRC, so the transcript holds on any clone.
inline QString transcriptOf(const QStringList &args, const CliRun &r)
{
    const QString src = QStringLiteral(BALVORA_SOURCE_DIR);
    const QString sourceAsSrc = QStringLiteral("SRC");
    return QStringLiteral("$ %1\n").arg(args.join(QLatin1Char(' ')).replace(src, sourceAsSrc)) + r.outText()
           + QString(r.err).replace(src, sourceAsSrc) + QStringLiteral("exit %1\n").arg(r.status);
}
