#include "core/download/PageFetch.h"

#include "core/download/HtmlText.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace PageFetchTexts {
QString timedOut(int seconds)
{
    return QStringLiteral("连接超时：%1秒内没有收到任何数据").arg(seconds);
}
QString redirectRefused(const QUrl &target)
{
    return QStringLiteral("页面转向了不允许的地址%1，已拒绝（只接受http和https）").arg(target.toDisplayString());
}
QString unsupportedAddress(const QUrl &url)
{
    return QStringLiteral("不支持的地址%1（只接受http、https、file或文件路径）").arg(url.toDisplayString());
}
QString decompressionFailed()
{
    return QStringLiteral("页面内容已损坏，无法解压");
}
QString tooBig(qint64 maxBytes)
{
    return QStringLiteral("页面超过了%1字节的上限，未读取").arg(maxBytes);
}
} // namespace PageFetchTexts

namespace {
// Qt's error of a reply that did not arrive, in the player's words where we have them.
QString failureText(QNetworkReply *reply, int timeoutSeconds)
{
    switch (reply->error()) {
    case QNetworkReply::OperationCanceledError:
        // abort() disconnects first, so a cancel that reaches here is the transfer timeout.
        return PageFetchTexts::timedOut(timeoutSeconds);
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::ProtocolUnknownError: {
        // A redirect to a less safe scheme, or to file:// and the like, ends here with the reply
        // still at its first address and the refused target in its Location header.
        const QByteArray location = reply->rawHeader("Location");
        if (!location.isEmpty())
            return PageFetchTexts::redirectRefused(reply->url().resolved(QUrl::fromEncoded(location)));
        return PageFetchTexts::unsupportedAddress(reply->url());
    }
    default:
        break;
    }
    // Qt has no error code of its own for a body that does not inflate.
    if (reply->errorString().startsWith(QLatin1String("Decompression failed")))
        return PageFetchTexts::decompressionFailed();
    return reply->errorString();
}
} // namespace

QString FetchedPage::text() const
{
    return HtmlText::pageText(body, contentType, url.path());
}

PageFetch::PageFetch(QObject *parent) : QObject(parent), m_network(new QNetworkAccessManager(this))
{
}

PageFetch::~PageFetch()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void PageFetch::abort()
{
    if (m_reply) {
        QNetworkReply *old = m_reply;
        m_reply = nullptr;
        old->disconnect(this);
        old->abort();
        old->deleteLater();
    }
}

void PageFetch::start(const QUrl &url)
{
    abort();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Always the page as it is now, never a cached copy.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (m_timeoutSeconds > 0)
        request.setTransferTimeout(m_timeoutSeconds * 1000);
    for (const auto &header : m_headers)
        request.setRawHeader(header.first, header.second);
    QNetworkReply *reply = m_network->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > kMaxBytes) {
            reply->setProperty("tooBig", true);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { replyFinished(reply); });
}

void PageFetch::replyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    FetchedPage page;
    page.url = reply->url();
    page.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    // An aborted reply is closed: reading it would only bring Qt's "device not open" warning.
    if (reply->property("tooBig").toBool()) {
        page.error = PageFetchTexts::tooBig(kMaxBytes);
    } else if (reply->error() != QNetworkReply::NoError) {
        page.error = failureText(reply, m_timeoutSeconds);
    } else {
        page.body = reply->readAll();
        if (page.body.size() > kMaxBytes) {
            page.error = PageFetchTexts::tooBig(kMaxBytes);
            page.body.clear();
        } else {
            page.ok = true;
        }
    }
    emit finished(page);
}

FetchedPage PageFetch::fetchAndWait(const QUrl &url, int timeoutSeconds)
{
    PageFetch fetch;
    fetch.setTimeout(timeoutSeconds);
    FetchedPage result;
    QEventLoop loop;
    connect(&fetch, &PageFetch::finished, &loop, [&](const FetchedPage &page) {
        result = page;
        loop.quit();
    });
    fetch.start(url);
    if (fetch.running())
        loop.exec();
    return result;
}

QUrl resolvePageAddress(const QString &line, const QString &programDir)
{
    const QString text = line.trimmed();
    if (text.isEmpty())
        return QUrl();
    const QUrl url(text);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url;
    if (scheme == QLatin1String("file")) {
        const QString path = url.toLocalFile();
        return QUrl::fromLocalFile(QFileInfo(path).isAbsolute() ? path : QDir(programDir).absoluteFilePath(url.path()));
    }
    // A path; a one-letter "scheme" is a Windows drive.
    if (scheme.isEmpty() || scheme.size() == 1)
        return QUrl::fromLocalFile(QDir(programDir).absoluteFilePath(QDir::fromNativeSeparators(text)));
    return url;
}
