#pragma once
// A fresh game directory for one test, made the current directory while the
// test runs, and helpers to run the program there on the simulated machine.

#include "platform/video.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class GameDirectory {
public:
    // Makes an empty directory and enters it; `files` are created empty.
    explicit GameDirectory(std::initializer_list<const char*> files = {});
    ~GameDirectory();
    GameDirectory(const GameDirectory&) = delete;
    GameDirectory& operator=(const GameDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

    // Runs the program with the script; the events it printed are in output().
    int run(const std::string& script);
    const std::string& output() const { return output_; }
    // The screen as it was when the event line was printed for the n-th time
    // (from 1); null when it was not printed that often.
    const zolt::Video* screenAt(const std::string& event, int occurrence = 1) const;
    // How many hides of the mouse pointer were still to be undone then
    // (0: visible); -1 when the event was not printed that often.
    int pointerHideLevelAt(const std::string& event, int occurrence = 1) const;
    // With tracing on, the next runs also see every pointer hide and show
    // ("pointer hide", "pointer show") and mouse driver reset ("pointer
    // reset"), which the event lines do not print.
    void tracePointer(bool on) { tracePointer_ = on; }
    // Told of each event line of the next runs as it is printed, so that a
    // test can act on the machine at that moment.
    void onEvent(std::function<void(const std::string&)> hook) { onEvent_ = std::move(hook); }
    // Every event of the last run in order, traced ones included.
    std::vector<std::string> events() const;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
    std::string output_;
    struct Seen {
        std::string event;
        zolt::Video screen;
        int pointerHideLevel;
    };
    const Seen* seen(const std::string& event, int occurrence) const;
    std::vector<Seen> seen_;
    bool tracePointer_ = false;
    std::function<void(const std::string&)> onEvent_;
};

// The names in a directory, sorted; and of them those of temporary files
// ("ZOLT....TMP") beside the response file.
std::vector<std::string> namesIn(const std::filesystem::path& directory);
std::vector<std::string> temporaryFilesIn(const std::filesystem::path& directory);

// A whole file's bytes, read or written anywhere; empty when unreadable.
std::string readFileBytes(const std::filesystem::path& path);
void writeFileBytes(const std::filesystem::path& path, const std::string& bytes);

// The characters of a screen row from `column` on, `count` cells, as UTF-8,
// of the screen now or of a screen seen before.
std::string screenText(int column, int row, int count);
std::string screenText(const zolt::Video& screen, int column, int row, int count);
// The attribute of a cell: background high nibble, foreground low.
inline unsigned char attributeAt(int column, int row) { return zolt::cellAt(column, row).attribute; }
inline unsigned char characterAt(int column, int row) { return zolt::cellAt(column, row).character; }
// The attribute for a foreground on a background.
constexpr unsigned char colors(int foreground, int background) {
    return static_cast<unsigned char>((background << 4) | foreground);
}

// Failures that a planted file can no longer bring about, as the program
// creates its temporary files under names of its own: for the lifetime of
// the object a full disk (no write to a file gets beyond `bytes`) or no free
// file handle (no file can be opened or created).
class DiskFull {
public:
    explicit DiskFull(long bytes = 0);
    ~DiskFull();
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    long before_;
    void (*signalBefore_)(int);
};

class NoFreeHandle {
public:
    NoFreeHandle();
    ~NoFreeHandle();
    NoFreeHandle(const NoFreeHandle&) = delete;
    NoFreeHandle& operator=(const NoFreeHandle&) = delete;

private:
    long before_;
};
