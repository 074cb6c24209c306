#pragma once
// The text a reader sees on a fetched page, as a browser's innerText of the root element
// gives it: tags, comments, scripts, styles and the head dropped, character references
// decoded, blanks collapsed, block elements and <br> giving line breaks, table cells
// separated by tabs, <pre> kept as written. CSS is not applied, so an element hidden
// by a style sheet still counts as shown. Telling the charset of the bytes is PageCharset's.
#include <QByteArray>
#include <QString>

namespace HtmlText {

// innerText of an HTML document or fragment.
QString toText(const QString &html);

// True when the page is to be read as HTML: a Content-Type naming html, or, without one
// (file:// pages), a file name ending in .htm/.html or a body that starts like HTML.
bool isHtml(const QByteArray &body, const QByteArray &contentType, const QString &fileName);

// The whole text of a page: decoded (PageCharset::decode), and through toText() when it is HTML.
QString pageText(const QByteArray &body, const QByteArray &contentType, const QString &fileName);

} // namespace HtmlText
