/*
 * Keeps integers in a map and mirrors them to one JSON file in a locked folder. Construction takes
 * the lock, clears leftover temporaries and then loads; later changes flow from SetInt or the end
 * of a batch into Save, which rewrites the whole file. The steps share notSaving_: once StopSaving
 * has filled it, Save returns early and MoveAside leaves the file alone, while reads and changes
 * in memory go on. Without a folder, loading and saving do nothing.
 */
#include "platform/core/Settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/AtomicFile.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/core/Printable.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// Accepts whole numbers that fit in 32 bits: 2147483647 passes, 2147483648 does not, and 3.0 is
// refused because JSON holds it as a floating-point number.
std::optional<int32_t> AsInt32(const nlohmann::json& value) {
  constexpr int64_t MIN = std::numeric_limits<int32_t>::min();
  constexpr int64_t MAX = std::numeric_limits<int32_t>::max();
  // Checked apart: an unsigned 18446744073709551615 would read back as a signed -1.
  if (value.is_number_unsigned()) {
    const uint64_t v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(MAX)) return std::nullopt;
    return static_cast<int32_t>(v);
  }
  // Also true for unsigned numbers, so the unsigned test has to come first; what reaches here is
  // signed, such as -5.
  if (value.is_number_integer()) {
    const int64_t v = value.get<int64_t>();
    if (v < MIN || v > MAX) return std::nullopt;
    return static_cast<int32_t>(v);
  }
  return std::nullopt;
}

}  // namespace

Settings::Settings(fs::path folder, Log* log) : folder_(std::move(folder)), log_(log) {
  // The lock comes first because its outcome, left in notSaving_, decides whether the next two
  // steps may touch files in the folder.
  LockFolder();
  // Without the lock, a temporary found here could belong to another copy in the middle of a save.
  if (notSaving_.empty()) RemoveStaleTemporaries();
  Load();
}

Settings::~Settings() {
  // Closing the descriptor also releases the folder lock.
  if (folderFd_ >= 0) ::close(folderFd_);
}

std::optional<fs::path> Settings::filePath() const {
  if (!folder_) return std::nullopt;
  return *folder_ / FILE_NAME;
}

