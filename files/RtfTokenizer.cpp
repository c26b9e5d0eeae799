/*
 * Splits rich text into tokens on demand: each call to next skips CR and LF bytes, then returns a
 * brace, a control token read by readControl and readControlWord, or a run of plain bytes. The
 * only state is the read position into the borrowed input, and it only moves forward. A text run
 * always takes at least one byte, and readControl always takes the backslash, so every pass moves
 * on. An escape cut short, or a \' with bad digits, gives End from readControl, and next reads on
 * past it.
 */
#include "files/RtfTokenizer.h"

#include <algorithm>

namespace quendry {

namespace {

constexpr bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
constexpr bool isLineBreak(char c)
{
    return c == '\r' || c == '\n';
}
constexpr bool endsText(char c)
{
    return c == '{' || c == '}' || c == '\\' || isLineBreak(c);
}

// -1 marks a byte that is not a hex digit, which makes readControl drop the \' escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

RtfTokenizer::RtfTokenizer(std::string_view input)
    : m_input(input)
{
}

void RtfTokenizer::skipLineBreaks()
{
    while (m_position < m_input.size() && isLineBreak(m_input[m_position]))
        ++m_position;
}

RtfToken RtfTokenizer::next()
{
    // Loops only past escapes cut short, which yield no token.
    for (;;) {
        skipLineBreaks();
        if (m_position >= m_input.size())
            return {};
        const char c = m_input[m_position];
        if (c == '{') {
            ++m_position;
            return {.kind = RtfToken::Kind::GroupStart};
        }
        if (c == '}') {
            ++m_position;
            return {.kind = RtfToken::Kind::GroupEnd};
        }
        if (c == '\\') {
            RtfToken token = readControl();
            if (token.kind != RtfToken::Kind::End)
                return token;
            continue;
        }
        // The byte at m_position is none of the stop bytes, so the run holds at least one byte.
        const std::size_t start = m_position;
        while (m_position < m_input.size() && !endsText(m_input[m_position]))
            ++m_position;
        return {.kind = RtfToken::Kind::Text, .text = m_input.substr(start, m_position - start)};
    }
}

// Reads what follows a backslash. Returns an End token for an escape that yields nothing.
RtfToken RtfTokenizer::readControl()
{
    ++m_position; // the backslash
    if (m_position >= m_input.size())
        return {};
    const char c = m_input[m_position];
    if (isLetter(c))
        return readControlWord();
    // Past the symbol. For \'e9, high is 14 and low is 9, giving byte 233.
    ++m_position;
    if (c == '\'') {
        // A bad escape such as \'zq gives up only the backslash and quote; "zq" is read again as
        // text.
        if (m_position + 2 > m_input.size())
            return {};
        const int high = hexValue(m_input[m_position]);
        const int low = hexValue(m_input[m_position + 1]);
        if (high < 0 || low < 0)
            return {};
        m_position += 2;
        return {.kind = RtfToken::Kind::HexByte, .byte = static_cast<unsigned char>(high * 16 + low)};
    }
    // A backslash before a line break is a paragraph mark.
    if (isLineBreak(c)) {
        // CR LF after a backslash counts as a single paragraph mark.
        if (c == '\r' && m_position < m_input.size() && m_input[m_position] == '\n')
            ++m_position;
        return {.kind = RtfToken::Kind::ControlWord, .name = "par"};
    }
    return {.kind = RtfToken::Kind::ControlSymbol, .symbol = c};
}

RtfToken RtfTokenizer::readControlWord()
{
    const std::size_t start = m_position;
    while (m_position < m_input.size() && isLetter(m_input[m_position]))
        ++m_position;
    RtfToken token{.kind = RtfToken::Kind::ControlWord, .name = m_input.substr(start, m_position - start)};

    bool negative = false;
    // A minus with no digit after it stays unread and starts the next text run.
    if (m_position + 1 < m_input.size() && m_input[m_position] == '-' && isDigit(m_input[m_position + 1])) {
        negative = true;
        ++m_position;
    }
    if (m_position < m_input.size() && isDigit(m_input[m_position])) {
        long long value = 0;
        while (m_position < m_input.size() && isDigit(m_input[m_position])) {
            // The cap keeps value at or below maxParameter, so neither the product nor the int
            // cast overflows. "\fs99999999999" gives 1'000'000'000.
            value = std::min<long long>(value * 10 + (m_input[m_position] - '0'), maxParameter);
            ++m_position;
        }
        token.hasParameter = true;
        token.parameter = static_cast<int>(negative ? -value : value);
    }
    // One space ends a control word and belongs to it.
    if (m_position < m_input.size() && m_input[m_position] == ' ')
        ++m_position;

    // The single space after \binN is taken before the skip. The skip is clamped to what is left,
    // and a parameter of zero or less skips nothing.
    if (token.name == "bin" && token.parameter > 0) {
        const std::size_t left = m_input.size() - m_position;
        m_position += std::min<std::size_t>(static_cast<std::size_t>(token.parameter), left);
    }
    return token;
}

} // namespace quendry
