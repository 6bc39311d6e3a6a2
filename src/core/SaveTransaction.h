#pragma once
// One change of the player's state, all or nothing on disk: while a transaction is open, every
// sync the save store is asked for waits, and the outermost transaction writes the file once at
// its end (only when something was written or a sync was asked for). A kill therefore finds the
// state from before the change or after it, never a part of it. Transactions nest: an operation
// that opens its own inside a larger one joins it. Keep one within a function, never across a
// routine's wait.
#include "core/GameSaveManager.h"

namespace brivex {

class SaveTransaction {
public:
    SaveTransaction() { GameSaveManager::BeginTransaction(); }
    ~SaveTransaction() { Commit(); }
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    // Ends the transaction now; false when its sync was refused by the disk (memory keeps the
    // change and the next sync tries again). Later calls do nothing.
    bool Commit() {
        if (_done) return _written;
        _done = true;
        _written = GameSaveManager::EndTransaction();
        return _written;
    }

private:
    bool _done = false;
    bool _written = true;
};

} // namespace brivex
