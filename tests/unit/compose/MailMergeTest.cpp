/*
 * Tests MailMerge on a fixture that holds the built-in fields, a City field with a default, a
 * TITLE field, a group whose name itself holds a macro, and a recipient. Each test sets the
 * recipient's field values and checks the merged subject, text and HTML. The cases cover macro
 * names in any letter case, defaults against empty values, unknown macros that stay, and the
 * definition order that decides whether a macro formed or carried by a value is replaced. HTML
 * escaping that depends on where the macro stands, and aliases that contain a brace, are covered
 * too.
 */
#include "compose/MailMerge.h"
#include "model/BuiltInFields.h"
#include "tests/unit/compose/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class MailMergeTest : public ::testing::Test
{
protected:
    // The order of m_fields is the definition order the tests rely on: built-in fields first, then
    // City, then TITLE. A value is only searched for macros of definitions that come later.
    void SetUp() override
    {
        for (const auto& definition : BuiltInFields::all)
            m_fields.append(BuiltInFields::makeField(definition));
        m_city = Field::create();
        m_city->setAlias(u"City"_s);
        m_city->setDefa(u"Springfield"_s);
        m_fields.append(m_city);
        m_title = Field::create();
        m_title->setAlias(u"TITLE"_s);
        m_fields.append(m_title);

        m_group = Group::create();
        m_group->setName(u"Members of {RECIPIENTNAME}"_s);
        m_group->setFromName(u"The Club"_s);
        m_group->setFromAddress(u"club@example.org"_s);
        m_recipient = Recipient::create();
        m_recipient->setName(u"Ann"_s);
        m_recipient->setAddress(u"ann@example.net"_s);
    }

    QList<FieldPtr> m_fields;
    // City and TITLE are kept apart from the list so that tests can key recipient values by their
    // uid.
    FieldPtr m_city;
    FieldPtr m_title;
    GroupPtr m_group;
    RecipientPtr m_recipient;
};

// TITLE's value holds markup on purpose. Subject and text receive it unchanged.
TEST_F(MailMergeTest, ReplacesMacrosFromRecordsValuesAndDefaults)
{
    FieldValues values;
    values.insert(m_title->uid(), u"<b>Dr.</b>"_s);
    m_recipient->setFields(values);
    const MailMerge merge(m_fields);
    // In "{{RECIPIENTNAME}}", only the inner braces form the macro, so the outer pair stays around
    // "Ann". Null text stays null.
    const std::pair<QString, QString> cases[] = {
        {u"Hello {RecipientName}"_s, u"Hello Ann"_s},
        {u"{recipientaddress} via {FROMNAME} <{FromAddress}>"_s, u"ann@example.net via The Club <club@example.org>"_s},
        {u"{CITY}"_s, u"Springfield"_s},                    // no entry: the default
        {u"{TITLE} {title}"_s, u"<b>Dr.</b> <b>Dr.</b>"_s}, // the subject and text take markup as it is
        {u"{UNKNOWN} stays"_s, u"{UNKNOWN} stays"_s},
        {u"{GROUPNAME}"_s, u"Members of Ann"_s}, // a later definition fills an earlier value
        {u"{{RECIPIENTNAME}}"_s, u"{Ann}"_s},
        {QString(), QString()},
    };
    for (const auto& [text, expected] : cases) {
        // The HTML argument is null, so merged.html stays null for every case.
        const MergedTexts merged = merge.merge(*m_group, *m_recipient, text, text, QString());
        EXPECT_EQ(merged.subject, expected) << text.toStdString();
        EXPECT_EQ(merged.text, expected);
        EXPECT_TRUE(merged.html.isNull()); // a plain-text letter: nothing fails
    }
}

// An empty stored value wins over City's default, and a null recipient name merges to nothing. A
// null text argument yields null text.
TEST_F(MailMergeTest, EmptyValueIsNotReplacedByTheDefaultAndAbsentNameGivesNothing)
{
    FieldValues values;
    values.insert(m_city->uid(), QString(u""_s));
    m_recipient->setFields(values);
    m_recipient->setName(QString());
    const MergedTexts merged = MailMerge(m_fields).merge(*m_group, *m_recipient, u"[{CITY}][{RECIPIENTNAME}]"_s,
                                                         QString(), u"<p>{city}</p>"_s);
    EXPECT_EQ(merged.subject, u"[][]"_s);
    EXPECT_TRUE(merged.text.isNull());
    EXPECT_EQ(merged.html, u"<p></p>"_s);
}

// City's value holds {RECIPIENTNAME}, which is defined earlier and so stays. It also holds
// {TITLE}, which is defined later and becomes "Prof.".
TEST_F(MailMergeTest, EarlierMacroInsideALaterValueStays)
{
    FieldValues values;
    values.insert(m_city->uid(), u"{RECIPIENTNAME} and {TITLE}"_s);
    values.insert(m_title->uid(), u"Prof."_s);
    m_recipient->setFields(values);
    const MergedTexts merged = MailMerge(m_fields).merge(*m_group, *m_recipient, u"{CITY}"_s, QString(), QString());
    EXPECT_EQ(merged.subject, u"{RECIPIENTNAME} and Prof."_s);
}

