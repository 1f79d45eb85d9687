#pragma once
namespace qorv {
// The bank M6 screens for tools/screenshots, over a demo session that asks no server.
void registerBankM6Gallery();
} // namespace qorv
