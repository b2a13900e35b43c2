/*
 * Clones the blueprint; the cast relies on a Clip cloning to a Clip.
 */
#include "runtime/art/ArtClass.h"

namespace rt {

std::shared_ptr<Clip> ArtClass::create() const {
  auto clip = std::static_pointer_cast<Clip>(blueprint_->clone());
  clip->setArtKey(name_);
  return clip;
}

}  // namespace rt