TEST_F(MailMergeTest, MacroFormedByAValueFollowsTheDefinitionOrder)
{
    // A value completes or holds a macro: a later definition replaces it, an earlier one or the
    // same one does not. (FROMNAME and GROUPNAME come before RECIPIENTNAME, City after it.)
    struct Case
    {
        QString groupName;
        QString fromName;
        QString city;
        QString text;
        QString merged;
    };
    // Worked traces: with an empty from name, {RECIPIENT{FROMNAME}NAME} closes up to
    // {RECIPIENTNAME}, a later definition, so it becomes Ann. With City set to "RECIPIENTNAME",
    // {{CITY}} becomes {RECIPIENTNAME}, an earlier definition, so it stays. With the from name
    // "{", "{FROMNAME}TITLE}" becomes {TITLE}, which has no value or default, so it becomes empty.
    const Case cases[] = {
        {u"G"_s, u""_s, u"C"_s, u"{RECIPIENT{FROMNAME}NAME}"_s, u"Ann"_s},
        {u"RECIPIENTNAME"_s, u"F"_s, u"C"_s, u"{{GROUPNAME}}"_s, u"Ann"_s},
        {u"G"_s, u"F"_s, u"RECIPIENTNAME"_s, u"{{CITY}}"_s, u"{RECIPIENTNAME}"_s},
        {u"G"_s, u"F"_s, u"{CITY} in {city}"_s, u"{CITY}"_s, u"{CITY} in {city}"_s},
        {u"G"_s, u"{"_s, u"C"_s, u"{FROMNAME}RECIPIENTNAME} {FROMNAME}TITLE}"_s, u"Ann "_s},
        {u"G"_s, u"RECIPIENT"_s, u"C"_s, u"{{FROMNAME}NAME} {{CITY}NAME}"_s, u"Ann {CNAME}"_s},
        {u"G"_s, u"F"_s, u"C"_s, u"{{{RECIPIENTNAME}}{recipientname}{x}"_s, u"{{Ann}Ann{x}"_s},
        {u"G"_s, u"F"_s, u"C"_s, u"{RecipientName"_s, u"{RecipientName"_s},
    };
    for (const Case& c : cases) {
        // Group and City change with each case, while the recipient's name stays "Ann" from SetUp.
        m_group->setName(c.groupName);
        m_group->setFromName(c.fromName);
        FieldValues values;
        values.insert(m_city->uid(), c.city);
        m_recipient->setFields(values);
        // The same string serves as subject and HTML. None of the cases holds &, <, > or quotes,
        // so the HTML must match the subject exactly.
        const MergedTexts merged = MailMerge(m_fields).merge(*m_group, *m_recipient, c.text, QString(), c.text);
        EXPECT_EQ(merged.subject, c.merged) << c.text.toStdString();
        EXPECT_EQ(merged.html, c.merged);
    }
}

// Values are escaped by context. Element text escapes &, < and >. A quoted attribute also turns "
// and ' into &quot; and &#39;. An unquoted attribute also encodes spaces and = as numeric
// references. A quote inside a comment does not open an attribute, and "<" followed by a space
// does not start a tag.
TEST_F(MailMergeTest, ValuesInHtmlAreTextEscapedForWhereTheMacroStands)
{
    FieldValues values;
    values.insert(m_title->uid(), u"Tom & Jerry <tj@x.org>"_s);
    values.insert(m_city->uid(), u"x\" onclick='alert(1)' y=z"_s);
    m_recipient->setFields(values);
    const std::pair<QString, QString> cases[] = {
        {u"<p>{TITLE}</p>"_s, u"<p>Tom &amp; Jerry &lt;tj@x.org&gt;</p>"_s},
        {u"<a href=\"https://x.org/?c={CITY}\">{title}</a>"_s,
         u"<a href=\"https://x.org/?c=x&quot; onclick=&#39;alert(1)&#39; y=z\">Tom &amp; Jerry &lt;tj@x.org&gt;</a>"_s},
        {u"<a href='{CITY}'>"_s, u"<a href='x&quot; onclick=&#39;alert(1)&#39; y=z'>"_s},
        {u"<a href={CITY}>"_s, u"<a href=x&quot;&#32;onclick&#61;&#39;alert(1)&#39;&#32;y&#61;z>"_s},
        {u"<!-- <a href=\" --> {TITLE}"_s, u"<!-- <a href=\" --> Tom &amp; Jerry &lt;tj@x.org&gt;"_s},
        {u"a < b {TITLE}"_s, u"a < b Tom &amp; Jerry &lt;tj@x.org&gt;"_s},
    };
    // The second merge takes the path that replaces definition after definition (an alias
    // with a brace makes it): both escape alike.
    FieldPtr braced = Field::create();
    braced->setAlias(u"A}B"_s);
    for (const QList<FieldPtr>& fields : {m_fields, m_fields + QList<FieldPtr>{braced}}) {
        const MailMerge merge(fields);
        for (const auto& [html, expected] : cases) {
            const MergedTexts merged = merge.merge(*m_group, *m_recipient, u"{TITLE}"_s, u"{TITLE}"_s, html);
            EXPECT_EQ(merged.html, expected) << html.toStdString();
            EXPECT_EQ(merged.subject, u"Tom & Jerry <tj@x.org>"_s); // subject and text as they are
            EXPECT_EQ(merged.text, u"Tom & Jerry <tj@x.org>"_s);
        }
    }
}

TEST_F(MailMergeTest, AliasWithABrace)
{
    // "{A}B}" holds the macro of "A}B" and that of "A"; the earlier definition takes it.
    FieldPtr braced = Field::create();
    braced->setAlias(u"A}B"_s);
    braced->setDefa(u"braced"_s);
    FieldPtr plain = Field::create();
    plain->setAlias(u"A"_s);
    plain->setDefa(u"plain"_s);
    const MergedTexts merged = MailMerge(m_fields + QList<FieldPtr>{braced, plain})
                                   .merge(*m_group, *m_recipient, u"{A}B} {a} {RECIPIENTNAME}"_s, QString(), QString());
    // {a} matches the alias "A" regardless of letter case, so it takes the "plain" default.
    EXPECT_EQ(merged.subject, u"braced plain Ann"_s);
}

} // namespace
