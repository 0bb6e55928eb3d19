#pragma once

// What the tape server does for each request. An operation throws `Refusal` before it changes the medium concerned;
// in a list, the entries before the refused one stay done.

#include "common/tape_protocol/request_blocks.h"
#include "standins/tapeserver/hardware.h"

namespace tapeserver {

void Format(Hardware& hardware, const tape::NewMediumRequestBlock& request);
void FormatSlots(Hardware& hardware, const tape::SlotListRequestBlock<tape::TapeMediaEntry>& request);
void Erase(Hardware& hardware, const tape::DriveValueRequestBlock& request);
void EraseSlots(Hardware& hardware, const tape::SlotListRequestBlock<tape::SlotModeEntry>& request);
void Copy(Hardware& hardware, const tape::MediaPairRequestBlock& request);
void Compare(Hardware& hardware, const tape::MediaPairRequestBlock& request);

void Retension(Hardware& hardware, const tape::DriveRequestBlock& request);
void SetCompression(Hardware& hardware, const tape::DriveValueRequestBlock& request);
void Eject(Hardware& hardware, const tape::DriveRequestBlock& request);

/// Takes in the medium last exported, or else a new blank one.
void Import(Hardware& hardware, const tape::SlotRequestBlock& request);
void ImportCleaningTape(Hardware& hardware, const tape::SlotRequestBlock& request);
void Export(Hardware& hardware, const tape::SlotRequestBlock& request);
void Load(Hardware& hardware, const tape::SlotRequestBlock& request);
void Unload(Hardware& hardware, const tape::SlotRequestBlock& request);
void CleanDrive(Hardware& hardware, const tape::SlotRequestBlock& request);
void MountSlots(Hardware& hardware, const tape::SlotRangeRequestBlock& request);
void DismountSlots(Hardware& hardware, const tape::SlotRangeRequestBlock& request);

} // namespace tapeserver
