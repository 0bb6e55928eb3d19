#pragma once

// The numbers that the dialogs' callers pass and get, as types.

#include "twdlgs3/twdlgs3.h"

namespace twdlgs3 {

enum class Mode { View = DBM_VIEW, Edit = DBM_EDIT, New = DBM_NEW };

enum class Kind {
    Configuration = DBM_CONFIGURATION,
    Job = DBM_JOB,
    Tape = DBM_TAPE,
    TapeDrive = DBM_TAPE_DRIVE,
    IpxNode = DBM_IPX_NODE,
    AppleTalkNode = DBM_APPLETALK_NODE,
    TcpIpNode = DBM_TCPIP_NODE,
    TapePool = DBM_TAPE_POOL,
    Location = DBM_LOCATION,
    Password = DBM_PASSWORD,
};

enum class Result {
    /// Only of a save step, and never seen by a caller: the sheet stays open.
    Refused = 0,
    Saved = DBM_SAVED,
    NotSaved = DBM_NOT_SAVED,
    TapesMoved = DBM_TAPES_MOVED,
    ActOnSession = DBM_ACT_ON_SESSION,
};

constexpr Mode ModeOf(uint16_t number)
{
    return number == DBM_EDIT || number == DBM_NEW ? static_cast<Mode>(number) : Mode::View;
}

constexpr Result SavedIf(bool accepted)
{
    return accepted ? Result::Saved : Result::Refused;
}

} // namespace twdlgs3
