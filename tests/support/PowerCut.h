#pragma once
#include "FileLayer.h"
#include "platform/db/FolderChanges.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

// The power cut at any moment of work on the files of a folder: records every write,
// truncation, sync, removal and rename the engine and the program make there (through the file
// layer and FolderChanges), then rebuilds the folder as a disk could hold it had the power gone
// before one of them: what was made sure by then (a file's content by its sync, the names in a
// folder by the folder's sync) is there, and of the rest none, all or a random part.
//
// A removal the engine asks to be synced has its folder synced, as the system's layer does. A
// journal or log the engine creates counts as named in its folder only once somebody syncs the
// folder: the system's layer does so at its first sync, but on a file system that keeps the
// order of its folders' changes less strictly (or a build of the engine without it) the program
// must not rely on it.
class PowerCut : private FileLayer::Listener, private FolderChanges::Watcher {
public:
    enum class Kept { None, All, Part };
    using Check = std::function<void(const QString& folder, int cut, Kept kept)>;

    // Records from now on, in `folder` and below; what its files hold now counts as on the disk
    // (a shared-memory index is left out: the engine makes it again).
    explicit PowerCut(const QString& folder) : root_(QDir(folder).absolutePath())
    {
        QDirIterator files(root_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            QFile f(file);
            if (!file.endsWith(QLatin1String("-shm")) && f.open(QIODevice::ReadOnly))
                before_[file] = f.readAll();
        }
        FileLayer::install(this);
        FolderChanges::watch(this);
    }
    ~PowerCut() { stop(); }
    PowerCut(const PowerCut&) = delete;
    PowerCut& operator=(const PowerCut&) = delete;

    // Ends the recording; connections opened meanwhile must be closed.
    void stop()
    {
        if (!recording_)
            return;
        recording_ = false;
        FolderChanges::watch(nullptr);
        FileLayer::uninstall();
    }

    // The events recorded: writes, truncations, syncs, removals, renames, folder syncs.
    int events() const { return int(events_.size()); }
    bool isWrite(int n) const { return events_[n].kind == Event::Write; }

    // Calls `check` with a folder rebuilt as the disk could hold it had the power gone just
    // before event `cut` (events() for after all of them), each of `cuts` in rising order, for
    // None, All and `parts` random parts of what was not made sure; the folder goes after it.
    void replay(const std::vector<int>& cuts, int parts, const Check& check)
    {
        stop();
        Disk disk(before_);
        std::mt19937 random(20261213);
        std::size_t next = 0;
        for (int cut : cuts) {
            while (next < std::size_t(cut))
                disk.apply(events_[next++]);
            disk.rebuild(root_, Kept::None, random, [&](const QString& folder) { check(folder, cut, Kept::None); });
            disk.rebuild(root_, Kept::All, random, [&](const QString& folder) { check(folder, cut, Kept::All); });
            for (int part = 0; part < parts; ++part)
                disk.rebuild(root_, Kept::Part, random, [&](const QString& folder) { check(folder, cut, Kept::Part); });
        }
    }

private:
    struct Event {
        enum Kind { Open, Write, Truncate, Sync, Remove, Rename, SyncFolder } kind;
        QString file = {}, to = {};   // `to` of a rename; a folder's sync names the folder as `file`
        qint64 at = 0;      // offset of a write, size of a truncation
        QByteArray data = {};
        bool syncsFolder = false;   // a removal synced by the engine
    };

