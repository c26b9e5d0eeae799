/*
 * Turns a Qt rich text document into one-line strings that tests compare with expected text.
 * `describeWith` walks each block and its fragments. It writes an alignment mark per block and
 * writes a bracketed property list only where a fragment's properties differ from the previous
 * fragment's in the same block. `describe` and `describeResolved` differ only in the property
 * function they pass: the properties stored on the format, or the font resolved against the
 * document's default font. `paragraphText` gives the plain text without formatting.
 */
#include "DocumentDescription.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace quendry::test {

namespace {

std::string utf8(const QString& text)
{
    QString shown = text;
    // U+2028 is the separator Qt puts inside a block for a line break, so it is made visible.
    shown.replace(QChar(0x2028), QStringLiteral("<line>"));
    return shown.toStdString();
}

std::string points(double size)
{
    // `QString::number` drops needless zeros, so 12.0 gives "12" and 10.5 gives "10.5".
    return QString::number(size).toStdString();
}

std::string colourName(const QColor& colour)
{
    // `QColor::name` gives "#rrggbb" and drops the alpha channel.
    return colour.name().toStdString();
}

std::string explicitProperties(const QTextCharFormat& format)
{
    std::string properties;
    auto add = [&](const std::string& property) {
        if (!properties.empty())
            properties += ' ';
        properties += property;
    };
    // Family and size appear only when the format itself stores them. The other marks appear
    // whenever the format's getters report them.
    if (format.hasProperty(QTextFormat::FontFamilies))
        add(format.fontFamilies().toStringList().join(',').toStdString());
    if (format.hasProperty(QTextFormat::FontPointSize))
        add(points(format.fontPointSize()));
    // Any weight from DemiBold up counts as bold.
    if (format.fontWeight() >= QFont::DemiBold)
        add("b");
    if (format.fontItalic())
        add("i");
    if (format.fontUnderline())
        add("u");
    if (format.fontStrikeOut())
        add("s");
    // `Qt::NoBrush` separates an unset colour from a set one.
    if (format.foreground().style() != Qt::NoBrush)
        add(colourName(format.foreground().color()));
    if (format.background().style() != Qt::NoBrush)
        add("bg" + colourName(format.background().color()));
    return properties;
}

std::string resolvedProperties(const QTextCharFormat& format, const QFont& defaultFont)
{
    // `resolve` fills every attribute the format leaves unset from the document's default font.
    const QFont font = format.font().resolve(defaultFont);
    // `pointSizeF` is -1 for a font sized in pixels, so the pixel size is shown instead, for
    // example "11px".
    std::string properties = font.family().toStdString() + ' '
        + (font.pointSizeF() > 0 ? points(font.pointSizeF()) : std::to_string(font.pixelSize()) + "px");
    if (font.weight() >= QFont::DemiBold)
        properties += " b";
    if (font.italic())
        properties += " i";
    if (font.underline())
        properties += " u";
    if (font.strikeOut())
        properties += " s";
    properties += ' ';
    properties += format.foreground().style() != Qt::NoBrush ? colourName(format.foreground().color()) : "auto";
    if (format.background().style() != Qt::NoBrush)
        properties += " bg" + colourName(format.background().color());
    return properties;
}

std::string alignmentMark(Qt::Alignment alignment)
{
    // Only the horizontal bits count; left, leading or unset alignment gives no mark.
    switch (alignment & Qt::AlignHorizontal_Mask) {
    case Qt::AlignHCenter: return "<centre>";
    case Qt::AlignRight: return "<right>";
    case Qt::AlignJustify: return "<justify>";
    default: return "";
    }
}

template <typename Properties> std::string describeWith(const QTextDocument& document, Properties properties)
{
    std::string description;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            description += " | ";
        description += alignmentMark(block.blockFormat().alignment());
        // `last` and `first` reset for each block, so every block opens with its own property
        // list.
        std::string last;
        bool first = true;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const std::string current = properties(fragment.charFormat());
            // Neighbouring fragments whose descriptions match share one bracket: two runs that
            // differ only in something unlisted read as "[b]ab".
            if (first || current != last)
                description += '[' + current + ']';
            description += utf8(fragment.text());
            last = current;
            first = false;
        }
    }
    return description;
}

} // namespace

std::string paragraphText(const QTextDocument& document)
{
    std::string text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            text += '\n';
        text += utf8(block.text());
    }
    return text;
}

std::string describe(const QTextDocument& document)
{
    return describeWith(document, explicitProperties);
}

std::string describeResolved(const QTextDocument& document)
{
    const QFont defaultFont = document.defaultFont();
    return describeWith(
        document, [&](const QTextCharFormat& format) { return resolvedProperties(format, defaultFont); });
}

} // namespace quendry::test