int32_t Settings::GetInt(const std::string& key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

void Settings::SetInt(const std::string& key, int32_t value) {
  const auto it = values_.find(key);
  // An unchanged value costs no write. Setting a missing key to 0 still stores it, so HasKey then
  // turns true.
  if (it != values_.end() && it->second == value) return;
  values_[key] = value;
  unsaved_ = true;
  if (batchDepth_ == 0) Save();
}

void Settings::EndBatch() {
  // With two nested batches the depth goes 2, 1, 0 and only the last step writes. A batch that
  // changed nothing writes nothing, unless an earlier change is still unsaved.
  if (--batchDepth_ == 0 && unsaved_) Save();
}

void Settings::Reload() {
  // Cleared here because Load leaves the map untouched when the file is missing or unreadable.
  values_.clear();
  Load();
}

void Settings::StopSaving(const std::string& reason) {
  // The first reason is kept, and nothing here clears it, so saving stays off for the life of the
  // object.
  if (notSaving_.empty()) notSaving_ = "Progress is not being saved: " + reason + ".";
}

void Settings::LockFolder() {
  std::error_code ec;
  fs::create_directories(*folder_, ec);
  if (ec) {
    if (log_)
      log_->Warn("Cannot create the save folder " + folder_->string() + " (" + ec.message() +
                 "); playing without saving");
    StopSaving("the save folder can't be created");
    return;
  }
  // Stays open until the destructor, since the lock lives as long as the descriptor. O_CLOEXEC
  // keeps a program started from this process from inheriting it and holding the lock on.
  folderFd_ = ::open(folder_->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd_ < 0) {
    if (log_)
      log_->Warn("Cannot open the save folder " + folder_->string() + " (" + std::strerror(errno) +
                 "); playing without saving");
    StopSaving("the save folder can't be opened");
    return;
  }
  // One owner per save folder: two games writing the same file would undo each
  // other's purchases. The lock goes with the process, so a kill never leaves it held.
  if (::flock(folderFd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      if (log_)
        log_->Warn("Another copy of the game is using the save folder " + folder_->string() +
                   "; playing without saving");
      StopSaving("another copy of the game is using the save folder");
    } else if (log_) {
      // Other lock errors only warn: notSaving_ stays empty and saving goes on.
      log_->Warn("Cannot lock the save folder " + folder_->string() + " (" + std::strerror(errno) + ")");
    }
  }
}

void Settings::RemoveStaleTemporaries() {
  const int removed = AtomicFile::RemoveTemporaries(*folder_, FILE_NAME);
  if (removed > 0 && log_) {
    log_->Write("Removed " + std::to_string(removed) + " temporary settings file(s) left by an interrupted save");
  }
}

void Settings::Load() {
  const auto path = filePath();
  if (!path) return;
  const auto read = AtomicFile::Read(*path, MAX_FILE_BYTES);
  switch (read.status) {
    // Nothing stored yet: the map stays empty, saving stays on, and the first save creates the
    // file.
    case AtomicFile::ReadStatus::MISSING:
      return;
    case AtomicFile::ReadStatus::UNREADABLE:
    case AtomicFile::ReadStatus::NOT_REGULAR:
      if (log_)
        log_->Warn("Cannot read settings file " + path->string() + " (" + read.error +
                   "); left it as it is and playing without saving");
      // Saving over a file whose contents were never read would lose the progress in it.
      StopSaving("the settings file can't be read (" + read.error + ")");
      return;
    case AtomicFile::ReadStatus::TOO_LARGE:
      MoveAside("it is " + read.error);
      return;
    case AtomicFile::ReadStatus::OK:
      ReadValues(read.text);
      return;
  }
}

void Settings::ReadValues(const std::string& text) {
  JsonText::Fault fault;
  const std::optional<nlohmann::json> doc = JsonText::Parse(text, &fault);
  if (!doc) {
    MoveAside("it is not a JSON object: " + fault.Text());
    return;
  }
  if (!doc->is_object()) {
    MoveAside("it is not a JSON object");
    return;
  }
  // Filled apart and moved in at the end. A dropped key also vanishes from the file at the next
  // save, which writes the map alone.
  std::map<std::string, int32_t> loaded;
  for (const auto& [key, value] : doc->items()) {
    if (const auto number = AsInt32(value)) {
      loaded[key] = *number;
    } else if (log_) {
      log_->Warn("Settings file " + filePath()->string() + ": dropped \"" + Printable(key) + "\", its value " +
                 Printable(value.dump()) + " is not a 32-bit integer");
    }
  }
  values_ = std::move(loaded);
}

// Needs a folder, as it dereferences filePath(); Load has returned before this point when there is
// none.
void Settings::MoveAside(const std::string& why) {
  values_.clear();
  const fs::path path = *filePath();
  const std::string start = "Settings file " + path.string() + " is corrupt (" + why + "); ";
  if (!notSaving_.empty()) {
    // Another copy owns the folder; moving its file would pull it from under it.
    if (log_) log_->Warn(start + "left it as it is and started from defaults");
    return;
  }
  fs::path aside = path;
  aside += ".corrupt";
  std::error_code ec;
  // A name that can't even be looked up (too long for the folder) ends the search
  // (`none`, with ec saying why) instead of counting as taken.
  fs::file_type taken = fs::symlink_status(aside, ec).type();
  // Looks for a free name, because rename would replace an existing file. With
  // settings.json.corrupt and settings.json.corrupt-1 present, it settles on
  // settings.json.corrupt-2. symlink_status does not follow links, so a dangling link counts as
  // taken too.
  for (int n = 1; taken != fs::file_type::not_found && taken != fs::file_type::none; ++n) {
    aside = path;
    aside += ".corrupt-" + std::to_string(n);
    taken = fs::symlink_status(aside, ec).type();
  }
  // The rename resets ec, so the test below sees its result, or the lookup's error if the rename
  // was skipped.
  if (taken == fs::file_type::not_found) fs::rename(path, aside, ec);
  if (ec) {
    if (log_) log_->Warn(start + "could not move it aside (" + ec.message() + "); playing without saving");
    StopSaving("the broken settings file can't be moved aside");
    return;
  }
  if (log_) log_->Warn(start + "moved it to " + aside.string() + " and started from defaults");
}

void Settings::Save() {
  if (!folder_ || !notSaving_.empty()) return;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values_) doc[key] = value;
  std::string error;
  // Compact, one line: what is written must read back, so it stays under the read cap.
  // A key that is not UTF-8 is stored with replacement characters rather than lost.
  const std::string text = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (text.size() > MAX_FILE_BYTES) {
    error = "it would be " + std::to_string(text.size()) + " bytes, more than the " + std::to_string(MAX_FILE_BYTES) +
            " a start reads";
  } else if (AtomicFile::Replace(*folder_, FILE_NAME, text, error)) {
    unsaved_ = false;
    if (onSaved_) onSaved_();
    return;
  }
  // Unlike StopSaving, this leaves later saves allowed. unsaved_ stays true, so the next changed
  // value or finished batch tries again with the whole map.
  ++failedWrites_;
  lastWriteFault_ = "Progress was not saved: the settings file can't be written.";
  if (log_) log_->Warn("Could not write settings file " + filePath()->string() + ": " + error);
}

}  // namespace platform
