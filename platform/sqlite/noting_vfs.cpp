/*
 * Registers an SQLite VFS that forwards its calls to the default one and looks at the results that
 * can tell of a lack of room. An open file is a NotingFile with the real VFS's file object behind
 * it in one allocation; Open fills both, and the functions in kMethods step from the outer to the
 * inner one. Failures go with their errno to NoteShortage, which hands them to the base layer and
 * raises one flag shared by all files. TakeShortage reads that flag and clears it.
 */
#include "platform/sqlite/noting_vfs.h"

#include "platform/base/unwritten.h"

#include <cerrno>

#include <sqlite3.h>

namespace sql::internal {
namespace {

// A later success does not lower it; it stays up until TakeShortage is called.
bool shortageNoted = false;

/// Ours, with SQLite's own file of the file's real VFS right behind it.
struct NotingFile {
    // Must stay the first member: SQLite passes a pointer to this base, and Of casts it straight
    // to the whole NotingFile.
    sqlite3_file base;
    const char* name; ///< SQLite keeps it valid until the file is closed; null for a nameless temporary file
};

sqlite3_vfs* Real();

NotingFile* Of(sqlite3_file* file)
{
    return reinterpret_cast<NotingFile*>(file);
}

sqlite3_file* Inner(sqlite3_file* file)
{
    // Adding 1 steps over one whole NotingFile. Where pointers have 8 bytes that is 16 bytes, so
    // the inner file starts at byte 16 of the space that szOsFile asks for in MakeVfs.
    return reinterpret_cast<sqlite3_file*>(Of(file) + 1);
}

const sqlite3_io_methods* Methods(sqlite3_file* file)
{
    return Inner(file)->pMethods;
}

/// The errno is read before anything else can change it. SQLite's own SQLITE_FULL may come without one.
int Noted(sqlite3_file* file, int result)
{
    const int error = errno;
    // Extended result codes keep the primary code in their low byte: SQLITE_IOERR_WRITE is 0x30A,
    // and 0x30A & 0xFF gives 10, SQLITE_IOERR.
    const int primary = result & 0xFF;
    if ((primary == SQLITE_IOERR || primary == SQLITE_FULL) && Of(file)->name) {
        NoteShortage(Of(file)->name, error);
        // A full result counts as a shortage even if the errno names none; the file is then noted
        // once more, as out of space.
        if (primary == SQLITE_FULL && !base::ShortageOf(error))
            NoteShortage(Of(file)->name, ENOSPC);
    }
    // The result goes back unchanged, so SQLite handles the failure as it would without this
    // layer.
    return result;
}

// Version 3 is claimed for every file, whatever the inner one offers, so the shared-memory and
// fetch entries check the inner version before they touch a pointer that an older table lacks.
// Failed reads and locks are passed on without a note, since they do not ask for room.
const sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return Methods(file)->xClose(Inner(file)); },
    .xRead = [](sqlite3_file* file, void* buffer, int size,
                sqlite3_int64 offset) { return Methods(file)->xRead(Inner(file), buffer, size, offset); },
    .xWrite =
        [](sqlite3_file* file, const void* buffer, int size, sqlite3_int64 offset) {
            return Noted(file, Methods(file)->xWrite(Inner(file), buffer, size, offset));
        },
    .xTruncate = [](sqlite3_file* file,
                    sqlite3_int64 size) { return Noted(file, Methods(file)->xTruncate(Inner(file), size)); },
    .xSync = [](sqlite3_file* file, int flags) { return Noted(file, Methods(file)->xSync(Inner(file), flags)); },
    .xFileSize = [](sqlite3_file* file, sqlite3_int64* size) { return Methods(file)->xFileSize(Inner(file), size); },
    .xLock = [](sqlite3_file* file, int lock) { return Methods(file)->xLock(Inner(file), lock); },
    .xUnlock = [](sqlite3_file* file, int lock) { return Methods(file)->xUnlock(Inner(file), lock); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* reserved) { return Methods(file)->xCheckReservedLock(Inner(file), reserved); },
    // A size hint makes the file grow at once, so it can run out of room too.
    .xFileControl =
        [](sqlite3_file* file, int operation, void* argument) {
            return Noted(file, Methods(file)->xFileControl(Inner(file), operation, argument));
        },
    .xSectorSize = [](sqlite3_file* file) { return Methods(file)->xSectorSize(Inner(file)); },
    .xDeviceCharacteristics = [](sqlite3_file* file) { return Methods(file)->xDeviceCharacteristics(Inner(file)); },
    .xShmMap =
        [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
            // The SQLITE_IOERR made up here bypasses Noted: no system call has failed, so errno
            // would be left over from something else.
            return Methods(file)->iVersion < 2
                       ? SQLITE_IOERR
                       : Noted(file, Methods(file)->xShmMap(Inner(file), region, size, extend, memory));
        },
    .xShmLock =
        [](sqlite3_file* file, int offset, int count, int flags) {
            return Methods(file)->iVersion < 2 ? SQLITE_IOERR
                                               : Methods(file)->xShmLock(Inner(file), offset, count, flags);
        },
    .xShmBarrier =
        [](sqlite3_file* file) {
            if (Methods(file)->iVersion >= 2)
                Methods(file)->xShmBarrier(Inner(file));
        },
    .xShmUnmap =
        [](sqlite3_file* file, int remove) {
            // With an older inner file xShmMap has refused each region, so there is nothing to
            // unmap and this succeeds.
            return Methods(file)->iVersion < 2 ? SQLITE_OK : Methods(file)->xShmUnmap(Inner(file), remove);
        },
    .xFetch =
        [](sqlite3_file* file, sqlite3_int64 offset, int size, void** memory) {
            // Success with a null pointer tells SQLite that the page is not mapped, and it reads
            // it through xRead instead.
            if (Methods(file)->iVersion >= 3)
                return Methods(file)->xFetch(Inner(file), offset, size, memory);
            *memory = nullptr;
            return SQLITE_OK;
        },
    .xUnfetch =
        [](sqlite3_file* file, sqlite3_int64 offset, void* memory) {
            return Methods(file)->iVersion < 3 ? SQLITE_OK : Methods(file)->xUnfetch(Inner(file), offset, memory);
        },
};

