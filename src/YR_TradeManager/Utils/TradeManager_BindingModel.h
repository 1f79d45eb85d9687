#pragma once
// Binding as a whole for one platform user: whether trader accounts are kept behind the
// protection password, and whether that password is known in this run. The state is not
// stored apart: it is read from the bound-trader file (present while binding is on) and
// the protection password held in memory, so a screen that changes either changes the
// state, and every screen sees the same one. The events below are the only ways the
// binding screens move between states.
//
//   state        bound-trader file   protection password in memory
//   Off          absent              none
//   BeingSetUp   absent              set (typed twice, no trader bound yet)
//   Locked       present             none
//   Unlocked     present             set
//
// Wrong protection-password entries are counted across screens and launches; the tenth
// in a row removes every binding. The count starts again from 0 whenever all bound
// traders are removed, so a new binding always starts with all ten entries. An entry
// is wrong only when it was checked: while the secure store is closed (the desktop
// keyring locked) a record of the current form cannot be checked at all, and such an
// entry is neither wrong nor counted, so a locked keyring never leads to the wipe.
#include "YR_TradeManager/TradeManager_TraderRecords.h"

#include <QList>
#include <memory>

namespace qorv {

enum class TradeManager_BindingState { Off, BeingSetUp, Locked, Unlocked };

class TradeManager_BindingModel {
public:
    static constexpr qint64 kWrongEntryLimit = 10;

    static TradeManager_BindingState state();

    // Off -> BeingSetUp: the same six characters typed twice.
    static void protectionPasswordSet(const QString& protection);
    // BeingSetUp -> Off: the set-up abandoned.
    static void setUpCancelled();
    // Locked -> Unlocked: a correct entry; the wrong-entry count starts again.
    static void unlocked(const QString& protection);
    // Unlocked -> Locked: a screen forgets the protection password.
    static void locked();
    // Any -> Off: every bound trader removed (tenth wrong entry, forgot or unbind all
    // confirmed). The bound-trader and funds files go, the count returns to 0; a
    // protection password held in memory is left to the caller.
    static void allBoundRemoved();
    // Any -> Off with the protection password forgotten too (binding cancelled, or
    // completed with fewer than two bound traders).
    static void closed();

    // One six-character entry against a bound record.
    struct Entry {
        enum class Outcome { Opened, Wrong, LimitReached };
        Outcome outcome = Outcome::Wrong;
        QString tradePassword;   // Opened: the trader's password
        qint64 remaining = 0;    // Wrong: entries left before the wipe
    };
    // Opened moves to Unlocked. Wrong and LimitReached raise the stored count; on
    // LimitReached the caller removes the bindings (allBoundRemoved) once the user has
    // read why.
    static Entry checkEntry(const TradeManager_BindingTraderInfoVO& record, const QString& entry);
    // checkEntry in two halves, so that a screen keeps the slow one off the GUI thread.
    // openRecord derives the protection password's hash (a noticeable fraction of a
    // second) and answers the trade password or nil; it reads only the secure store and
    // the record, and may run on any thread. A record of an earlier version that opens
    // also gets the hash of its upgrade derived here. entryOpened is the quick rest, on
    // the GUI thread: the count, the state and the upgrade.
    static QString openRecord(const QString& user, const TradeManager_BindingTraderInfoVO& record, const QString& entry);
    static Entry entryOpened(const QString& entry, const QString& tradePassword);
    static qint64 wrongEntries();
    // Whether the record can be opened only with the secure store, and the store is closed
    // this run: an entry must wait for the keyring instead of being checked.
    static bool storeClosedFor(const TradeManager_BindingTraderInfoVO& record);
    // The text key that tells the trader why the store is closed: a keyring to unlock, or
    // no keyring service to unlock at all.
    static const char* storeClosedTextKey();

    // A bound trader's stored password follows the password that now logs it on (typed
    // after the stored one was refused, or changed on the trade server), so its next
    // logon is not refused. The stored record stays as it is without the protection
    // password (it cannot be enciphered again), or when the store cannot encipher (a
    // locked keyring): false then, and for a trader that is not bound.
    static bool keepTradePassword(const TradeManager_BaseTraderInfoVO& trader, const QString& password,
                                  const QString& protection);

    // Completion of binding from the logon list: the current trader and protection
    // password are forgotten, binding closes when fewer than two traders are bound, and
    // the logged-on table is emptied; its traders are answered for logging off.
    static QList<std::shared_ptr<TradeManager_CurrentTraderInfoVO>> completedFromLogonList();
    // Empties the logged-on table and answers what it held, for logging off.
    static QList<std::shared_ptr<TradeManager_CurrentTraderInfoVO>> dropLoggedOnTraders();
};

} // namespace qorv
