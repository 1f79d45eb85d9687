/*
 * Checks how the module's record names come out, first from parsed replies and then from a
 * profile's class lookup. The first test asks each request for its reply object, feeds that reply
 * a minimal XML document and looks for the expected class names in its description. The second
 * copies a profile, varies its class prefix and its named exceptions, and compares the class found
 * for a role with the class of the record actually made. Neither test sends anything over a
 * network.
 */
#include "IssueM6/IssueM6_Records.h"
#include "IssueM6/IssueM6_Profile.h"

#include <gtest/gtest.h>

using namespace qorv;

// The issue module's requests answer replies of its own names, whose nested results, list
// holders and rows are its own too: logs, descriptions and archives say "IssueM6_".
TEST(IssueM6Records, RepliesResultsAndRowsCarryTheModulesNames)
{
    struct Case {
        std::shared_ptr<RequestVO> request;
        const char* reply;
        const char* result;
        const char* list;   // nullptr: no list
    } cases[] = {
        {std::make_shared<IssueM6_TradeQueryRequestVO>(), "IssueM6_TradeQueryResponseVO", "IssueM6_TradeResponseResultVO",
         "IssueM6_TradeInfoResultList"},
        {std::make_shared<IssueM6_OrderQueryRequestVO>(), "IssueM6_OrderQueryResponseVO", "IssueM6_OrderResponseResultVO",
         "IssueM6_OrderInfoResultList"},
        {std::make_shared<IssueM6_CommodityQueryRequestVO>(), "IssueM6_CommodityQueryResponseVO",
         "IssueM6_CommodityQueryResponseResultVO", "IssueM6_CommodityQueryInfoResultList"},
        {std::make_shared<IssueM6_SysTimeQueryRequestVO>(), "IssueM6_SysTimeQueryResponseVO",
         "IssueM6_SysTimeQueryResponseResultVO", nullptr},
        {std::make_shared<IssueM6_DeliveryTypeRequestVO>(), "IssueM6_DeliveryTypeResponseVO",
         "IssueM6_DeliveryTypeResponseResultVO", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        auto reply = c.request->getResponseVO();
        // ASSERT rather than EXPECT, because the lines below dereference the reply; a null one
        // ends the whole test, not just this case.
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->className(), QLatin1String(c.reply));
        // One empty REC is enough to bring the list holder into the description; cases without a
        // list send no RESULTLIST element.
        const QString rows = c.list ? QStringLiteral("<RESULTLIST><REC></REC></RESULTLIST>") : QString();
        // The REP name comes from the request itself, so one template serves every protocol in the
        // table.
        reply->setValueFromXmlStr(QStringLiteral("<?xml version=\"1.0\"?><DWIK_MOBILE><REP name='") +
                                      c.request->getProtocolName() +
                                      QStringLiteral("'><RESULT><RETCODE>0</RETCODE></RESULT>") + rows +
                                      QStringLiteral("</REP></DWIK_MOBILE>"),
                                  c.request.get());
        const QString text = reply->description();
        EXPECT_TRUE(text.contains(QLatin1String(c.result))) << text.toStdString();
        if (c.list) {
            EXPECT_TRUE(text.contains(QLatin1String(c.list))) << text.toStdString();
        }
    }
}

// Which class a profile makes a role's record under: the class it names for the role,
// else its twin, else the template's; a named class nobody registered falls back the same.
TEST(IssueM6Records, ARoleIsMadeUnderTheNamedClassTheTwinOrTheTemplates)
{
    IssueSaleProfile issue = issueM6Profile();
    IssueSaleProfile invented = issue;
    invented.module.classPrefix = QStringLiteral("OmegaSale_");
    const QString role = QStringLiteral("SysTimeQueryRequestVO");
    struct Case {
        const char* name;
        // A reference to one of the two locals above, so both must outlive the table.
        const IssueSaleProfile& profile;
        // Keyed by the bare role; the value is a full class name with its prefix.
        QHash<QString, QString> exceptions;
        const char* made;
    } cases[] = {
        {"twin declared", issue, {}, "IssueM6_SysTimeQueryRequestVO"},
        {"no twin", invented, {}, "IssueSale_SysTimeQueryRequestVO"},
        {"named class", invented, {{role, QStringLiteral("IssueM6_SysTimeQueryRequestVO")}},
         "IssueM6_SysTimeQueryRequestVO"},
        {"named class not registered", issue, {{role, QStringLiteral("OmegaSale_Nothing")}},
         "IssueM6_SysTimeQueryRequestVO"},
        {"another role named", invented, {{QStringLiteral("FirmInfoRequestVO"), QStringLiteral("IssueM6_FirmInfoRequestVO")}},
         "IssueSale_SysTimeQueryRequestVO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Works on a copy, so one case's exceptions never reach the next case or the shared
        // profiles.
        IssueSaleProfile p = c.profile;
        p.classNameExceptions = c.exceptions;
        const FieldTable* table = p.recordClass(role);
        ASSERT_TRUE(table);
        // For "no twin", the prefix OmegaSale_ has no class for the role, so the lookup ends at
        // IssueSale_SysTimeQueryRequestVO.
        EXPECT_EQ(table->className(), QLatin1String(c.made));
        const auto made = p.makeRecord<IssueSale_SysTimeQueryRequestVO>(role);
        EXPECT_EQ(made->fieldTable().className(), QLatin1String(c.made));
    }
    // A role without any class still gives a record of the asked type.
    EXPECT_EQ(invented.recordClass(QStringLiteral("NoSuchVO")), nullptr);
    EXPECT_TRUE(invented.makeRecord<IssueSale_SysTimeQueryRequestVO>(QStringLiteral("NoSuchVO")));
}
