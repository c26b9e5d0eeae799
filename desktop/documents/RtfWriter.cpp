/*
 * Turns a QTextDocument into rich text in two passes. The first walks every block and fragment,
 * letting RtfStyleTables number each font and colour as it turns each fragment's format into an
 * RtfRunFormat. The second writes the font and colour tables from those numbers and then the
 * gathered text. A run's control words are written only when its format differs from the last one
 * written, and \pard only when the alignment changes, so both are carried as state across
 * paragraphs.
 */
#include "desktop/documents/RtfWriter.h"

#include "desktop/documents/RtfOutput.h"
#include "desktop/documents/RtfStyleTables.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <optional>
#include <vector>

namespace quendry {

namespace {

// \plain first resets the character formatting, so every property of the run is written in full
// and nothing from an earlier run carries over; that is why a run that is not bold needs no \b0. A
// zero size, colour or background is left out so that the reader's defaults apply.
void writeRunFormat(RtfOutput& out, const RtfRunFormat& run)
{
    out.word("plain");
    out.word("f", run.font);
    if (run.halfPoints > 0)
        out.word("fs", run.halfPoints);
    if (run.colour > 0)
        out.word("cf", run.colour);
    if (run.background > 0)
        out.word("highlight", run.background);
    if (run.bold)
        out.word("b");
    if (run.italic)
        out.word("i");
    if (run.underline)
        out.word("ul");
    if (run.strikeOut)
        out.word("strike");
}

// Only the horizontal part counts. Left alignment, and any value other than these three, writes
// nothing, which after \pard leaves the paragraph left aligned.
void writeAlignment(RtfOutput& out, Qt::Alignment alignment)
{
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal == Qt::AlignHCenter)
        out.word("qc");
    else if (horizontal == Qt::AlignRight)
        out.word("qr");
    else if (horizontal == Qt::AlignJustify)
        out.word("qj");
}

} // namespace

QByteArray RtfWriter::write(const QTextDocument& document) const
{
    // The tables come before the text, so the text is gathered first.
    struct Piece {
        RtfRunFormat format;
        QString text;
    };
    struct Paragraph {
        Qt::Alignment alignment;
        std::vector<Piece> pieces;
    };
    // Building the tables puts the document's default font at index 0, which is the font that
    // \deff0 in the header names.
    RtfStyleTables tables(document.defaultFont());
    std::vector<Paragraph> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The reference stays usable because the next emplace_back comes only after this block's
        // pieces have been added.
        Paragraph& paragraph = paragraphs.emplace_back(Paragraph{block.blockFormat().alignment(), {}});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                paragraph.pieces.push_back({tables.runFormat(fragment.charFormat()), fragment.text()});
        }
    }

    RtfOutput out;
    out.raw("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
    // The font numbers written here are positions in fonts(), the same numbers fontIndex handed
    // out to the runs.
    for (qsizetype i = 0; i < tables.fonts().size(); ++i) {
        out.raw("{");
        out.word("f", static_cast<int>(i));
        out.word("fnil");
        out.word("fcharset", 0);
        out.fontName(tables.fonts()[i]);
        out.raw(";}");
    }
    // The lone ";" is entry 0, the automatic colour, so the first RGB written is colour 1,
    // matching colourIndex, which numbers from 1.
    out.raw("}\n{\\colortbl ;");
    for (const QRgb rgb : tables.colours()) {
        out.word("red", qRed(rgb));
        out.word("green", qGreen(rgb));
        out.word("blue", qBlue(rgb));
        out.raw(";");
    }
    out.raw("}\n");

    // Both start empty, so the first paragraph always writes \pard and its first piece always
    // writes its format. A set alignment also shows that a paragraph has already been written, so
    // \par goes between paragraphs and never before the first; three centred paragraphs give one
    // \pard\qc and two \par.
    std::optional<RtfRunFormat> current;
    std::optional<Qt::Alignment> alignment;
    for (const Paragraph& paragraph : paragraphs) {
        if (alignment)
            out.raw("\\par\n");
        // A paragraph keeps the alignment of the one before it until \pard, so a run of
        // paragraphs of one alignment (a text of short lines) costs a few bytes a line.
        if (alignment != paragraph.alignment) {
            out.word("pard");
            writeAlignment(out, paragraph.alignment);
            alignment = paragraph.alignment;
        }
        for (const Piece& piece : paragraph.pieces) {
            // An empty paragraph writes no format and keeps current as it was.
            if (piece.format != current) {
                writeRunFormat(out, piece.format);
                current = piece.format;
            }
            out.text(piece.text);
        }
    }
    // Closes the group that the header opened with "{\rtf1".
    out.raw("}\n");
    return out.take();
}

} // namespace quendry
