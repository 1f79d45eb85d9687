#pragma once
#include <QHash>
#include <QMutex>
#include <QString>
#include <optional>

namespace qorv {

// The return-code message table: RETCODE text -> message text (may hold "%s" slots
// for a reply's ARGS). Loaded once from the bundle "HttpTradeBundle.bundle".
class HttpTradeMemorydata {
public:
    static HttpTradeMemorydata& getInstance();

    // The table, loading it on first use; nullopt when loading failed.
    std::optional<QHash<QString, QString>> returnMessageInfoDic();
    void setReturnMessageInfoDic(const std::optional<QHash<QString, QString>>& table);
    // One lookup; a null QString when there is no table or no entry.
    QString messageForCode(const QString& retCode);

private:
    HttpTradeMemorydata() = default;
    std::optional<QHash<QString, QString>> load();

    QMutex mutex_;
    bool loaded_ = false;
    std::optional<QHash<QString, QString>> table_;
};

} // namespace qorv
