#pragma once

// Look-ups in the tape server's media database. None shows a message: each has an answer for when it cannot read.

#include "common/records/tape_record.h"
#include "unitdesk/devices/document.h"

class QComboBox;

namespace unitdesk {

std::optional<records::TapeRecord> FindTapeRecord(const CTSDoc& document, const CMediaRecord& medium);

/// The no-pool name when the medium or its pool is unknown.
std::string GetMediaPoolName(const CMediaRecord& medium);

/// The pool's first serial from its next one on that is not in use while it has one left, else "W6" and the time.
/// Empty when the database cannot be read.
std::string ProposeMediaSerial(const CTSDoc& document, const std::string& pool);

/// Replaces the items by the pools' names, and answers how many there are.
int FillPoolCombo(const CTSDoc& document, QComboBox& combo, bool includeNoPoolName);

/// False only when a medium that is not erased is known to carry the serial.
bool IsMediaSerialFree(const CTSDoc& document, const std::string& serial);
/// The record of that medium.
std::optional<records::TapeRecord> FindMediaSerialHolder(const CTSDoc& document, const std::string& serial);
/// Also true while a medium of the server carries the serial, whatever its record says: the tape server gives it to
/// no other medium then.
bool IsMediaSerialInUse(const CTSDoc& document, const std::string& serial);

} // namespace unitdesk
