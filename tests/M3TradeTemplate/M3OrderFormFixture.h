#pragma once
// Order forms on the invented module's session: the forms a test makes (deleted when it
// ends), the confirmation card they present and the order documents the servlet received.
#include "M3SessionFixture.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderCell.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"

namespace qorv::test {

class M3OrderFormSessionTest : public M3SessionTest {
protected:
    void TearDown() override
    {
        for (auto& f : forms) delete f;
        forms.clear();
        AlertController::dismissPresentedAlerts();
        memory.reset();
        M3SessionTest::TearDown();
    }
    M3Trade_OrderCell* makeForm(const M3TradeProfile& formProfile, OrderSide side)
    {
        auto* form = new M3Trade_OrderCell(formProfile, side);
        form->resize(390, 300);
        forms.append(form);
        return form;
    }
    UtilTradeOrderAlertViewController* confirmation() const
    {
        ViewController* top = window->rootViewController()->topPresentedViewController();
        return qobject_cast<UtilTradeOrderAlertViewController*>(top);
    }
    void confirm()
    {
        ASSERT_TRUE(confirmation());
        confirmation()->okbuttonCilck();
    }
    // The last "order_submit" document from the element `from` to the end of `through`
    // (empty: the end of the request), as the servlet received it.
    QString lastOrderBetween(const QString& from, const QString& through = {}) const
    {
        QString out;
        for (const auto& r : servlet.server.requests()) {
            const QString body = QString::fromUtf8(r.body);
            if (!body.contains(QStringLiteral("order_submit"))) continue;
            const qsizetype start = body.indexOf(from);
            const qsizetype end = through.isEmpty() ? body.indexOf(QStringLiteral("</REQ>"))
                                                    : body.indexOf(through) + through.size();
            if (start >= 0 && end > start) out = body.mid(start, end - start);
        }
        return out;
    }

    std::shared_ptr<M3Trade_MemoryData> memory;
    QList<QPointer<M3Trade_OrderCell>> forms;
};

} // namespace qorv::test
