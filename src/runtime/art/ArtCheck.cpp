#include "runtime/art/ArtCheck.h"

#include <exception>

namespace rt {

ArtCheck::ArtCheck(std::filesystem::path assetFolder)
    : folder_(std::move(assetFolder)), files_(ArtLibrary(folder_).list()) {}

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
    if (fault_) break;
    ++next_;
    if (std::chrono::steady_clock::now() >= end) break;
  }
  return done();
}

}  // namespace rt
