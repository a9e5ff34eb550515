#pragma once
#include <sqlcipher/sqlite3.h>

// A file layer for the engine over the system's own: it passes everything through and tells a
// test of each change to a file (a write, a truncation, a removal) before it is made and of each
// sync once it is made, with the file's name ("" for the engine's nameless scratch files).
namespace FileLayer {

// What the layer tells, in full.
class Listener {
public:
    virtual ~Listener() = default;
    // `flags` as the engine opens the file with them (SQLITE_OPEN_…).
    virtual void opened(const char* file, int flags) = 0;
    virtual void writing(const char* file, const void* data, int size, sqlite3_int64 at) = 0;
    virtual void truncating(const char* file, sqlite3_int64 size) = 0;
    // `syncFolder`: the system's layer syncs the folder after the removal.
    virtual void removing(const char* file, bool syncFolder) = 0;
    virtual void synced(const char* file) = 0;
};

using Seen = void (*)(const char* file);

namespace detail {

inline sqlite3_vfs* system = nullptr;
inline sqlite3_vfs layer;
inline Listener* listener = nullptr;

// Each change and each sync by the file's name only.
class Seeing : public Listener {
public:
    void opened(const char*, int) override {}
    void writing(const char* file, const void*, int, sqlite3_int64) override { tell(changing, file); }
    void truncating(const char* file, sqlite3_int64) override { tell(changing, file); }
    void removing(const char* file, bool) override { tell(changing, file); }
    void synced(const char* file) override { tell(synced_, file); }

    Seen changing = nullptr;
    Seen synced_ = nullptr;

private:
    static void tell(Seen seen, const char* file)
    {
        if (seen)
            seen(file);
    }
};
inline Seeing seeing;

struct File {
    sqlite3_file base;
    sqlite3_file* inner;
    const char* name;   // the engine keeps it valid until the file is closed
};
inline sqlite3_file* inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner; }
inline const char* name(sqlite3_file* f) { return reinterpret_cast<File*>(f)->name; }

inline int close(sqlite3_file* f) { return inner(f)->pMethods->xClose(inner(f)); }
inline int read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return inner(f)->pMethods->xRead(inner(f), p, n, at); }
inline int write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at)
{
    listener->writing(name(f), p, n, at);
    return inner(f)->pMethods->xWrite(inner(f), p, n, at);
}
inline int truncate(sqlite3_file* f, sqlite3_int64 size)
{
    listener->truncating(name(f), size);
    return inner(f)->pMethods->xTruncate(inner(f), size);
}
inline int sync(sqlite3_file* f, int flags)
{
    const int rc = inner(f)->pMethods->xSync(inner(f), flags);
    if (rc == SQLITE_OK)
        listener->synced(name(f));
    return rc;
}
inline int fileSize(sqlite3_file* f, sqlite3_int64* size) { return inner(f)->pMethods->xFileSize(inner(f), size); }
inline int lock(sqlite3_file* f, int level) { return inner(f)->pMethods->xLock(inner(f), level); }
inline int unlock(sqlite3_file* f, int level) { return inner(f)->pMethods->xUnlock(inner(f), level); }
inline int checkReservedLock(sqlite3_file* f, int* out) { return inner(f)->pMethods->xCheckReservedLock(inner(f), out); }
inline int fileControl(sqlite3_file* f, int op, void* arg) { return inner(f)->pMethods->xFileControl(inner(f), op, arg); }
inline int sectorSize(sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); }
inline int deviceCharacteristics(sqlite3_file* f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); }
inline int shmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    return inner(f)->pMethods->xShmMap(inner(f), region, size, extend, out);
}
inline int shmLock(sqlite3_file* f, int offset, int n, int flags) { return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags); }
inline void shmBarrier(sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); }
inline int shmUnmap(sqlite3_file* f, int deleteFlag) { return inner(f)->pMethods->xShmUnmap(inner(f), deleteFlag); }
inline int fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return inner(f)->pMethods->xFetch(inner(f), at, n, out); }
inline int unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return inner(f)->pMethods->xUnfetch(inner(f), at, p); }

inline const sqlite3_io_methods methods = {3, close, read, write, truncate, sync, fileSize, lock, unlock,
                                           checkReservedLock, fileControl, sectorSize, deviceCharacteristics,
                                           shmMap, shmLock, shmBarrier, shmUnmap, fetch, unfetch};

inline int open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* file = reinterpret_cast<File*>(f);
    file->inner = reinterpret_cast<sqlite3_file*>(file + 1);
    file->name = name ? name : "";
    const int rc = system->xOpen(system, name, file->inner, flags, outFlags);
    f->pMethods = file->inner->pMethods ? &methods : nullptr;
    if (rc == SQLITE_OK)
        listener->opened(file->name, flags);
    return rc;
}
inline int remove(sqlite3_vfs*, const char* name, int syncDir)
{
    listener->removing(name, syncDir & 1);
    return system->xDelete(system, name, syncDir);
}

}

// Makes the layer the engine's default for every connection opened from now on, telling
// `listener` everything.
inline void install(Listener* listener)
{
    using namespace detail;
    detail::listener = listener;
    system = sqlite3_vfs_find(nullptr);
    layer = *system;
    layer.zName = "watched";
    layer.pNext = nullptr;
    layer.szOsFile = int(sizeof(File)) + system->szOsFile;
    layer.xOpen = open;
    layer.xDelete = remove;
    sqlite3_vfs_register(&layer, 1);
}

// The system's own layer is the default again; connections opened meanwhile must be closed.
inline void uninstall()
{
    sqlite3_vfs_unregister(&detail::layer);
    detail::listener = nullptr;
}

// The same, telling `changing` of each change and `synced` of each sync.
inline void install(Seen changing, Seen synced = nullptr)
{
    detail::seeing.changing = changing;
    detail::seeing.synced_ = synced;
    install(&detail::seeing);
}

}
