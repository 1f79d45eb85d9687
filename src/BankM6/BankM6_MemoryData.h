#pragma once
// The bank M6 session: the bank kit's session store with the module's own tables, each
// a StoreKey published whole: the bank catalogue, the funds pools and the user's
// particulars. A new session starts them empty; screens read snapshots on the GUI thread.
#include "BankKit/BankKit_MemoryData.h"
#include "BankM6/BankM6_Records.h"

namespace qorv {

class BankM6_MemoryData : public BankKit_MemoryData {
public:
    using BankRows = RowTable<BankM6_BanksInfoQueryRepRecVO>;
    using PoolRows = RowTable<BankM6_FundspoolInfoQueryRepRecVO>;

    inline static const StoreKey<BankRows> kBankInfoArray{"bankInfoArray"};
    inline static const StoreKey<PoolRows> kFundsPoolArray{"fundsPoolArray"};
    inline static const StoreKey<BankM6_UserInfoVO> kLoginUserInfo{"loginUserInfo"};

    using BankKit_MemoryData::BankKit_MemoryData;

    // The module's store (made when it has none) and the open one if there is one.
    static std::shared_ptr<BankM6_MemoryData> getInstance();
    static std::shared_ptr<BankM6_MemoryData> existing();

    std::shared_ptr<const BankRows> bankInfoArray() const { return snapshot(kBankInfoArray); }
    std::shared_ptr<const PoolRows> fundsPoolArray() const { return snapshot(kFundsPoolArray); }
    std::shared_ptr<const BankM6_UserInfoVO> loginUserInfo() const { return snapshot(kLoginUserInfo); }

protected:
    void initializeData() override;
};

} // namespace qorv
