#pragma once
#include "FileLayer.h"
#include <QFileInfo>
#include <QStringList>
#include <set>
#include <string>

// What the engine asks of the disk while it lives: how often a file is synced, and which files
// hold a write made since their last sync (and so could lose it to a power cut).
class DiskWatch {
public:
    DiskWatch()
    {
        current = this;
        FileLayer::install(&DiskWatch::changing, &DiskWatch::synced);
    }
    ~DiskWatch()
    {
        FileLayer::uninstall();
        current = nullptr;
    }
    void clear()
    {
        syncs = 0;
        unsynced_.clear();
    }
    // The names of the files with unsynced writes, without their folder.
    QString unsynced() const
    {
        QStringList names;
        for (const std::string& file : unsynced_)
            names << QFileInfo(QString::fromStdString(file)).fileName();
        return names.join(' ');
    }
    int syncs = 0;

private:
    static void changing(const char* file)
    {
        if (*file)
            current->unsynced_.insert(file);
    }
    static void synced(const char* file)
    {
        ++current->syncs;
        current->unsynced_.erase(file);
    }
    static inline DiskWatch* current = nullptr;
    std::set<std::string> unsynced_;
};
