#pragma once
// Lists of records and the member gradings of the day, archived in the documents folder so
// the memory data can refill its lists on the next run.
#include "FrameworkInterface/HandOffRecords.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_Records.h"

#include <QList>
#include <QMap>
#include <QString>
#include <memory>
#include <optional>

namespace qorv {

class CustomMarket_MemoryDataCacheTools {
public:
    using Markets = QList<std::shared_ptr<CustomMarket_MarketInfoVO>>;
    using Members = QList<std::shared_ptr<AllMemberInfoVO>>;
    using Gradings = QMap<QString, QString>;

    // A nil list (nullopt) writes nothing and leaves the file as it is.
    static void setShareAllMember(const std::optional<Members>& members);
    static Members getShareAllMember();
    static void setShareAllMarket(const std::optional<Markets>& markets);
    static Markets getShareAllMarket();
    static void setShareZMarket(const std::optional<Markets>& markets);
    static Markets getShareZMarket();

    // Today's gradings file; nil deletes it and writes nothing.
    static void setMemeberGradings(const std::optional<Gradings>& gradings);
    // Today's gradings; none (or an empty one) also clears the folder of earlier days.
    static std::optional<Gradings> getMemberGradings();

    // Deletes the three list files.
    static void cleanUp();

    static QString gradingsPathForToday();
};

} // namespace qorv
