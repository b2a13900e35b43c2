/*
 * Compares the required files with the folder's listing, then loads the listed files one by one
 * within a time budget, resuming at next_.
 */
#include "runtime/art/ArtCheck.h"

#include <exception>
#include <set>

namespace rt {

ArtCheck::ArtCheck(std::filesystem::path assetFolder,
                   const std::vector<std::filesystem::path>& required)
    : folder_(std::move(assetFolder)), files_(ArtLibrary(folder_).list()) {
  std::set<std::filesystem::path> present;
  // Both sides are normalised, so "a/./b" and "a/b" count as the same file.
  for (const auto& entry : files_)
    present.insert(entry.file.lexically_normal());
  for (const auto& file : required)
    if (!present.contains(file.lexically_normal())) {
      fault_ = ArtError(file.string(), 0, "is missing");
      return;
    }
}

bool ArtCheck::step(std::chrono::steady_clock::duration budget) {
  const auto end = std::chrono::steady_clock::now() + budget;
  while (!done()) {
    const ArtLibrary::Entry& entry = files_[next_];
    try {
      ArtLibrary(folder_).classFor(entry);
    } catch (const ArtError& e) {
      fault_ = e;
    } catch (const std::exception& e) {
      fault_ = ArtError(entry.file.string(), 0, e.what());
    }
    // Leaves before next_ moves, so checked() does not count the faulty file.
    if (fault_) break;
    ++next_;
    // Tested after a load, so even a zero budget gets one file done.
    if (std::chrono::steady_clock::now() >= end) break;
  }
  return done();
}

}  // namespace rt