    // The disk as the events leave it: files (by number) with their content now and as made
    // sure, and the names of the folders now and as made sure.
    class Disk {
    public:
        explicit Disk(const std::map<QString, QByteArray>& files)
        {
            for (const auto& [file, content] : files) {
                files_.push_back({content, content, {}});
                names_[file] = sureNames_[file] = int(files_.size()) - 1;
            }
        }
        void apply(const Event& e)
        {
            switch (e.kind) {
            case Event::Open:
                fileOf(e);
                break;
            case Event::Write:
            case Event::Truncate: {
                File& f = files_[fileOf(e)];
                write(f.now, e);
                f.unsure.push_back(&e);
                break;
            }
            case Event::Sync: {
                File& f = files_[fileOf(e)];
                f.sure = f.now;
                f.unsure.clear();
                break;
            }
            case Event::Remove:
                if (names_.erase(e.file))
                    unsureNames_.push_back({&e, -1});
                if (e.syncsFolder)
                    syncFolder(folderOf(e.file));
                break;
            case Event::Rename:
                if (names_.count(e.file)) {
                    rename(names_, {&e, -1});
                    unsureNames_.push_back({&e, -1});
                }
                break;
            case Event::SyncFolder:
                syncFolder(e.file);
                break;
            }
        }
        // Writes the files into a new folder laid out as `root` and calls `check` with it.
        void rebuild(const QString& root, Kept kept, std::mt19937& random, const std::function<void(const QString&)>& check) const
        {
            std::bernoulli_distribution coin(0.5);
            auto keep = [&] { return kept == Kept::All || (kept == Kept::Part && coin(random)); };
            std::map<QString, int> names = sureNames_;
            for (const NameChange& change : unsureNames_)
                if (keep())
                    rename(names, change);
            QTemporaryDir disk;
            for (const auto& [file, number] : names) {
                QByteArray content = files_[number].sure;
                for (const Event* e : files_[number].unsure)
                    if (keep())
                        write(content, *e);
                const QString copy = disk.path() + file.mid(root.size());
                QDir().mkpath(QFileInfo(copy).absolutePath());
                QFile f(copy);
                if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
                    throw std::runtime_error("the disk could not be rebuilt");
            }
            check(disk.path());
        }

    private:
        struct File {
            QByteArray now, sure;
            std::vector<const Event*> unsure;   // writes and truncations since the last sync
        };
        // A change of the names in a folder not yet made sure; a creation names its file.
        struct NameChange {
            const Event* event;
            int created;
        };

        static QString folderOf(const QString& file) { return QFileInfo(file).absolutePath(); }
        static void write(QByteArray& content, const Event& e)
        {
            if (e.kind == Event::Truncate) {
                content.resize(e.at);
                return;
            }
            if (content.size() < e.at + e.data.size())
                content.resize(e.at + e.data.size(), '\0');
            content.replace(e.at, e.data.size(), e.data);
        }
        static void rename(std::map<QString, int>& names, const NameChange& change)
        {
            const Event& e = *change.event;
            if (e.kind == Event::Open) {
                names[e.file] = change.created;
            } else if (e.kind == Event::Remove) {
                names.erase(e.file);
            } else if (auto from = names.find(e.file); from != names.end()) {
                const int number = from->second;
                names.erase(from);
                names[e.to] = number;
            }
        }
        // The file of that name, made (a change of its folder) when the engine first opens it.
        int fileOf(const Event& e)
        {
            if (auto it = names_.find(e.file); it != names_.end())
                return it->second;
            files_.push_back({{}, {}, {}});
            const int number = int(files_.size()) - 1;
            names_[e.file] = number;
            unsureNames_.push_back({&e, number});
            return number;
        }
        void syncFolder(const QString& folder)
        {
            std::vector<NameChange> still;
            for (const NameChange& change : unsureNames_)
                if (folderOf(change.event->file) == folder || (change.event->kind == Event::Rename && folderOf(change.event->to) == folder))
                    rename(sureNames_, change);
                else
                    still.push_back(change);
            unsureNames_ = std::move(still);
        }

        std::vector<File> files_;
        std::map<QString, int> names_, sureNames_;
        std::vector<NameChange> unsureNames_;
    };

    void record(Event e)
    {
        if (recording_ && (e.file == root_ || e.file.startsWith(root_ + QLatin1Char('/'))))
            events_.push_back(std::move(e));
    }
    void opened(const char* file, int) override { record({Event::Open, QString::fromUtf8(file)}); }
    void writing(const char* file, const void* data, int size, sqlite3_int64 at) override
    {
        record({Event::Write, QString::fromUtf8(file), {}, at, QByteArray(static_cast<const char*>(data), size)});
    }
    void truncating(const char* file, sqlite3_int64 size) override { record({Event::Truncate, QString::fromUtf8(file), {}, size}); }
    void removing(const char* file, bool syncFolder) override { record({Event::Remove, QString::fromUtf8(file), {}, 0, {}, syncFolder}); }
    void synced(const char* file) override { record({Event::Sync, QString::fromUtf8(file)}); }
    void renaming(const QString& from, const QString& to) override
    {
        record({Event::Rename, QFileInfo(from).absoluteFilePath(), QFileInfo(to).absoluteFilePath()});
    }
    void removing(const QString& file) override { record({Event::Remove, QFileInfo(file).absoluteFilePath()}); }
    void syncing(const QString& folder) override { record({Event::SyncFolder, QDir(folder).absolutePath()}); }

    QString root_;
    bool recording_ = true;
    std::map<QString, QByteArray> before_;
    std::vector<Event> events_;
};
