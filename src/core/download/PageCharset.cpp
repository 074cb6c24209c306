#include "core/download/PageCharset.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace PageCharset {
namespace {

QByteArray charsetParameter(const QByteArray &text)
{
    const QByteArray lower = text.toLower();
    const int at = lower.indexOf("charset");
    if (at < 0)
        return QByteArray();
    int j = at + 7;
    while (j < lower.size() && (lower[j] == ' ' || lower[j] == '='))
        ++j;
    while (j < lower.size() && (lower[j] == '"' || lower[j] == '\''))
        ++j;
    const int start = j;
    while (j < lower.size() && (isalnum(uchar(lower[j])) || lower[j] == '-' || lower[j] == '_'))
        ++j;
    return lower.mid(start, j - start);
}

// The charset of a <meta charset=...> or <meta http-equiv=... content="...; charset=...">
// among the first bytes of the body.
QByteArray metaCharset(const QByteArray &body)
{
    const QByteArray head = body.left(4096).toLower();
    int at = head.indexOf("<meta");
    while (at >= 0) {
        const int end = head.indexOf('>', at);
        const QByteArray tag = head.mid(at, end < 0 ? -1 : end - at);
        const QByteArray charset = charsetParameter(tag);
        if (!charset.isEmpty())
            return charset;
        at = head.indexOf("<meta", at + 5);
    }
    return QByteArray();
}

bool isChineseCharset(const QByteArray &name)
{
    return name == "gbk" || name == "gb2312" || name == "gb18030" || name == "x-gbk" || name == "cp936"
           || name == "windows-936" || name == "euc-cn";
}

QString decodeWith(const QByteArray &charset, const QByteArray &body, bool *known)
{
    *known = true;
    if (charset == "utf-8" || charset == "utf8")
        return QString::fromUtf8(body);
    if (isChineseCharset(charset)) {
        QStringDecoder decoder(charset == "gb18030" ? "GB18030" : "GBK");
        if (decoder.isValid())
            return decoder(body);
    }
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder(body);
    }
    *known = false;
    return QString();
}

bool isValidUtf8(const QByteArray &body)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = decoder(body);
    return !decoder.hasError();
}

} // namespace

QString decode(const QByteArray &body, const QByteArray &contentType)
{
    if (body.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(body.mid(3));
    if (body.startsWith("\xFF\xFE") || body.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(body.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return decoder(body.mid(2));
    }
    bool known = false;
    for (const QByteArray &charset : {charsetParameter(contentType), metaCharset(body)}) {
        const QString s = decodeWith(charset, body, &known);
        if (known)
            return s;
    }
    if (isValidUtf8(body))
        return QString::fromUtf8(body);
    return decodeWith("gbk", body, &known);
}

QByteArray toGbk(const QString &text)
{
    // The converter writes a single '?' for a character GBK lacks, so byte positions
    // after it stay where a one-byte character would leave them.
    QStringEncoder encoder("GBK");
    return encoder(text);
}

QString fromGbk(const QByteArray &bytes)
{
    QStringDecoder decoder("GBK");
    return decoder(bytes);
}

} // namespace PageCharset
