#pragma once
// Trade management as a module sees it, recording the re-logon messages it is handed and
// the quotations it is asked for, and answering every call with nothing. Header-only: it needs the callback contracts,
// which the support library itself does not link.
#include "FrameworkInterface/FrameworkProtocols.h"
#include "FrameworkInterface/HandOffTypes.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace qorv::test {

class RecordingHost : public ProtocolTradeManagerCommunicate {
public:
    NavigationController* gotoTradeManagerVC() override { return nullptr; }
    void getQuickTradeViewByTradeVO(const TradeVO&, std::function<void(ViewController*)>) override {}
    ViewController* gotoMyFundView() override { return nullptr; }
    NavigationController* gotoTradeView(const TradeVO&) override { return nullptr; }
    NavigationController* gotoIssueView(const TradeVO&) override { return nullptr; }
    ViewController* gotoQuotation(const TradeVO& trade) override
    {
        QMutexLocker lock(&mutex_);
        quotations_.append(trade);
        return nullptr;
    }
    void exitTradeManagerwithTradeError(const QString& message) override
    {
        QMutexLocker lock(&mutex_);
        messages_.append(message);
    }
    void cleanTradeMemoryData() override {}
    void exitLogonTrader() override {}
    QList<std::shared_ptr<OpenBankInfoVO>> getOstravelkinOpenBankList() override { return {}; }

    // The re-logon messages so far, oldest first (any thread).
    QStringList received() const
    {
        QMutexLocker lock(&mutex_);
        return messages_;
    }

    // The quotations asked for so far, oldest first (any thread).
    QList<TradeVO> quotations() const
    {
        QMutexLocker lock(&mutex_);
        return quotations_;
    }

private:
    mutable QMutex mutex_;
    QStringList messages_;
    QList<TradeVO> quotations_;
};

} // namespace qorv::test