/// A file that could not be created leaves the errno of SQLite's next try, so its disk is asked instead.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* openedFlags)
{
    Of(file)->name = name;
    const int result = Real()->xOpen(Real(), name, Inner(file), flags, openedFlags);
    const int error = errno;
    // SQLite calls xClose even after a failed open if pMethods is set. Mirroring the inner file
    // gets it closed when it needs that, and keeps kMethods from calling through a null table when
    // it does not.
    Of(file)->base.pMethods = Inner(file)->pMethods ? &kMethods : nullptr;
    // Without the create flag a failed open may just mean a missing file, which says nothing about
    // room.
    if (result != SQLITE_OK && name && (flags & SQLITE_OPEN_CREATE)) {
        NoteShortage(name, error);
        if (!base::ShortageOf(error) && base::NoteUncreatable(name))
            shortageNoted = true;
    }
    return result;
}

sqlite3_vfs MakeVfs()
{
    // The copy keeps the real VFS's version and path limit, so SQLite calls the newer functions
    // below only if the real one has them. Each replacement passes Real() instead of its own first
    // argument, because the real functions expect their own object.
    sqlite3_vfs vfs = *Real();
    vfs.zName = "tarnwell";
    vfs.pNext = nullptr;
    vfs.szOsFile = static_cast<int>(sizeof(NotingFile)) + Real()->szOsFile;
    vfs.xOpen = Open;
    vfs.xDelete = [](sqlite3_vfs*, const char* name, int sync) { return Real()->xDelete(Real(), name, sync); };
    vfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* result) {
        return Real()->xAccess(Real(), name, flags, result);
    };
    vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* full) {
        return Real()->xFullPathname(Real(), name, size, full);
    };
    vfs.xDlOpen = [](sqlite3_vfs*, const char* name) { return Real()->xDlOpen(Real(), name); };
    vfs.xDlError = [](sqlite3_vfs*, int size, char* message) { Real()->xDlError(Real(), size, message); };
    vfs.xDlSym = [](sqlite3_vfs*, void* library, const char* symbol) {
        return Real()->xDlSym(Real(), library, symbol);
    };
    vfs.xDlClose = [](sqlite3_vfs*, void* library) { Real()->xDlClose(Real(), library); };
    vfs.xRandomness = [](sqlite3_vfs*, int size, char* bytes) { return Real()->xRandomness(Real(), size, bytes); };
    vfs.xSleep = [](sqlite3_vfs*, int microseconds) { return Real()->xSleep(Real(), microseconds); };
    vfs.xCurrentTime = [](sqlite3_vfs*, double* now) { return Real()->xCurrentTime(Real(), now); };
    vfs.xGetLastError = [](sqlite3_vfs*, int size, char* message) {
        return Real()->xGetLastError(Real(), size, message);
    };
    vfs.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* now) { return Real()->xCurrentTimeInt64(Real(), now); };
    vfs.xSetSystemCall = [](sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
        return Real()->xSetSystemCall(Real(), name, call);
    };
    vfs.xGetSystemCall = [](sqlite3_vfs*, const char* name) { return Real()->xGetSystemCall(Real(), name); };
    vfs.xNextSystemCall = [](sqlite3_vfs*, const char* name) { return Real()->xNextSystemCall(Real(), name); };
    return vfs;
}

sqlite3_vfs* Real()
{
    // Null asks for the default VFS. MakeVfs gets here before this layer is registered, so the
    // answer cannot be the layer itself.
    static sqlite3_vfs* const real = sqlite3_vfs_find(nullptr);
    return real;
}

} // namespace

const char* NotingVfs()
{
    // Static because SQLite keeps the pointer, not a copy, and so that registration happens once.
    // The 0 leaves the default VFS as it was. If registration fails the name is null, which
    // sqlite3_open_v2 takes as the default VFS.
    static sqlite3_vfs vfs = MakeVfs();
    static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    return registered ? vfs.zName : nullptr;
}

void NoteShortage(const base::HostPath& file, int error)
{
    // An error that is refused here leaves an earlier shortage standing.
    if (base::NoteUnwritten(file, error))
        shortageNoted = true;
}

bool TakeShortage()
{
    // Reading and clearing are one step, so a shortage is reported to one caller and does not
    // colour a later failure.
    return std::exchange(shortageNoted, false);
}

} // namespace sql::internal
