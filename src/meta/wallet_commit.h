#pragma once
// Prizes stored with what paid for them. A wheel spin stores the coins taken and the prize won
// in one write when it starts, and the wallet's counter shows only the coins taken until the
// wheel stops (ShowStoredCoins), so a quit mid-spin keeps both or neither.
namespace wallet_commit {

// Stores `storedTotal` as the coins (one flush) and shows `shownTotal` on the wallet's counter
// when a wallet lives.
void Coins(int storedTotal, int shownTotal);
// The counter counts to the stored coins (saved again through the wallet).
void ShowStoredCoins();

}  // namespace wallet_commit
