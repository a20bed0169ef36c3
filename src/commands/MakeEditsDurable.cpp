/*
 * Syncs edited track files through the session's journal, showing any failure under the caller's
 * title. A session without a journal has nothing to sync and counts as success.
 */
#include "commands/MakeEditsDurable.h"

#include "commands/Session.h"
#include "commands/ShowWriteFailure.h"
#include "storage/EditJournal.h"

namespace sorvanta {

bool MakeEditsDurable(Session& session, UserInterface& ui, const std::string& title)
{
    if (!session.journal) {
        return true;  // no edit since the piece was opened
    }
    if (const FileWriteResult synced = session.journal->MakeTracksDurable(); !synced.Ok()) {
        ShowWriteFailure(ui, synced, title);
        return false;
    }
    return true;
}

}  // namespace sorvanta
