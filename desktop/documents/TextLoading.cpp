/*
 * Fills a document from text or file bytes, turning each CR LF, LF or lone CR into a new
 * paragraph.
 */
#include "desktop/documents/TextLoading.h"

#include "desktop/documents/PlainTextDecoder.h"

#include <QTextDocument>

namespace quendry {

void loadPlainText(QTextDocument& document, QString text)
{
    // CR LF has to be replaced before a lone CR; otherwise it would become two breaks and leave an
    // empty paragraph.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    document.setPlainText(text);
}

RtfReader::Outcome loadRichOrPlainText(QTextDocument& document, const QByteArray& bytes)
{
    if (RtfReader::isRtf(bytes))
        return RtfReader().read(bytes, document);
    loadPlainText(document, PlainTextDecoder::decode(bytes).text);
    return {};
}

} // namespace quendry
