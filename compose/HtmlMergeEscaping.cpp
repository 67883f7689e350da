/*
 * Decides, for each merge macro position in an HTML part, whether it lies in element text, inside
 * a quoted attribute value or elsewhere inside a tag, and escapes a merged value for that place.
 * placesOf reads the HTML once, forward, for all positions together, so they must come in
 * ascending order. Each Place it returns is later handed to escaped along with the value merged at
 * that position. Both functions rely on their own small ASCII character tests rather than
 * locale-aware ones.
 */
#include "compose/HtmlMergeEscaping.h"

using namespace Qt::StringLiterals;

namespace HtmlMergeEscaping {

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isHtmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

} // namespace

QList<Place> placesOf(QStringView html, const QList<qsizetype>& positions)
{
    // A small tokenizer, enough to tell text, tags and attribute values apart: a "<" followed
    // by a letter, "/", "!" or "?" opens a tag; a comment runs to "-->"; inside a tag, quotes
    // open and close attribute values and ">" outside them ends the tag.
    enum class State { Text, Comment, Tag, DoubleQuoted, SingleQuoted };
    // The index i and the state carry over from one position to the next, so the HTML is read only
    // once. Each result is the state after reading every character before that position. Example:
    // in <a href="{X}"> position 9 sees "<a" open the tag and the quote at 8 open a value, giving
    // QuotedAttribute.
    QList<Place> places;
    places.reserve(positions.size());
    State state = State::Text;
    qsizetype i = 0;
    // A macro inside a comment is escaped as text; a position past the end of html gets the state
    // reached at its end.
    const auto placeOfState = [&state] {
        switch (state) {
        case State::Text:
        case State::Comment:
            return Place::Text;
        case State::DoubleQuoted:
        case State::SingleQuoted:
            return Place::QuotedAttribute;
        case State::Tag:
            break;
        }
        return Place::InTag;
    };
    for (const qsizetype position : positions) {
        for (; i < position && i < html.size(); ++i) {
            const QChar c = html[i];
            switch (state) {
            case State::Text:
                // A "<" followed by a space, a digit or nothing stays text, so "a < b" opens no
                // tag.
                if (c == u'<' && i + 1 < html.size()) {
                    if (html.sliced(i).startsWith(u"<!--"_s)) {
                        state = State::Comment;
                        // Together with the loop's ++i this steps over all four characters of
                        // "<!--".
                        i += 3;
                    } else if (const QChar next = html[i + 1];
                               isAsciiLetter(next) || next == u'/' || next == u'!' || next == u'?') {
                        state = State::Tag;
                    }
                }
                break;
            case State::Comment:
                if (c == u'-' && html.sliced(i).startsWith(u"-->"_s)) {
                    state = State::Text;
                    i += 2;
                }
                break;
            case State::Tag:
                if (c == u'"')
                    state = State::DoubleQuoted;
                else if (c == u'\'')
                    state = State::SingleQuoted;
                else if (c == u'>')
                    state = State::Text;
                break;
            case State::DoubleQuoted:
                if (c == u'"')
                    state = State::Tag;
                break;
            case State::SingleQuoted:
                if (c == u'\'')
                    state = State::Tag;
                break;
            }
        }
        places.append(placeOfState());
    }
    return places;
}

QString escaped(QStringView value, Place place)
{
    QString out;
    // One extra character in eight is reserved for the longer entities before the string has to
    // grow.
    out.reserve(value.size() + value.size() / 8);
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'&':
            out += u"&amp;"_s;
            continue;
        case u'<':
            out += u"&lt;"_s;
            continue;
        case u'>':
            out += u"&gt;"_s;
            continue;
        default:
            break;
        }
        // Quotes can end an attribute only inside a tag, so in QuotedAttribute and InTag they
        // become &quot; and &#39;, while in text they stay as typed.
        if (place != Place::Text) {
            if (c == u'"') {
                out += u"&quot;"_s;
                continue;
            }
            if (c == u'\'') {
                out += u"&#39;"_s;
                continue;
            }
        }
        if (place == Place::InTag && (isHtmlSpace(c) || c == u'=' || c == u'`')) {
            // Written as decimal references: a space becomes "&#32;", "=" becomes "&#61;".
            out += u"&#%1;"_s.arg(int(c.unicode()));
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace HtmlMergeEscaping
