#pragma once
// The bytes of a fetched page as text: which charset it is written in, and GBK both ways, where
// a Chinese character is two bytes and a digit one (the unit the page's records are counted in).
#include <QByteArray>
#include <QString>

namespace PageCharset {

// Decodes a page body: a byte order mark first, then the charset of the Content-Type
// header, then a <meta> charset in the first bytes; with none of them, UTF-8 when the
// body is valid UTF-8 and GBK otherwise (GB2312 read as GBK, its superset).
QString decode(const QByteArray &body, const QByteArray &contentType);

// The text in GBK; a character GBK cannot hold becomes one '?'.
QByteArray toGbk(const QString &text);
QString fromGbk(const QByteArray &bytes);

} // namespace PageCharset
